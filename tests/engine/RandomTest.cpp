/*
 * Compares the generator with the C library's lrand48 for the same seeds, and checks that injected
 * values are served first, in order, without advancing the generator. The state is shared by the
 * whole process.
 */
#include "kite/services/Random.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace {

using kite::Random;

class RandomTest : public ::testing::Test {
protected:
    // Drops leftover injected values, which would otherwise reach the next test.
    void TearDown() override { Random::reset(); }
};

TEST_F(RandomTest, ASeedGivesTheDrand48FamilySequence) {
    for (unsigned long seed : {0ul, 1ul, 12345ul, 0xFFFFFFFFul}) {
        Random::seed(seed);
        srand48(static_cast<long>(seed));
        for (int i = 0; i < 50; ++i) {
            long expected = lrand48();
            // Even turns use nextInt and odd ones nextLong, so a match shows that both draw from
            // one sequence.
            EXPECT_EQ(i % 2 ? Random::nextLong() : static_cast<long>(Random::nextInt()), expected) << seed;
        }
    }
}

TEST_F(RandomTest, InjectedValuesComeFirstThenTheGeneratorResumes) {
    Random::seed(7);
    long first = Random::nextLong();
    long second = Random::nextLong();
    Random::seed(7);
    EXPECT_EQ(Random::nextLong(), first);
    Random::injectSequence({5, 99});
    Random::injectSequence({0});
    EXPECT_EQ(Random::injectedLeft(), 3u);
    EXPECT_EQ(Random::nextInt(), 5);
    EXPECT_EQ(Random::nextLong(), 99);
    EXPECT_EQ(Random::nextInt(), 0);
    EXPECT_EQ(Random::nextLong(), second);  // the generator was not advanced by injected values
    Random::injectSequence({1, 2});
    Random::reset();
    EXPECT_EQ(Random::injectedLeft(), 0u);
}

}  // namespace
