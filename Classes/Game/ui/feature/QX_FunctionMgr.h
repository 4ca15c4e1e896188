// The feature registry: one feature interface for every function type of the
// game, kept until the next fetch of the player's data.
//
// init() creates the 39 interfaces in a fixed order (concrete interfaces
// register their reply ids when they are built, so this is also the order of
// their socket registrations); every fan-out (loading requests, level-ups,
// unlock tips, the change of day) walks the interfaces in ascending type order.
//
// The concrete interfaces belong to their features, above this layer: init()
// makes each through the factory registered for its type (setFactory), which
// the top's composition fills at launch. A type without a factory is left out
// (logged) and answers as an unknown type does: no interface, null, false.
//
// The change of day: on creation the registry takes the server time and works
// out D, the seconds to 15:59:59 UTC of that time's UTC date (the last second
// of the day at UTC+8), in UTC arithmetic whatever the device's time zone. When
// D is 5 or less, onDayPassed() runs at once; otherwise once, D + 5 seconds
// later (the scheduler does not retain the registry: destroyInstance
// unschedules it). Later days are not announced: every day-change operation of
// the interfaces is empty.
#pragma once

#include <functional>
#include <vector>

#include "CCFunctionWnd.h"
#include "QX_FunctionOperator.h"
#include "kite/base/ObjectArray.h"
#include "kite/base/Singleton.h"

class QX_ResWindow;
namespace kite {
class Node;
}

// Made on first use (getInstance()): init(), then the day-change call.
class QX_FunctionMgr : public QX_FunctionOperator, public kite::Singleton<QX_FunctionMgr> {
public:
    // Makes a new interface, whose one reference the registry takes over.
    typedef std::function<NSGameFunction::CCFunctionInterface*()> Factory;
    // Registers the factory of a function type (an empty one removes it). The
    // table outlives every registry: registries made later use it.
    static void setFactory(int type, Factory factory);
    // The factory registered for a type; empty when there is none.
    static Factory getFactory(int type);

    // Unschedules and releases the registry and every interface, then ends the
    // modal-dialog queue and, through QX_FeatureHooks::endRegistryData, the
    // refill offers, the story configuration, the system mail templates, the
    // rule texts and the chapter configuration.
    static void destroyInstance();
    static bool isAlive() { return existing() != nullptr; }

    bool init() override;
    // Level-ups in ascending type order until the first interface that shows a tip.
    virtual bool onRoleLevelUp(int level);
    virtual void onDayPassed();

    // Opens a feature: 301 and 305 put their window into the home scene's main
    // layer, every other type goes through the interface's onEntryClicked.
    // False when no interface or no window came back.
    bool goFunction(int type, kite::Object* sender);
    // A new function window of the type's interface, or null.
    QX_ResWindow* getFunctionMainWndByType(int type);
    // Adds the type's entrance to the node; false for a null node, no interface,
    // allowShow() false or no entrance built.
    bool bindEntry2Target(unsigned int type, kite::Node* node);
    // The same with the function window, without the allowShow test.
    bool bindMainDialog2Target(unsigned int type, kite::Node* node);
    // Every interface's loading request, then initPushMessage().
    void onLoadingScene();
    void initPushMessage() {}
    // The unlock tips of every interface for the level (autoreleased array).
    kite::ObjectArray* getFunctionLevelUpTips(int level);

    // The function types in the order init() creates them.
    static const std::vector<int>& creationOrder();
    // Calls of onDayPassed() since the program started (all registries).
    static int dayPassedCount();
    // The delay of the scheduled day-change call (0 when it ran at once).
    float getDayChangeDelay() const { return dayChangeDelay_; }
    // D for a server time (seconds to 15:59:59 UTC of its UTC date; may be negative).
    static long long secondsToDayEnd(unsigned int serverTime);

private:
    friend class kite::Singleton<QX_FunctionMgr>;
    QX_FunctionMgr();
    ~QX_FunctionMgr() override;
    void arrangeDayChange();
    void onDayChangeTick(float dt);
    // The interfaces in ascending type order, each held while the caller walks them.
    std::vector<kite::RefPtr<NSGameFunction::CCFunctionInterface>> snapshot() const;

    float dayChangeDelay_ = 0.0f;
};
