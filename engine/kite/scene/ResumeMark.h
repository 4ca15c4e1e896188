// A mark that any thread may raise to have a target's schedules resumed on
// the main thread.
//
// The owner (a target of the scheduler, e.g. the socket client) makes it on
// the main thread and keeps it as long as the target lives. raise() is one
// atomic store and may be called from any thread; step 2 of every frame
// (see Director.h) takes each raised mark down and resumes the target's
// schedules in the scheduler. The owner must stop the threads that raise it
// before destroying the mark. A mark made before the director was reset is
// forgotten by the new director (raising it does nothing).
#pragma once

#include <atomic>

namespace kite {

class Object;

class ResumeMark {
public:
    explicit ResumeMark(Object* target);
    ~ResumeMark();
    ResumeMark(const ResumeMark&) = delete;
    ResumeMark& operator=(const ResumeMark&) = delete;

    void raise() { raised_.store(true, std::memory_order_release); }
    bool isRaised() const { return raised_.load(std::memory_order_acquire); }
    // Takes the mark down; true when it was raised.
    bool take() { return raised_.exchange(false, std::memory_order_acq_rel); }
    Object* target() const { return target_; }

private:
    Object* target_;  // cannot dangle: the target owns the mark and destroys it before it dies
    std::atomic<bool> raised_{false};
    unsigned long long generation_;  // the director this mark registered with
};

}  // namespace kite
