#include "kite/base/Object.h"

#include <mutex>

#include "kite/base/Log.h"

namespace kite {

namespace {

std::atomic<long> g_live{0};

struct Pool {
    std::mutex mutex;
    std::vector<Object*> objects;
};

Pool& pool() {
    static Pool* p = new Pool();  // never destroyed: objects may be released during exit
    return *p;
}

}  // namespace

Object::Object() { g_live.fetch_add(1, std::memory_order_relaxed); }

Object::~Object() {
    WeakControl* c = weak_.load(std::memory_order_acquire);
    if (c) {
        c->alive.store(false, std::memory_order_release);
        c->releaseHandle();
    }
    g_live.fetch_sub(1, std::memory_order_relaxed);
}

void Object::retain() {
    unsigned int before = refs_.fetch_add(1, std::memory_order_relaxed);
    logAssert(before > 0, "retain of an object that was already freed");
}

void Object::release() {
    unsigned int before = refs_.fetch_sub(1, std::memory_order_acq_rel);
    logAssert(before > 0, "release of an object that was already freed");
    if (before == 1) {
        // Weak handles read null before any destructor runs.
        if (WeakControl* c = weak_.load(std::memory_order_acquire)) c->alive.store(false, std::memory_order_release);
        delete this;
    }
}

Object* Object::autorelease() {
    AutoreleasePool::add(this);
    return this;
}

WeakControl* Object::weakControl() {
    WeakControl* c = weak_.load(std::memory_order_acquire);
    if (c) return c;
    WeakControl* fresh = new WeakControl();
    // A handle made while the object is being destroyed reads null from the start.
    if (refs_.load(std::memory_order_acquire) == 0) fresh->alive.store(false, std::memory_order_relaxed);
    if (weak_.compare_exchange_strong(c, fresh, std::memory_order_acq_rel)) return fresh;
    delete fresh;
    return c;
}

long Object::liveCount() { return g_live.load(std::memory_order_relaxed); }

void AutoreleasePool::add(Object* object) {
    if (!object) return;
    Pool& p = pool();
    std::lock_guard<std::mutex> lock(p.mutex);
    p.objects.push_back(object);
}

void AutoreleasePool::drain() {
    std::vector<Object*> batch;
    {
        Pool& p = pool();
        std::lock_guard<std::mutex> lock(p.mutex);
        batch.swap(p.objects);
    }
    for (Object* o : batch) o->release();
}

size_t AutoreleasePool::pending() {
    Pool& p = pool();
    std::lock_guard<std::mutex> lock(p.mutex);
    return p.objects.size();
}

}  // namespace kite
