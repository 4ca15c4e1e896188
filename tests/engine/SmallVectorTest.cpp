// The engine's short list: its first elements inside itself, then on the heap,
// in order either way, each element destroyed once.
#include "kite/base/SmallVector.h"

#include <gtest/gtest.h>
#include <vector>

#include "kite/base/Object.h"

namespace {

TEST(SmallVector, KeepsOrderAcrossTheMoveToTheHeapAndErasesInPlace) {
    const long before = kite::Object::liveCount();
    {
        std::vector<kite::Object*> made;
        kite::SmallVector<kite::RefPtr<kite::Object>, 2> list;
        for (int i = 0; i < 7; ++i) {
            kite::Object* o = new kite::Object();
            made.push_back(o);
            list.push_back(kite::RefPtr<kite::Object>::adopt(o));
            ASSERT_EQ(list.size(), static_cast<size_t>(i + 1));
            for (int k = 0; k <= i; ++k) EXPECT_EQ(list[k].get(), made[k]) << "after " << i + 1;
        }
        // An element pushed from the list itself survives the growth it causes.
        list.push_back(list[0]);
        EXPECT_EQ(list.back().get(), made[0]);
        EXPECT_EQ(made[0]->retainCount(), 2u);

        list.eraseIf([&](const kite::RefPtr<kite::Object>& o) { return o.get() == made[1] || o.get() == made[4]; });
        std::vector<kite::Object*> left;
        for (const auto& o : list) left.push_back(o.get());
        EXPECT_EQ(left, (std::vector<kite::Object*>{made[0], made[2], made[3], made[5], made[6], made[0]}));
        EXPECT_EQ(kite::Object::liveCount(), before + 5);  // the two erased ones are gone
        list.clear();
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(kite::Object::liveCount(), before);
        list.push_back(kite::RefPtr<kite::Object>::adopt(new kite::Object()));
    }
    EXPECT_EQ(kite::Object::liveCount(), before);  // the destructor lets the last one go

    const int values[] = {3, 1, 4, 1, 5};
    kite::SmallVector<int, 8> copied(values, values + 5);
    EXPECT_EQ(std::vector<int>(copied.begin(), copied.end()), (std::vector<int>{3, 1, 4, 1, 5}));
}

}  // namespace
