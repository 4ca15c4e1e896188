// Actions one after the other.
//
// Its duration is the sum of its actions'. Each step goes to the current
// action; the time a step leaves over when an action finishes goes on to the
// next one in the same step, so instant actions right after a finished one run
// in that same step, and the sequence ends exactly at the sum of the durations.
// Each action starts on the node when its turn comes. update(t) of a sequence
// does nothing: it advances only by steps.
#pragma once

#include <initializer_list>
#include <vector>

#include "kite/actions/IntervalAction.h"

namespace kite {

class SequenceAction : public IntervalAction {
public:
    // Null entries are skipped with a log line; an empty list gives a sequence that ends at once.
    static SequenceAction* create(std::initializer_list<Action*> actions);
    static SequenceAction* create(const std::vector<Action*>& actions);
    bool initWithActions(const std::vector<Action*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override;
    void stepTicks(Ticks dt) override;

    size_t actionCount() const { return actions_.size(); }
    Action* actionAt(size_t index) const { return index < actions_.size() ? actions_[index].get() : nullptr; }
    // The index of the action now running (actionCount() when done).
    size_t currentIndex() const { return current_; }

private:
    std::vector<RefPtr<Action>> actions_;
    size_t current_ = 0;
    Ticks intoCurrent_ = 0;  // time given to the current action so far
};

}  // namespace kite
