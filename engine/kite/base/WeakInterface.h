// A weak handle for an interface that an engine object implements: a delegate,
// a data source, a listener.
//
// The handle keeps the interface pointer together with the weak flag of the
// object behind it, so it reads null once that object's destruction has begun.
// A caller that calls into the interface takes a Call for the length of the
// call: it retains the object, so the interface may close and release its own
// window (the last other hold) and the rest of the call still runs on a live
// object. An implementation that is not an engine object cannot be watched: the
// handle then keeps the plain pointer, and whoever installed it must clear it
// before it goes (the tests' plain recorders do).
#pragma once

#include "kite/base/Object.h"

namespace kite {

template <class T>
class WeakInterface {
public:
    // The interface for the length of one call, its object retained.
    class Call {
    public:
        T* get() const { return p_; }
        T* operator->() const { return p_; }
        explicit operator bool() const { return p_ != nullptr; }

    private:
        friend class WeakInterface;
        Call(T* p, Object* o) : p_(p), hold_(o) {}
        T* p_;
        RefPtr<Object> hold_;
    };

    WeakInterface() : p_(nullptr), plain_(false) {}
    WeakInterface(T* p) { *this = p; }  // NOLINT: implicit by design, as a plain pointer would be

    WeakInterface& operator=(T* p) {
        p_ = p;
        Object* o = p ? dynamic_cast<Object*>(p) : nullptr;
        object_ = o;
        plain_ = p != nullptr && o == nullptr;
        return *this;
    }

    // The interface while its object lives; null once it died (or was never set).
    T* get() const { return (plain_ || object_.get() != nullptr) ? p_ : nullptr; }
    // The interface retained for one call; empty when there is none.
    Call call() const {
        if (plain_) return Call(p_, nullptr);
        Object* o = object_.get();
        return o ? Call(p_, o) : Call(nullptr, nullptr);
    }
    // The engine object behind the interface, while it lives (null for a plain one).
    Object* object() const { return object_.get(); }
    void reset() { *this = nullptr; }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* p_;
    WeakRef<Object> object_;
    bool plain_;
};

}  // namespace kite
