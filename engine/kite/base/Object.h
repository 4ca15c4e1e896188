// Reference-counted objects, the autorelease pool, retaining and weak handles.
//
// The ownership rule (every engine class and every window follows it):
//  - What the engine or a window keeps is either a retaining handle (RefPtr:
//    children, a scroll view's container, a table view's cells in use and in
//    the reuse queue, requests in flight) or a weak handle (WeakRef: handler
//    targets of menu items, control buttons, call actions, notifications,
//    timeline callbacks, and the callback targets of the game's message boxes).
//  - A dispatch to a weak target that has died is skipped.
//  - No raw pointer is kept past the call that received it, unless the code
//    says in one line why it cannot dangle.
//  - Weak handles read null from the moment the last release starts the
//    destruction, so nothing reached from a subclass destructor sees a
//    half-destroyed object through one.
//  - Every operation that changes the tree keeps the node it runs on alive for
//    its whole length (a hook may drop the last other hold).
//
// Rules of the engine:
//  - A new object starts with one reference, owned by its creator. create()
//    factories hand it to the autorelease pool, so the caller owns nothing
//    unless it retains.
//  - The autorelease pool is drained at the end of every frame step (and by
//    tests through AutoreleasePool::drain()). An object autoreleased n times is
//    released n times by the drain.
//  - Reference counts are atomic, so objects may be handed between threads, but
//    autorelease and the pool belong to the main thread.
//  - A WeakRef reads null once its object's destruction has begun: every object
//    has a control block (made on first use) that outlives it while weak
//    handles exist.
//  - Object::liveCount() counts the objects alive, for tests that prove nothing
//    leaks and nothing is freed twice.
#pragma once

#include <atomic>
#include <cstddef>
#include <utility>
#include <vector>

namespace kite {

class Object;

// Shared between an object and its weak handles.
struct WeakControl {
    std::atomic<int> handles{1};  // the object's own hold plus one per handle
    std::atomic<bool> alive{true};
    void acquire() { handles.fetch_add(1, std::memory_order_relaxed); }
    void releaseHandle() {
        if (handles.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
    }
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void retain();
    void release();
    Object* autorelease();
    unsigned int retainCount() const { return refs_.load(std::memory_order_acquire); }

    // The object's weak control block, made on first use.
    WeakControl* weakControl();

    // Objects alive right now (every subclass of Object counts).
    static long liveCount();

private:
    std::atomic<unsigned int> refs_{1};
    std::atomic<WeakControl*> weak_{nullptr};
};

// The pool of objects whose release is deferred to the end of the frame.
class AutoreleasePool {
public:
    static void add(Object* object);
    // Releases every object added so far (objects added while draining wait for the next drain).
    static void drain();
    static size_t pending();
};

// A retaining handle: holds one reference while it points at an object.
template <class T>
class RefPtr {
public:
    RefPtr() : p_(nullptr) {}
    RefPtr(T* p) : p_(p) { if (p_) p_->retain(); }  // NOLINT: implicit by design
    RefPtr(const RefPtr& o) : p_(o.p_) { if (p_) p_->retain(); }
    RefPtr(RefPtr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    template <class U>
    RefPtr(const RefPtr<U>& o) : p_(o.get()) { if (p_) p_->retain(); }
    ~RefPtr() { if (p_) p_->release(); }
    RefPtr& operator=(const RefPtr& o) { reset(o.p_); return *this; }
    RefPtr& operator=(RefPtr&& o) noexcept {
        if (this != &o) {
            T* old = p_;
            p_ = o.p_;
            o.p_ = nullptr;
            if (old) old->release();
        }
        return *this;
    }
    RefPtr& operator=(T* p) { reset(p); return *this; }
    void reset(T* p = nullptr) {
        if (p) p->retain();
        T* old = p_;
        p_ = p;
        if (old) old->release();
    }
    // Takes over a reference the caller already owns (no retain).
    static RefPtr adopt(T* p) { RefPtr r; r.p_ = p; return r; }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const RefPtr& o) const { return p_ == o.p_; }
    bool operator!=(const RefPtr& o) const { return p_ != o.p_; }

private:
    T* p_;
};

// A non-owning handle that reads null once its object is gone.
template <class T>
class WeakRef {
public:
    WeakRef() : p_(nullptr), c_(nullptr) {}
    WeakRef(T* p) : p_(p), c_(p ? static_cast<Object*>(p)->weakControl() : nullptr) {  // NOLINT
        if (c_) c_->acquire();
    }
    WeakRef(const WeakRef& o) : p_(o.p_), c_(o.c_) { if (c_) c_->acquire(); }
    ~WeakRef() { if (c_) c_->releaseHandle(); }
    WeakRef& operator=(const WeakRef& o) {
        if (this != &o) {
            WeakControl* old = c_;
            p_ = o.p_;
            c_ = o.c_;
            if (c_) c_->acquire();
            if (old) old->releaseHandle();
        }
        return *this;
    }
    WeakRef& operator=(T* p) { return *this = WeakRef(p); }
    T* get() const { return (c_ && c_->alive.load(std::memory_order_acquire)) ? p_ : nullptr; }
    bool alive() const { return get() != nullptr; }
    void reset() { *this = WeakRef(); }

private:
    T* p_;
    WeakControl* c_;
};

// The usual create() of an engine class: a new object, init(), then autorelease.
// Null (and nothing left behind) when init fails.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* p = new T();
    if (p->init(std::forward<Args>(args)...)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

}  // namespace kite

// Declares `static T* create()` over a `bool init()` of the class.
#define KITE_CREATE(T)                                             \
    static T* create() { return ::kite::createAutoreleased<T>(); }
