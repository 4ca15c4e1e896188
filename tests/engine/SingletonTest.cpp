/*
 * Follows two singletons, one plain and one reference-counted, from first use to their end. Both
 * count themselves in g_alive, so one number shows how many objects exist at each step.
 */
#include "kite/base/Singleton.h"

#include <gtest/gtest.h>

#include "kite/base/Object.h"
#include "kite/base/Singletons.h"

namespace {

int g_alive = 0;
// Starts true so that the later false can only come from ~Plain() having run.
bool g_sawItselfWhileEnding = true;

class Plain : public kite::Singleton<Plain> {
    friend class kite::Singleton<Plain>;
    Plain() { ++g_alive; }
    ~Plain() {
        --g_alive;
        g_sawItselfWhileEnding = existing() != nullptr;
    }
};

class Counted : public kite::Object, public kite::Singleton<Counted> {
    friend class kite::Singleton<Counted>;
    Counted() { ++g_alive; }
    ~Counted() override { --g_alive; }
};

TEST(Singleton, MadeOnFirstUseEndedByDestroyOrByTheResetHooks) {
    EXPECT_EQ(Plain::existing(), nullptr);
    Plain* first = Plain::getInstance();
    EXPECT_EQ(Plain::getInstance(), first);
    EXPECT_EQ(Plain::existing(), first);
    EXPECT_EQ(g_alive, 1);
    Plain::destroyInstance();
    EXPECT_EQ(g_alive, 0);
    EXPECT_FALSE(g_sawItselfWhileEnding);  // forgotten before it ends
    EXPECT_EQ(Plain::existing(), nullptr);
    Plain::destroyInstance();  // twice is nothing

    // A reference-counted one is released; a holder keeps it alive past the destroy.
    Counted* c = Counted::getInstance();
    // Plain is made again here, so the 2 expected below is this object plus the Counted kept by
    // retain().
    Plain::getInstance();
    // Must come before the destroy, which drops the singleton's own reference and would otherwise
    // end the object while c is still used.
    c->retain();
    Counted::destroyInstance();
    EXPECT_EQ(Counted::existing(), nullptr);
    EXPECT_EQ(g_alive, 2);
    c->release();
    EXPECT_EQ(g_alive, 1);
    EXPECT_NE(Counted::getInstance(), nullptr);  // made again on the next use
    kite::Singletons::resetAll();
    EXPECT_EQ(g_alive, 0);
    EXPECT_EQ(Plain::existing(), nullptr);
    EXPECT_EQ(Counted::existing(), nullptr);
}

}  // namespace
