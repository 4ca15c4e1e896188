// The touch dispatcher: hands each touch to the registered delegates in order.
//
// Rules of the engine:
//  - Order: one-by-one delegates by ascending priority (-128 before 0, 0
//    before 1); among equal priorities the one registered LAST goes first, so a
//    modal window opened later beats the menus registered before it at the same
//    priority. All-at-once delegates come after every one-by-one delegate, in
//    the same order among themselves: each gets the began of every touch that
//    no swallowing claimer took, and the later events of those touches unless
//    a swallowing claimer stops them.
//  - Claims: touchBegan() answering true claims the touch; the claimer gets its
//    moved, ended and cancelled events. A claimer that swallows stops the touch:
//    later delegates see nothing of it. A claimer that does not swallow lets it
//    go on down the order, where others may claim it too; moved/ended/cancelled
//    then reach every claimer, in order (a claimer that swallowed when the event
//    reached it stops it there).
//  - Blockers: a swallowing one-by-one delegate marked as a blocker (a modal
//    box, a waiting indicator, a window's full-screen blocker) blocks every
//    touch target drawn beneath it, whatever their priorities and the order in
//    which they registered: on a touch's began, a delegate that is a node drawn
//    beneath a shown blocker of the running scene (on another branch of the
//    tree: neither holds the other) waits until that blocker has been asked;
//    if the blocker claims the touch it swallows it, else the waiting ones are
//    asked at once, in their order. Delegates that are not nodes, nodes above
//    the blocker, its own children and its ancestors keep their place.
//  - Changes from inside a handler are safe: a delegate removed (or destroyed,
//    which must remove it) gets nothing more, not even later in the same event,
//    and its claims are dropped; a delegate added is asked from the next
//    event; a priority or swallow change applies in place and keeps the claims.
//  - A delegate removed and registered again inside one handler (a layer that
//    brings itself to the front in touchBegan) keeps its claims: the claim it
//    makes, and those it held, pass to its new registration, so it still gets
//    the ended or cancelled of its touches.
//  - Delegates are held weakly (WeakInterface), as the other dispatchers hold
//    theirs: a delegate that is an engine object is retained for each call into
//    it, so it may remove and release itself inside a handler and the rest of
//    the handler still runs on a live object; one that died without removing
//    itself gets no call, and its registration is dropped when an event or a
//    new registration at its address meets it. A delegate that is not an
//    engine object cannot be watched: it removes itself before it dies (the
//    tests' plain probes). Layers remove themselves on exit and in their
//    destructor. Registering a delegate again updates its priority and swallow flag.
//  - Cost: registration, removal and priority changes take the logarithm of the
//    delegate count; an event walks the delegates in place (no copy of the list);
//    a began while blockers are shown also compares the place in the tree of
//    each node delegate it asks with theirs (the tree's depth per blocker).
//  - Input comes in view coordinates (as from the device) or world coordinates
//    (tests); the director converts. The dispatcher belongs to the main thread.
#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "kite/base/Geometry.h"
#include "kite/base/Object.h"
#include "kite/base/WeakInterface.h"
#include "kite/input/Touch.h"
#include "kite/input/TouchDelegate.h"

namespace kite {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class TouchDispatcher {
public:
    TouchDispatcher();
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    void addOneByOne(OneByOneTouchDelegate* delegate, int priority, bool swallows);
    void addAllAtOnce(AllAtOnceTouchDelegate* delegate, int priority);
    void remove(OneByOneTouchDelegate* delegate);
    void remove(AllAtOnceTouchDelegate* delegate);
    void removeAll();
    bool isRegistered(const OneByOneTouchDelegate* delegate) const;
    bool isRegistered(const AllAtOnceTouchDelegate* delegate) const;
    // Priority and swallowing in place (claims are kept). False when not registered.
    bool setPriority(OneByOneTouchDelegate* delegate, int priority);
    bool setPriority(AllAtOnceTouchDelegate* delegate, int priority);
    bool setSwallows(OneByOneTouchDelegate* delegate, bool swallows);
    // Marks a registered one-by-one delegate as a blocker (see above); false when not registered.
    bool setBlocksBeneath(OneByOneTouchDelegate* delegate, bool blocks);
    bool blocksBeneathOf(const OneByOneTouchDelegate* delegate) const;
    // The registered priority, or 0 when not registered.
    int priorityOf(const OneByOneTouchDelegate* delegate) const;
    bool swallowsOf(const OneByOneTouchDelegate* delegate) const;
    // Registrations, a dead delegate's included until an event or a registration meets it.
    size_t delegateCount() const;

    // Dispatching is switched on by default.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // One event with one touch. The touch is made on Began and dropped after
    // Ended or Cancelled; events for an unknown id (or a second Began of a
    // live id) are ignored with a log line.
    void handleView(TouchPhase phase, int id, const Point& viewPoint);
    void handleWorld(TouchPhase phase, int id, const Point& worldPoint);
    // The live touch of an id, or null.
    Touch* touchOf(int id) const;
    // The engine objects that claimed a live touch, in dispatch order (for
    // tools that ask who took a press: the last of them swallowed it when it swallows).
    std::vector<RefPtr<Object>> claimersOf(int id) const;
    // Cancels every live touch (as when the application goes to the background).
    void cancelAll();

private:
    struct Entry;
    // Dispatch order: one-by-one first, then ascending priority, then the last registered first.
    typedef std::tuple<int, int, unsigned long long> Key;
    static Key keyOf(const Entry& e);
    // False once the delegate's object died (a plain delegate is taken as alive).
    static bool alive(const Entry& e);
    void dispatch(TouchPhase phase, Touch* touch);
    // Asks a one-by-one entry about a touch's began; true when it claimed and swallowed it.
    bool askBegan(Entry* e, Touch* touch, unsigned long long serial);
    // The blockers that may be asked out of order in this event, the top-most first.
    std::vector<std::shared_ptr<Entry>> blockersNow(unsigned long long known) const;
    // Whether the entry's node is drawn beneath a blocker not yet asked in this event.
    bool underAnUnasked(const Entry& e, const std::vector<std::shared_ptr<Entry>>& blockers,
                        unsigned long long serial) const;
    // Asks the waiting entries that no unasked blocker covers any more; true when one swallowed the touch.
    bool askDeferred(std::vector<std::shared_ptr<Entry>>* deferred, const std::vector<std::shared_ptr<Entry>>& blockers,
                     Touch* touch, unsigned long long serial);
    Entry* findOne(const OneByOneTouchDelegate* d) const;
    Entry* findAll(const AllAtOnceTouchDelegate* d) const;
    void addEntry(std::shared_ptr<Entry> entry);
    void removeEntry(Entry* entry);
    void changePriority(Entry* entry, int priority);

    std::map<Key, std::shared_ptr<Entry>> entries_;  // in dispatch order
    // By the delegates' addresses, compared only (never called through).
    std::unordered_map<const OneByOneTouchDelegate*, std::shared_ptr<Entry>> ones_;
    std::unordered_map<const AllAtOnceTouchDelegate*, std::shared_ptr<Entry>> alls_;
    std::vector<std::shared_ptr<Entry>> leftDuringEvent_;  // removed while an event runs
    std::vector<std::shared_ptr<Entry>> blockers_;         // the registrations marked as blockers
    std::map<int, RefPtr<Touch>> touches_;
    unsigned long long registrations_ = 0;
    unsigned long long events_ = 0;
    int dispatching_ = 0;
    bool enabled_ = true;
};

}  // namespace kite
