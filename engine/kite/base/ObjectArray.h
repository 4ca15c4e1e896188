// An array of engine objects that holds one reference to each element.
//
// Rules:
//  - Appending or inserting retains the element; every removal releases it.
//    Null elements are refused (with a log line), so every slot holds an object.
//  - Elements are heterogeneous: callers type-check them with dynamic_cast.
//  - removeObject takes the first match by identity (pointer equality).
//  - Index 0 is the front: insertObject(x, 0) puts x at the head of a queue.
//  - An index out of range is refused with a log line (getters return null).
//  - Iterate over items(): a snapshot that keeps its elements alive, so the
//    array may be changed while the loop runs without disturbing it.
//  - revision() changes with every change of the elements or their order, so
//    a caller that keeps something derived from the array (an index) can tell
//    when to make it again.
//  - removeObjectsIf takes out every element a test picks in one pass (the
//    others keep their order) and releases them once the array holds only
//    the others; moveObject moves one element to another index, the ones
//    between shifting by one.
//  - stableSort keeps equal elements in their order; the comparator must be a
//    strict "comes before" test. Game code that needs a particular unstable
//    exchange sort writes it over count(), objectAtIndex() and
//    exchangeObjectAtIndex().
#pragma once

#include <climits>
#include <cstddef>
#include <functional>
#include <iterator>
#include <vector>

#include "kite/base/Object.h"

namespace kite {

class ObjectArray : public Object {
public:
    static constexpr unsigned int npos = UINT_MAX;

    // A snapshot of the elements, in order, each held for the snapshot's life.
    class Snapshot {
    public:
        class const_iterator {
        public:
            explicit const_iterator(std::vector<RefPtr<Object>>::const_iterator it) : it_(it) {}
            Object* operator*() const { return it_->get(); }
            const_iterator& operator++() { ++it_; return *this; }
            bool operator!=(const const_iterator& o) const { return it_ != o.it_; }
            bool operator==(const const_iterator& o) const { return it_ == o.it_; }
        private:
            std::vector<RefPtr<Object>>::const_iterator it_;
        };
        explicit Snapshot(std::vector<RefPtr<Object>> items) : items_(std::move(items)) {}
        const_iterator begin() const { return const_iterator(items_.begin()); }
        const_iterator end() const { return const_iterator(items_.end()); }
        size_t size() const { return items_.size(); }
    private:
        std::vector<RefPtr<Object>> items_;
    };

    static ObjectArray* create();
    static ObjectArray* createWithCapacity(unsigned int capacity);
    bool init();
    bool initWithCapacity(unsigned int capacity);

    bool addObject(Object* object);
    // The same, taking over a reference the caller owns (a new object goes in without a retain and a release).
    bool adoptObject(Object* object);
    // index may equal count() (append); larger is refused.
    bool insertObject(Object* object, unsigned int index);
    // Removes the first element that is this very object; false when absent.
    bool removeObject(Object* object);
    bool removeObjectAtIndex(unsigned int index);
    bool removeFirstObject();
    bool removeLastObject();
    void removeAllObjects();

    Object* objectAtIndex(unsigned int index) const;
    Object* lastObject() const;
    unsigned int count() const { return static_cast<unsigned int>(items_.size()); }
    unsigned int capacity() const { return static_cast<unsigned int>(items_.capacity()); }
    // Room for `capacity` objects in all, made at once.
    void reserve(unsigned int capacity) { items_.reserve(capacity); }
    bool containsObject(Object* object) const { return indexOfObject(object) != npos; }
    // The index of the first element that is this object, or npos.
    unsigned int indexOfObject(Object* object) const;
    bool exchangeObjectAtIndex(unsigned int a, unsigned int b);
    // Puts the element at `from` at index `to`; false (logged) when either is out of range.
    bool moveObject(unsigned int from, unsigned int to);
    // Removes every element for which remove(element) is true; the number removed.
    // The test must not change the array. The removed go into `removed` when
    // given (still held), else they are released once the array is whole again.
    // A test that reads the elements (`reads`) has the next ones fetched ahead.
    template <class Remove>
    unsigned int removeObjectsIf(Remove remove, std::vector<RefPtr<Object>>* removed = nullptr, bool reads = true) {
        std::vector<RefPtr<Object>> gone;
        size_t kept = 0;
        const size_t n = items_.size();
        for (size_t i = 0; i < n; ++i) {
            // The test reads the element: ask for the ones it reads next while it reads this one.
            if (reads && i + kPrefetchAhead < n) __builtin_prefetch(items_[i + kPrefetchAhead].get());
            if (remove(items_[i].get())) {
                gone.push_back(std::move(items_[i]));
            } else {
                if (kept != i) items_[kept] = std::move(items_[i]);
                ++kept;
            }
        }
        if (gone.empty()) return 0;
        items_.resize(kept);
        ++revision_;
        const unsigned int taken = static_cast<unsigned int>(gone.size());
        if (removed) removed->insert(removed->end(), std::make_move_iterator(gone.begin()), std::make_move_iterator(gone.end()));
        return taken;
    }

    // Stable, in place; less(a, b) answers "a comes strictly before b".
    void stableSort(const std::function<bool(Object*, Object*)>& less);

    Snapshot items() const { return Snapshot(items_); }

    unsigned long revision() const { return revision_; }

private:
    static constexpr size_t kPrefetchAhead = 16;
    std::vector<RefPtr<Object>> items_;
    unsigned long revision_ = 0;
};

}  // namespace kite
