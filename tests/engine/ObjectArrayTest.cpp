/*
 * Checks a reference-counted array from outside, through reference counts, element order and a
 * change number. Most tests fill an array with items owned by the autorelease pool, change it, and
 * read the order back as a list of tags. The fixture ties them together: it notes the number of
 * live objects before a test and compares it after a last drain, so a lost or surplus reference
 * fails even a test that asserts nothing about counts. A reference taken by hand must therefore be
 * given back before the test ends.
 */
#include "kite/base/ObjectArray.h"

#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "kite/base/StringObject.h"

namespace {

using kite::Object;
using kite::ObjectArray;
using kite::StringObject;

// Sorting compares the key; the tag identifies the single item, so items with equal keys can still
// be told apart in a result.
struct Item : Object {
    Item(int k, int t) : key(k), tag(t) {}
    int key;
    int tag;
};

class ObjectArrayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Objects still waiting in the pool would otherwise be counted in the baseline and then
        // vanish during the test.
        kite::AutoreleasePool::drain();
        baseline = Object::liveCount();
    }
    void TearDown() override {
        // Pooled arrays and items count as live until this drain, so the comparison has to come
        // after it.
        kite::AutoreleasePool::drain();
        EXPECT_EQ(Object::liveCount(), baseline) << "objects leaked or freed twice";
    }
    std::vector<int> tags(ObjectArray* a) {
        std::vector<int> out;
        // The cast is unchecked, so this helper works only for arrays that hold nothing but Item.
        for (Object* o : a->items()) out.push_back(static_cast<Item*>(o)->tag);
        return out;
    }
    Item* make(int key, int tag) {
        Item* i = new Item(key, tag);
        // The pool takes over the reference from new: callers do not release the item, and without
        // another holder the pointer is valid only until the next drain.
        i->autorelease();
        return i;
    }
    long baseline = 0;
};

TEST_F(ObjectArrayTest, HoldsOneReferencePerSlotAndReleasesOnEveryRemoval) {
    ObjectArray* a = ObjectArray::createWithCapacity(4);
    a->retain();
    EXPECT_GE(a->capacity(), 4u);
    Item* x = new Item(0, 1);
    EXPECT_TRUE(a->addObject(x));
    EXPECT_TRUE(a->addObject(x));  // the same object twice: two references
    // One reference from new plus one for each of the two slots.
    EXPECT_EQ(x->retainCount(), 3u);
    x->release();
    EXPECT_TRUE(a->removeObject(x));  // first match only
    EXPECT_EQ(a->count(), 1u);
    EXPECT_EQ(x->retainCount(), 1u);
    long live = Object::liveCount();
    // The array's reference is the last one to x, so x dies here and its pointer must not be used
    // again.
    a->removeAllObjects();
    EXPECT_EQ(Object::liveCount(), live - 1);
    EXPECT_FALSE(a->addObject(nullptr));
    EXPECT_EQ(a->count(), 0u);
    // Adopting takes the caller's reference over: the array holds the only one.
    Item* y = new Item(0, 2);
    const unsigned long before = a->revision();
    EXPECT_TRUE(a->adoptObject(y));
    EXPECT_EQ(y->retainCount(), 1u);
    EXPECT_NE(a->revision(), before) << "an adopted element changes the elements like an added one";
    EXPECT_FALSE(a->adoptObject(nullptr));
    a->reserve(16);
    EXPECT_GE(a->capacity(), 16u);
    EXPECT_EQ(a->objectAtIndex(0), y);
    a->release();
}

TEST_F(ObjectArrayTest, InsertRemoveAndLookupFollowIndexes) {
    ObjectArray* a = ObjectArray::create();
    Item* one = make(0, 1);
    Item* two = make(0, 2);
    Item* three = make(0, 3);
    a->addObject(two);
    a->insertObject(one, 0);       // queue front
    a->insertObject(three, 2);     // at count(): append
    // count() is 3, so 0 to 3 are valid places and 4 is the first one refused.
    EXPECT_FALSE(a->insertObject(one, 4));
    EXPECT_EQ(tags(a), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(a->indexOfObject(three), 2u);
    // The probe has key 0 like the stored items and is still not found: an equal key does not make
    // a match.
    EXPECT_EQ(a->indexOfObject(make(0, 9)), ObjectArray::npos);
    EXPECT_TRUE(a->containsObject(two));
    EXPECT_EQ(a->lastObject(), three);
    EXPECT_EQ(a->objectAtIndex(3), nullptr);
    EXPECT_TRUE(a->exchangeObjectAtIndex(0, 2));
    EXPECT_FALSE(a->exchangeObjectAtIndex(0, 3));
    EXPECT_EQ(tags(a), (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(a->removeFirstObject());
    EXPECT_TRUE(a->removeLastObject());
    EXPECT_EQ(tags(a), (std::vector<int>{2}));
    EXPECT_FALSE(a->removeObjectAtIndex(1));
    EXPECT_TRUE(a->removeObjectAtIndex(0));
    EXPECT_FALSE(a->removeFirstObject());
    EXPECT_FALSE(a->removeLastObject());
    EXPECT_EQ(a->lastObject(), nullptr);
}

TEST_F(ObjectArrayTest, IterationRunsOverASnapshotThatKeepsElementsAlive) {
    ObjectArray* a = ObjectArray::create();
    for (int i = 1; i <= 3; ++i) {
        Item* item = new Item(0, i);
        a->addObject(item);
        item->release();  // the array holds the only reference
    }
    std::vector<int> seen;
    for (Object* o : a->items()) {
        // The range is evaluated once, before the first turn, so the loop still reaches items 2
        // and 3 although the array is already empty.
        a->removeAllObjects();  // every element would die here without the snapshot
        seen.push_back(static_cast<Item*>(o)->tag);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(a->count(), 0u);
}

TEST_F(ObjectArrayTest, StableSortKeepsEqualKeysInArrivalOrder) {
    ObjectArray* a = ObjectArray::create();
    const int keys[] = {3, 1, 2, 1, 3, 2, 1};
    for (int i = 0; i < 7; ++i) a->addObject(make(keys[i], i));
    a->stableSort([](Object* x, Object* y) { return static_cast<Item*>(x)->key < static_cast<Item*>(y)->key; });
    // Key 1 arrived with tags 1, 3, 6, key 2 with 2, 5 and key 3 with 0, 4; each group keeps that
    // order.
    EXPECT_EQ(tags(a), (std::vector<int>{1, 3, 6, 2, 5, 0, 4}));
}

TEST_F(ObjectArrayTest, TheRevisionChangesWithEveryChangeAndOnlyThen) {
    ObjectArray* a = ObjectArray::create();
    Item* x = make(2, 1);
    Item* y = make(1, 2);
    unsigned long seen = a->revision();
    // Moves the mark on each call, so every answer covers just the time since the previous one.
    auto changed = [&] {
        bool c = a->revision() != seen;
        seen = a->revision();
        return c;
    };
    // The entries build on each other: [x], [y, x], [x, y], then the sort by key gives [y, x], and
    // the removals leave [y] and []. Reordering them could turn a step into one that changes
    // nothing.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"add", [&] { a->addObject(x); }},
        {"insert", [&] { a->insertObject(y, 0); }},
        {"exchange", [&] { a->exchangeObjectAtIndex(0, 1); }},
        {"sort", [&] { a->stableSort([](Object* p, Object* q) { return static_cast<Item*>(p)->key < static_cast<Item*>(q)->key; }); }},
        {"remove", [&] { a->removeObject(x); }},
        {"remove at", [&] { a->removeObjectAtIndex(0); }},
        {"remove all", [&] { a->addObject(x); a->removeAllObjects(); }},
    };
    for (const auto& c : changes) {
        c.second();
        EXPECT_TRUE(changed()) << c.first;
    }
    // The array is empty by now, so x is absent and both exchange indexes are out of range.
    a->objectAtIndex(0);
    a->addObject(nullptr);
    a->removeObject(x);
    a->exchangeObjectAtIndex(0, 1);
    EXPECT_FALSE(changed()) << "reads and refused changes";
}

// A move puts one element at its new index, the ones between shifting by one;
// a removal by test takes out in one pass what the test picks, the rest in
// their order, and hands the removed over still held when asked.
TEST_F(ObjectArrayTest, MovesAndRemovalsByTestKeepTheOrderOfTheRest) {
    auto fill = [this](ObjectArray* a) {
        a->removeAllObjects();
        for (int t = 0; t < 5; ++t) a->addObject(make(0, t));
    };
    ObjectArray* a = ObjectArray::create();
    struct Move {
        unsigned int from, to;
        std::vector<int> after;
    };
    // The target is the index after the move: taking 1 out of 0 1 2 3 4 leaves 0 2 3 4, and
    // putting it at index 3 gives 0 2 3 1 4.
    const Move moves[] = {{0, 4, {1, 2, 3, 4, 0}}, {4, 0, {4, 0, 1, 2, 3}}, {1, 3, {0, 2, 3, 1, 4}},
                          {3, 1, {0, 3, 1, 2, 4}}, {2, 2, {0, 1, 2, 3, 4}}};
    for (const Move& m : moves) {
        fill(a);
        const unsigned long before = a->revision();
        EXPECT_TRUE(a->moveObject(m.from, m.to));
        EXPECT_EQ(tags(a), m.after) << m.from << " to " << m.to;
        // Moving an element onto itself succeeds but must leave the revision alone.
        EXPECT_EQ(a->revision() != before, m.from != m.to);
    }
    EXPECT_FALSE(a->moveObject(5, 0));
    EXPECT_FALSE(a->moveObject(0, 5));

    fill(a);
    Item* two = static_cast<Item*>(a->objectAtIndex(2));
    std::vector<kite::RefPtr<Object>> removed;
    EXPECT_EQ(a->removeObjectsIf([](Object* o) { return static_cast<Item*>(o)->tag % 2 == 0; }, &removed), 3u);
    EXPECT_EQ(tags(a), (std::vector<int>{1, 3}));
    ASSERT_EQ(removed.size(), 3u);
    EXPECT_EQ(removed[1].get(), two) << "handed over in their order";
    EXPECT_EQ(two->retainCount(), 2u) << "the pool's and the one handed over";
    const unsigned long before = a->revision();
    EXPECT_EQ(a->removeObjectsIf([](Object*) { return false; }), 0u);
    EXPECT_EQ(a->revision(), before) << "nothing removed, nothing changed";
    EXPECT_EQ(a->removeObjectsIf([](Object*) { return true; }), 2u);
    EXPECT_EQ(a->count(), 0u);
}

TEST_F(ObjectArrayTest, ElementsAreHeterogeneousAndTypeCheckable) {
    ObjectArray* a = ObjectArray::create();
    a->addObject(make(0, 1));
    a->addObject(StringObject::create("x"));
    EXPECT_NE(dynamic_cast<Item*>(a->objectAtIndex(0)), nullptr);
    EXPECT_EQ(dynamic_cast<Item*>(a->objectAtIndex(1)), nullptr);
    EXPECT_NE(dynamic_cast<StringObject*>(a->objectAtIndex(1)), nullptr);
}

}  // namespace
