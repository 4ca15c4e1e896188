/*
 * Checks the reference-counting base through live counts and a probe that reports its own
 * destruction. Pooled objects lose one reference at a drain, and weak handles turn null with the
 * last strong one.
 */
#include "kite/base/Object.h"

#include <gtest/gtest.h>

namespace {

class Probe : public kite::Object {
public:
    explicit Probe(int* deaths = nullptr) : deaths_(deaths) {}
    ~Probe() override { if (deaths_) ++*deaths_; }
    bool init() { return true; }
    KITE_CREATE(Probe)
private:
    int* deaths_;
};

}  // namespace

TEST(Object, AutoreleaseDefersTheReleaseToTheDrain) {
    kite::AutoreleasePool::drain();
    long before = kite::Object::liveCount();
    Probe* p = Probe::create();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->retainCount(), 1u);
    EXPECT_EQ(kite::Object::liveCount(), before + 1);
    // Without this second reference the drain would destroy p and the next read would touch freed
    // memory.
    p->retain();
    kite::AutoreleasePool::drain();
    EXPECT_EQ(p->retainCount(), 1u);
    p->release();
    EXPECT_EQ(kite::Object::liveCount(), before);
}

TEST(Object, RetainingAndWeakHandles) {
    int deaths = 0;
    kite::WeakRef<Probe> weak;
    {
        // adopt takes over the reference from new, so the count is 1 until the copy makes it 2.
        kite::RefPtr<Probe> strong = kite::RefPtr<Probe>::adopt(new Probe(&deaths));
        weak = strong.get();
        kite::RefPtr<Probe> copy = strong;
        EXPECT_EQ(strong->retainCount(), 2u);
        EXPECT_EQ(weak.get(), strong.get());
    }
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(weak.get(), nullptr);
    kite::WeakRef<Probe> copyOfDead = weak;
    EXPECT_FALSE(copyOfDead.alive());
}
