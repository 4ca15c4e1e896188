/*
 * Chains actions by handing each step's ticks to the current one and carrying the surplus to its
 * successor. An action is started only when its predecessor has been stopped, so it reads the
 * node's state as that one left it.
 */
#include "kite/actions/SequenceAction.h"

#include <algorithm>

#include "kite/base/Log.h"

namespace kite {

SequenceAction* SequenceAction::create(std::initializer_list<Action*> actions) {
    return create(std::vector<Action*>(actions));
}

SequenceAction* SequenceAction::create(const std::vector<Action*>& actions) {
    SequenceAction* a = new SequenceAction();
    a->initWithActions(actions);
    a->autorelease();
    return a;
}

bool SequenceAction::initWithActions(const std::vector<Action*>& actions) {
    actions_.clear();
    Ticks total = 0;
    for (Action* a : actions) {
        if (!a) {
            log("SequenceAction: a null action is skipped");
            continue;
        }
        actions_.emplace_back(a);
        total += a->durationTicks();
    }
    duration_ = total;
    elapsed_ = 0;
    current_ = 0;
    intoCurrent_ = 0;
    return true;
}

void SequenceAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    current_ = 0;
    intoCurrent_ = 0;
    if (!actions_.empty()) actions_[0]->startWithTarget(target);
}

void SequenceAction::stop() {
    // Only a child that has been started has a target to be stopped from.
    if (current_ < actions_.size() && actions_[current_]->target()) actions_[current_]->stop();
    IntervalAction::stop();
}

// Judged by index, not elapsed time: a sequence of instant actions has duration 0 and would
// otherwise count as done before running them.
bool SequenceAction::isDone() const { return current_ >= actions_.size(); }

void SequenceAction::stepTicks(Ticks dt) {
    if (dt < 0) dt = 0;
    elapsed_ = std::min(duration_, elapsed_ + dt);
    Ticks give = dt;
    while (current_ < actions_.size()) {
        RefPtr<Action> a = actions_[current_];
        a->stepTicks(give);
        // Counted here because an interval action clamps its own elapsed time and loses the
        // overshoot.
        intoCurrent_ += give;
        if (!target_) return;  // the sequence was stopped from inside the step
        if (!a->isDone()) return;
        // With children of 30 and 50 ticks, a first step of 40 leaves 10, which the second child
        // gets in this same call.
        Ticks left = intoCurrent_ - a->durationTicks();
        a->stop();
        ++current_;
        intoCurrent_ = 0;
        give = left > 0 ? left : 0;
        if (current_ < actions_.size()) actions_[current_]->startWithTarget(target_);
    }
}

}  // namespace kite
