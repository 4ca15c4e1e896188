// The timeline manager of one layout read: its named sequences, the one that
// runs, and the completion report.
//
// Rules of the engine:
//  - Time is kept in whole microseconds. A running sequence completes within
//    the frame step whose time reaches its duration (60 steps of 1/60 s end a
//    1 s sequence on the 60th step). A sequence of duration 0 completes on the
//    first step after it was started, never inside runSequence().
//  - On completion: the last completed name is set, the chained next sequence
//    (which may be the sequence itself) starts at once, and then the callbacks
//    fire, each with the completed sequence's name: the target's selector, the
//    function, the delegate. They fire once per completed run, chained repeats
//    included. Clearing a callback or running another sequence from inside a
//    callback is safe; so is releasing the last hold of the manager.
//  - Running a sequence while another runs replaces it without a report.
//  - finishNow() completes the running sequence at once, exactly as if its
//    duration had elapsed (a test hook).
//  - While a sequence runs the manager ticks under the scheduler as its root
//    node's own schedule: while the root node is not running (read but not yet
//    shown, or under a pushed scene) time stands still, so an auto-play sequence
//    starts counting when the window enters and a completion never fires on a
//    window that is off screen. A manager without a (live) root node always ticks.
//    Tests may also call update() directly, whose deltas count like frame
//    deltas (60 calls of 1/60 s, or 30 of 1/30 s, make exactly 1 s).
//  - A chained sequence starts with the time by which the completing step
//    overshot its predecessor's end (a repeat keeps its time).
//  - The completion target is held weakly: a target that died is skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kite/base/Handler.h"
#include "kite/base/Object.h"
#include "kite/base/Ticks.h"
#include "kite/base/WeakInterface.h"
#include "kite/layout/LayoutModel.h"

namespace kite {

class Node;

class TimelineDelegate {
public:
    virtual ~TimelineDelegate() = default;
    virtual void timelineCompleted(const std::string& name) = 0;
};

class TimelineManager : public Object {
public:
    static TimelineManager* create();
    ~TimelineManager() override;

    void addSequence(const LayoutTimeline& timeline);
    bool hasSequence(const std::string& name) const;
    // The duration in seconds; 0 for an unknown name.
    float sequenceDuration(const std::string& name) const;
    std::vector<std::string> sequenceNames() const;
    // The sequence the layout plays on load ("" when none).
    std::string autoPlaySequenceName() const;

    // Starts a sequence by name; false (logged) for an unknown or null name.
    bool runSequence(const char* name);
    bool isRunning() const { return running_ >= 0; }
    // "" when none.
    std::string runningSequenceName() const;
    const std::string& lastCompletedSequenceName() const { return lastCompleted_; }
    // Microseconds elapsed in the running sequence.
    int64_t elapsedMicros() const { return elapsed_; }

    // Completion reports. The target is held weakly.
    void setCompletionCallback(Object* target, CallHandler selector);
    void setCompletionFunction(std::function<void(const std::string&)> fn);
    void setDelegate(TimelineDelegate* delegate) { delegate_ = delegate; }
    TimelineDelegate* delegate() const { return delegate_.get(); }
    // Clears the target/selector and the function (the delegate stays).
    void clearCompletionCallback();

    // The root node of the layout this manager belongs to (a weak handle: null once the root is gone).
    void setRootNode(Node* root);
    Node* rootNode() const;

    void finishNow();
    void update(float dt);

private:
    struct Sequence {
        std::string name;
        int64_t duration;
        std::string next;
        bool autoPlay;
    };
    int find(const std::string& name) const;
    void complete();
    void startTicking();
    void stopTicking();
    void tick(float dt);
    void advanceBy(int64_t micros);

    std::vector<Sequence> sequences_;
    int running_ = -1;
    int64_t elapsed_ = 0;
    std::string lastCompleted_;
    WeakRef<Object> target_;
    CallHandler selector_ = nullptr;
    std::function<void(const std::string&)> function_;
    WeakInterface<TimelineDelegate> delegate_;  // weak: the window of the layout
    WeakRef<Object> root_;
    bool ticking_ = false;
    FrameClock clock_;  // fractions of a tick carried between direct update() calls
};

}  // namespace kite
