#include "kite/base/Object.h"

#include <mutex>
#include <thread>

#include "kite/base/Log.h"

namespace kite {

namespace {

std::atomic<long> g_live{0};

// A short lock: the pool belongs to the main thread, and the lock only
// guards against a stray autorelease elsewhere.
class PoolLock {
public:
    void lock() {
        while (busy_.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
    }
    void unlock() { busy_.clear(std::memory_order_release); }

private:
    std::atomic_flag busy_ = ATOMIC_FLAG_INIT;
};

struct Pool {
    PoolLock mutex;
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
    if (before == 0) logAssert(false, "retain of an object that was already freed");
}

void Object::release() {
    unsigned int before = refs_.fetch_sub(1, std::memory_order_acq_rel);
    if (before == 0) logAssert(false, "release of an object that was already freed");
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
    std::lock_guard<PoolLock> lock(p.mutex);
    p.objects.push_back(object);
}

void AutoreleasePool::drain() {
    std::vector<Object*> batch;
    {
        Pool& p = pool();
        std::lock_guard<PoolLock> lock(p.mutex);
        batch.swap(p.objects);
    }
    for (Object* o : batch) o->release();
    // The next frame's objects reuse the room (releases may have queued new ones
    // meanwhile); the room of a rare huge frame is given back.
    constexpr size_t kKeptRoom = 64 * 1024;
    if (batch.capacity() > kKeptRoom) return;
    batch.clear();
    Pool& p = pool();
    std::lock_guard<PoolLock> lock(p.mutex);
    if (p.objects.empty() && p.objects.capacity() < batch.capacity()) batch.swap(p.objects);
}

size_t AutoreleasePool::pending() {
    Pool& p = pool();
    std::lock_guard<PoolLock> lock(p.mutex);
    return p.objects.size();
}

}  // namespace kite
