#include "kite/layout/TimelineManager.h"

#include <algorithm>
#include <cmath>

#include "kite/base/Log.h"
#include "kite/scene/Director.h"
#include "kite/scene/Node.h"

namespace kite {

namespace {
int64_t toMicros(float seconds) {
    if (!(seconds > 0)) return 0;
    return static_cast<int64_t>(std::llround(double(seconds) * 1e6));
}
}  // namespace

TimelineManager* TimelineManager::create() {
    TimelineManager* m = new TimelineManager();
    m->autorelease();
    return m;
}

TimelineManager::~TimelineManager() { stopTicking(); }

void TimelineManager::addSequence(const LayoutTimeline& t) {
    Sequence s{t.name, toMicros(t.duration), t.next, t.autoPlay};
    const int i = find(t.name);
    if (i >= 0)
        sequences_[size_t(i)] = s;
    else
        sequences_.push_back(s);
}

int TimelineManager::find(const std::string& name) const {
    for (size_t i = 0; i < sequences_.size(); ++i)
        if (sequences_[i].name == name) return int(i);
    return -1;
}

bool TimelineManager::hasSequence(const std::string& name) const { return find(name) >= 0; }

float TimelineManager::sequenceDuration(const std::string& name) const {
    const int i = find(name);
    return i < 0 ? 0.0f : float(double(sequences_[size_t(i)].duration) / 1e6);
}

std::vector<std::string> TimelineManager::sequenceNames() const {
    std::vector<std::string> names;
    for (const Sequence& s : sequences_) names.push_back(s.name);
    return names;
}

std::string TimelineManager::autoPlaySequenceName() const {
    for (const Sequence& s : sequences_)
        if (s.autoPlay) return s.name;
    return std::string();
}

bool TimelineManager::runSequence(const char* name) {
    if (!name) {
        log("TimelineManager: no sequence name given");
        return false;
    }
    const int i = find(name);
    if (i < 0) {
        log("TimelineManager: no sequence named \"%s\"", name);
        return false;
    }
    running_ = i;
    elapsed_ = 0;
    clock_.reset();
    startTicking();
    return true;
}

std::string TimelineManager::runningSequenceName() const {
    return running_ >= 0 ? sequences_[size_t(running_)].name : std::string();
}

void TimelineManager::setCompletionCallback(Object* target, CallHandler selector) {
    target_ = WeakRef<Object>(target);
    selector_ = selector;
}

void TimelineManager::setCompletionFunction(std::function<void(const std::string&)> fn) { function_ = std::move(fn); }

void TimelineManager::clearCompletionCallback() {
    target_.reset();
    selector_ = nullptr;
    function_ = nullptr;
}

void TimelineManager::setRootNode(Node* root) {
    root_ = WeakRef<Object>(root);
}

Node* TimelineManager::rootNode() const { return static_cast<Node*>(root_.get()); }

void TimelineManager::finishNow() {
    if (running_ < 0) return;
    elapsed_ = sequences_[size_t(running_)].duration;
    complete();
}

void TimelineManager::update(float dt) {
    // Direct steps carry their fractions of a tick over, as frame steps do.
    advanceBy(clock_.advance(static_cast<double>(dt)));
}

void TimelineManager::advanceBy(int64_t micros) {
    if (running_ < 0) return;
    if (micros > 0) elapsed_ += micros;
    if (elapsed_ >= sequences_[size_t(running_)].duration) complete();
}

void TimelineManager::complete() {
    RefPtr<TimelineManager> hold(this);  // a callback may release the last other hold
    const std::string name = sequences_[size_t(running_)].name;
    const std::string next = sequences_[size_t(running_)].next;
    const int64_t overshoot = std::max<int64_t>(0, elapsed_ - sequences_[size_t(running_)].duration);
    lastCompleted_ = name;
    running_ = -1;
    elapsed_ = 0;
    if (!next.empty()) {
        const int n = find(next);
        if (n >= 0) {
            running_ = n;
            elapsed_ = overshoot;  // the chained run keeps the time past the end
        } else
            log("TimelineManager: \"%s\" chains to unknown sequence \"%s\"", name.c_str(), next.c_str());
    }
    if (running_ < 0) stopTicking();

    RefPtr<Object> target(target_.get());
    CallHandler selector = selector_;
    std::function<void(const std::string&)> fn = function_;
    if (target && selector) (target.get()->*selector)();
    if (fn) fn(name);
    // Asked after the calls above, which may have closed the delegate's window.
    if (auto delegate = delegate_.call()) delegate->timelineCompleted(name);
}

// The scheduler hands over whole ticks as seconds: rounding gives them back exactly.
void TimelineManager::tick(float dt) {
    // Time runs only while the root node is in the running scene's tree (a
    // manager whose root is gone runs as one that never had a root).
    if (const Node* root = rootNode())
        if (!root->isRunning()) return;
    advanceBy(toMicros(dt));
}

void TimelineManager::startTicking() {
    Scheduler* scheduler = Director::getInstance()->scheduler();
    // Asked of the scheduler itself: a director made anew since knows nothing of the old schedule.
    if (scheduler->isScheduled(this, KITE_TICK(TimelineManager::tick))) return;
    scheduler->schedule(this, KITE_TICK(TimelineManager::tick), 0.0f, false);
    ticking_ = true;
}

void TimelineManager::stopTicking() {
    if (!ticking_) return;
    ticking_ = false;
    if (Director* d = Director::existing()) d->scheduler()->unschedule(this, KITE_TICK(TimelineManager::tick));
}

}  // namespace kite
