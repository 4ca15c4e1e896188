// A pool of fixed places for the records a keeper makes and ends in great
// numbers (the scheduler's and the action manager's per-node entries).
//
// Rules:
//  - take() hands out a default-constructed T in a place that stays put until
//    it is given back; give() takes it back, and a later take() may hand out
//    that place again (as a fresh T).
//  - Places come in blocks that grow (16, 32, ... up to 1 024 places); blocks
//    are kept until the pool goes, so a keeper that once held many records
//    keeps their room. The pool's end destroys whatever it still holds.
//  - Main thread only, as its keepers.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace kite {

template <class T>
class SlotPool {
public:
    SlotPool() = default;
    SlotPool(const SlotPool&) = delete;
    SlotPool& operator=(const SlotPool&) = delete;

    T* take() {
        if (free_.empty()) grow();
        T* place = free_.back();
        free_.pop_back();
        place->~T();
        new (place) T();
        return place;
    }
    void give(T* place) { free_.push_back(place); }

private:
    void grow() {
        const size_t n = blocks_.empty() ? 16 : (lastBlock_ < 1024 ? lastBlock_ * 2 : 1024);
        blocks_.emplace_back(new T[n]);
        lastBlock_ = n;
        T* block = blocks_.back().get();
        free_.reserve(free_.size() + n);
        for (size_t i = n; i > 0; --i) free_.push_back(block + (i - 1));  // handed out in address order
    }

    std::vector<std::unique_ptr<T[]>> blocks_;
    std::vector<T*> free_;
    size_t lastBlock_ = 0;
};

}  // namespace kite
