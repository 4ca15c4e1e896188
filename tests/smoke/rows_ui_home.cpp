// Smoke rows of the home scene: the entrance kinds (as the feature registry
// builds them), the command bar, the home window, the command lists, the flip
// windows and the home layer.
#include "CCFunctionInterface.h"
#include "CCFunctionWnd.h"
#include "GiftReplies.h"
#include "QX_CommandFormation.h"
#include "QX_ConfigActivatyInterface.h"
#include "QX_FunctionEntery2ActivatyEntery.h"
#include "QX_FunctionEntranceWnd.h"
#include "QX_FunctionMainWnd.h"
#include "QX_FunctionMgr.h"
#include "QX_FunctionPveMain.h"
#include "QX_FunctionPvpMain.h"
#include "QX_GiftsInterface.h"
#include "QX_LayerCommand.h"
#include "QX_LayerFlipFunctionWnd.h"
#include "QX_LayerFlipWindow.h"
#include "QX_LayerFriend.h"
#include "QX_LayerHome.h"
#include "QX_LayerPetCommand.h"
#include "QX_NodeActivatyEntry.h"
#include "QX_NodeAprCardEntry.h"
#include "QX_NodeBackpackEntry.h"
#include "QX_NodeBannerEntry.h"
#include "QX_NodeBigWorldEntry.h"
#include "QX_NodeBudokanEntry.h"
#include "QX_NodeChangeCoinEntry.h"
#include "QX_NodeCommandEntrance.h"
#include "QX_NodeComposeEntry.h"
#include "QX_NodeConfigActivatyEntry.h"
#include "QX_NodeEmailEntry.h"
#include "QX_NodeEntryUint.h"
#include "QX_NodeFestivalEntery.h"
#include "QX_NodeFormationEntry.h"
#include "QX_NodeFriendEntry.h"
#include "QX_NodeGiftEntry.h"
#include "QX_NodeHomeEntry.h"
#include "QX_NodeHoverEntry.h"
#include "QX_NodeKingEntry.h"
#include "QX_NodeSubActivatyEntry.h"
#include "QX_SceneMain.h"
#include "SmokeTable.h"
#include "kite/scene/Scene.h"

namespace {

// A base bound to nothing: it refuses every data source.
template <class Base>
class Unbound : public Base {
public:
    // The factory has to be generated for the subclass: one inherited from Base would build a
    // plain Base, without the override below.
    KITE_CREATE(Unbound)
    bool setDataSource(NSGameFunction::CCFunctionDataSource*) override { return false; }
};

// A base that is whole by itself, made as the registry would make it.
template <class Base>
class Plain : public Base {
public:
    // Unlike Unbound, this leaves the setDataSource of Base as it is and adds nothing but the
    // factory.
    KITE_CREATE(Plain)
};

// An entry unit whose click does nothing more than count.
class UnitOf : public QX_NodeEntryUint {
public:
    // There is no KITE_CREATE here: the row that uses this class has to set the function type
    // between construction and init(), so it builds the object by hand.
    bool setDataSource(NSGameFunction::CCFunctionDataSource*) override { return false; }
    void goFunction() override { ++calls; }
    int calls = 0;
};

// Gives the flip window two empty page handlers, so it can be made and flipped with no pages
// behind it.
class PageTurner : public QX_LayerFlipFunctionWnd {
public:
    KITE_CREATE(PageTurner)
    void onFlipLeft() override {}
    void onFlipRight() override {}
};

}  // namespace

// The concrete entrances, each under its own class, as the registry builds them.
QX_SMOKE_WINDOW(QX_NodeComposeEntry, "", [](smoke::Context& c) { return smoke::functionEntry(c, 201); });
// This entrance asks for the home scene; the other entrance rows run in the default one.
QX_SMOKE_WINDOW(QX_NodeHomeEntry, "", [](smoke::Context& c) { return smoke::functionEntry(c, 301); }).scene(smoke::homeScene);
QX_SMOKE_WINDOW(QX_NodeBackpackEntry, "", [](smoke::Context& c) { return smoke::functionEntry(c, 205); });
QX_SMOKE_WINDOW(QX_NodeFormationEntry, "", [](smoke::Context& c) { return smoke::functionEntry(c, 302); });
QX_SMOKE_WINDOW(QX_NodeFriendEntry, "", [](smoke::Context& c) { return smoke::functionEntry(c, 306); });
QX_SMOKE_WINDOW(QX_NodeBigWorldEntry, "", [](smoke::Context& c) { return smoke::functionEntry(c, 305); });
// The same class as in the row above, but made by its own factory, without going through
// functionEntry and the type number 305.
QX_SMOKE_WINDOW(QX_NodeBigWorldEntry, "made by itself", [](smoke::Context&) -> kite::Node* {
    return QX_NodeBigWorldEntry::create();
});
QX_SMOKE_WINDOW(QX_NodeEmailEntry, "", [](smoke::Context& c) { return smoke::functionEntry(c, 105); });
QX_SMOKE_WINDOW(QX_NodeGiftEntry, "", [](smoke::Context& c) {
    kite::Node* entry = smoke::functionEntry(c, 110);
    // The standard gift list, so that the badge counts gifts and a click opens a window with rows.
    if (QX_GiftsInterface* gifts = QX_GiftsInterface::current()) {
        // The reply body is built in memory and given straight to the handler, so no server is
        // needed. The buffer lives only to the end of this block. With no current gifts interface
        // the list is skipped and the row still returns its entry.
        QX_MsgBuffer list = qxtest::payload([](QX_MsgBuffer& b) { qxtest::writeGiftList(b, qxtest::standardGifts()); });
        gifts->sc_daily_reward_list(&list);
    }
    return entry;
});
QX_SMOKE_WINDOW(QX_NodeChangeCoinEntry, "", [](smoke::Context& c) { return smoke::functionEntry(c, 108); });
QX_SMOKE_WINDOW(QX_NodeActivatyEntry, "", [](smoke::Context& c) { return smoke::functionEntry(c, 102); });
QX_SMOKE_WINDOW(QX_NodeAprCardEntry, "", [](smoke::Context& c) { return smoke::functionEntry(c, 111); });
QX_SMOKE_WINDOW(QX_NodeKingEntry, "", [](smoke::Context& c) { return smoke::functionEntry(c, 407); });
QX_SMOKE_WINDOW(QX_NodeBudokanEntry, "", [](smoke::Context& c) { return smoke::functionEntry(c, 402); });
QX_SMOKE_WINDOW(QX_NodeFestivalEntery, "", [](smoke::Context& c) { return smoke::functionEntry(c, 601); });
QX_SMOKE_WINDOW(QX_NodeConfigActivatyEntry, "", [](smoke::Context& c) -> kite::Node* {
    // The function table has to be in place before the manager is asked for type 504.
    c.useFixture("config/functions.xml");
    NSGameFunction::CCFunctionInterface* function = nullptr;
    if (!QX_FunctionMgr::getInstance()->queryFunctionByType(504, &function)) return nullptr;
    // The lookup gives the general interface, and only the configured kind has createEntryDialog.
    // The cast gives null for another kind, and the row then returns null, just as it does when
    // the type is not found.
    QX_ConfigActivatyInterface* configured = dynamic_cast<QX_ConfigActivatyInterface*>(function);
    return configured ? configured->createEntryDialog(7) : nullptr;
});

// The entrance bases on their own, bound to no feature.
QX_SMOKE_WINDOW(NSGameFunction::CCFunctionWnd, "unbound", [](smoke::Context&) -> kite::Node* {
    return Unbound<NSGameFunction::CCFunctionWnd>::create();
});
QX_SMOKE_WINDOW(QX_FunctionEntranceWnd, "unbound", [](smoke::Context&) -> kite::Node* {
    return Unbound<QX_FunctionEntranceWnd>::create();
});
QX_SMOKE_WINDOW(QX_NodeCommandEntrance, "unbound", [](smoke::Context&) -> kite::Node* {
    return Unbound<QX_NodeCommandEntrance>::create();
});
QX_SMOKE_WINDOW(QX_NodeEntryUint, "unbound, typed as the big world", [](smoke::Context& c) -> kite::Node* {
    c.useFixture("config/functions.xml");
    UnitOf* unit = new UnitOf();
    // The type is set before init(), so that init() already sees it; a create() that constructs
    // and initialises in one go would leave no room for this. 305 is the number the big world row
    // above passes to functionEntry.
    unit->setFunctionType(305);
    if (!unit->init()) {
        // After a failed init() nobody else holds the unit, so the reference from new is given up
        // here and the object goes away.
        unit->release();
        return nullptr;
    }
    // On success the reference from new is handed to the autorelease pool, so the row returns a
    // pointer that its caller does not own, as the create() factories do.
    unit->autorelease();
    return unit;
});
QX_SMOKE_WINDOW(QX_NodeHoverEntry, "unbound", [](smoke::Context&) -> kite::Node* { return Plain<QX_NodeHoverEntry>::create(); });
QX_SMOKE_WINDOW(QX_NodeBannerEntry, "", [](smoke::Context&) -> kite::Node* { return QX_NodeBannerEntry::create(0); });
QX_SMOKE_WINDOW(QX_NodeSubActivatyEntry, "unbound", [](smoke::Context&) -> kite::Node* {
    return Plain<QX_NodeSubActivatyEntry>::create();
});
QX_SMOKE_WINDOW(QX_FunctionEntery2ActivatyEntery, "unbound", [](smoke::Context&) -> kite::Node* {
    return Plain<QX_FunctionEntery2ActivatyEntery>::create();
});
QX_SMOKE_WINDOW(QX_FunctionMainWnd, "", [](smoke::Context&) -> kite::Node* { return Plain<QX_FunctionMainWnd>::create(); });

QX_SMOKE_WINDOW(QX_LayerCommand, "", [](smoke::Context& c) -> kite::Node* {
    // As in the other rows that load this fixture, it comes before the window is made, so that the
    // window is built with the function table present.
    c.useFixture("config/functions.xml");
    return QX_LayerCommand::create();
});
QX_SMOKE_WINDOW(QX_LayerHome, "over the home scene", [](smoke::Context& c) -> kite::Node* {
    c.useFixture("config/functions.xml");
    return QX_LayerHome::create();
}).scene(smoke::homeScene);
QX_SMOKE_WINDOW(QX_FunctionPveMain, "", [](smoke::Context& c) -> kite::Node* {
    c.useFixture("config/functions.xml");
    QX_FunctionPveMain* list = QX_FunctionPveMain::create();
    if (list != nullptr) {
        // The list goes into the scene before onOpen(), so it opens as a node that has a parent.
        // The depth comes from the home layer's own constant, which keeps the row in step if that
        // depth changes.
        c.scene()->addChild(list, QX_SceneMain::kListZ);
        list->onOpen();
    }
    return list;
});
QX_SMOKE_WINDOW(QX_FunctionPvpMain, "", [](smoke::Context& c) -> kite::Node* {
    c.useFixture("config/functions.xml");
    // Unlike the list in the row above, this one is only created: the row neither adds it to the
    // scene nor calls onOpen().
    return QX_FunctionPvpMain::create();
});
QX_SMOKE_WINDOW(QX_LayerFlipWindow, "", [](smoke::Context& c) -> kite::Node* {
    QX_LayerFlipWindow* flip = QX_LayerFlipWindow::create();
    flip->setDelta(100);
    // Both directions report to the same sink method, so the sink cannot tell a left flip from a
    // right one.
    flip->setCallBack(c.sink(), KITE_CALL(smoke::Sink::onCall), KITE_CALL(smoke::Sink::onCall));
    return flip;
});
QX_SMOKE_WINDOW(QX_LayerFlipFunctionWnd, "", [](smoke::Context&) -> kite::Node* { return PageTurner::create(); });
QX_SMOKE_WINDOW(QX_SceneMain, "the home layer", [](smoke::Context& c) -> kite::Node* {
    c.useFixture("config/functions.xml");
    QX_SceneMain* home = QX_SceneMain::create(c.scene());
    // create() is given the scene, yet the row adds the layer itself. The tag matters as much as
    // the parent: code that looks the home layer up by kHomeLayerTag finds it only if it was added
    // under that tag.
    if (home != nullptr) c.scene()->addChild(home, 0, QX_SceneMain::kHomeLayerTag);
    return home;
});
// The windows the formation and friends commands open (their pages are still to come).
QX_SMOKE_WINDOW(QX_LayerPetCommand, "formation, equipment page", [](smoke::Context&) -> kite::Node* {
    // The page is chosen by the formation command's own constant, so this row follows the command
    // if its value changes.
    return QX_LayerPetCommand::create(QX_CommandFormation::kClickWindowMode);
});
QX_SMOKE_WINDOW(QX_LayerFriend, "friends, page 0", [](smoke::Context&) -> kite::Node* { return QX_LayerFriend::create(false); });
