/*
 * Implements the array over a vector of RefPtr slots, so references are taken and dropped by the
 * slots themselves as they are filled, moved and destroyed. Each operation checks its arguments
 * first and leaves the array and its revision untouched when it refuses. Removals empty the slot
 * or the whole vector before the references are dropped, because a release can run a destructor
 * that reaches this array again.
 */
#include "kite/base/ObjectArray.h"

#include <algorithm>

#include "kite/base/Log.h"

namespace kite {

ObjectArray* ObjectArray::create() { return createAutoreleased<ObjectArray>(); }

ObjectArray* ObjectArray::createWithCapacity(unsigned int capacity) {
    ObjectArray* a = new ObjectArray();
    if (!a->initWithCapacity(capacity)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

bool ObjectArray::init() { return true; }

bool ObjectArray::initWithCapacity(unsigned int capacity) {
    items_.reserve(capacity);
    return true;
}

bool ObjectArray::addObject(Object* object) {
    if (!object) {
        log("ObjectArray: a null element is refused");
        return false;
    }
    // The slot is built from the raw pointer and retains it; the caller keeps its own reference.
    items_.emplace_back(object);
    ++revision_;
    return true;
}

bool ObjectArray::adoptObject(Object* object) {
    if (!object) {
        log("ObjectArray: a null element is refused");
        return false;
    }
    // No retain here: the caller's reference becomes the slot's, so the caller must not release it
    // afterwards. A refused call takes nothing over.
    items_.push_back(RefPtr<Object>::adopt(object));
    ++revision_;
    return true;
}

bool ObjectArray::insertObject(Object* object, unsigned int index) {
    if (!object) {
        log("ObjectArray: a null element is refused");
        return false;
    }
    // With 3 elements, index 3 appends and index 4 is refused.
    if (index > items_.size()) {
        log("ObjectArray: insert at %u past the end (%u elements)", index, count());
        return false;
    }
    items_.insert(items_.begin() + index, RefPtr<Object>(object));
    ++revision_;
    return true;
}

bool ObjectArray::removeObject(Object* object) {
    unsigned int i = indexOfObject(object);
    // A null or absent object ends here without a log line.
    if (i == npos) return false;
    return removeObjectAtIndex(i);
}

bool ObjectArray::removeObjectAtIndex(unsigned int index) {
    if (index >= items_.size()) {
        log("ObjectArray: remove at %u out of range (%u elements)", index, count());
        return false;
    }
    // Take the element out before releasing it: its destructor may touch this array.
    RefPtr<Object> held = std::move(items_[index]);
    items_.erase(items_.begin() + index);
    // The held reference is dropped on return, when the array is already closed up and the
    // revision raised.
    ++revision_;
    return true;
}

bool ObjectArray::removeFirstObject() {
    if (items_.empty()) return false;
    return removeObjectAtIndex(0);
}

bool ObjectArray::removeLastObject() {
    // On an empty array count() - 1 would wrap round to the largest unsigned value.
    if (items_.empty()) return false;
    return removeObjectAtIndex(count() - 1);
}

void ObjectArray::removeAllObjects() {
    std::vector<RefPtr<Object>> old;
    // The elements are released when old goes out of scope, with the array already empty. The
    // revision rises even if there was nothing to remove.
    old.swap(items_);
    ++revision_;
}

Object* ObjectArray::objectAtIndex(unsigned int index) const {
    if (index >= items_.size()) {
        log("ObjectArray: index %u out of range (%u elements)", index, count());
        return nullptr;
    }
    // The pointer is borrowed: a caller that keeps it past the element's removal must retain it.
    return items_[index].get();
}

Object* ObjectArray::lastObject() const { return items_.empty() ? nullptr : items_.back().get(); }

unsigned int ObjectArray::indexOfObject(Object* object) const {
    if (!object) return npos;
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == object) return static_cast<unsigned int>(i);
    return npos;
}

bool ObjectArray::exchangeObjectAtIndex(unsigned int a, unsigned int b) {
    if (a >= items_.size() || b >= items_.size()) {
        log("ObjectArray: exchange %u and %u out of range (%u elements)", a, b, count());
        return false;
    }
    std::swap(items_[a], items_[b]);
    ++revision_;
    return true;
}

bool ObjectArray::moveObject(unsigned int from, unsigned int to) {
    if (from >= items_.size() || to >= items_.size()) {
        log("ObjectArray: move from %u to %u out of range (%u elements)", from, to, count());
        return false;
    }
    if (from == to) return true;
    // Rotating just the span between the two indices shifts the others by one. In A B C D, moving
    // 0 to 2 gives B C A D, and moving 3 to 1 gives A D B C.
    if (from < to)
        std::rotate(items_.begin() + from, items_.begin() + from + 1, items_.begin() + to + 1);
    else
        std::rotate(items_.begin() + to, items_.begin() + from, items_.begin() + from + 1);
    ++revision_;
    return true;
}

void ObjectArray::stableSort(const std::function<bool(Object*, Object*)>& less) {
    if (!less || items_.size() < 2) return;
    // Sort a copy: a comparator that touches the array must not see half-moved slots.
    std::vector<RefPtr<Object>> sorted = items_;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&less](const RefPtr<Object>& x, const RefPtr<Object>& y) { return less(x.get(), y.get()); });
    // The sorted copy replaces whatever the array holds by now, so changes made by the comparator
    // do not last. The old slots drop their references on return, which leaves each sorted element
    // with the one held by its new slot.
    items_.swap(sorted);
    ++revision_;
}

}  // namespace kite
