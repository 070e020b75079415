// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GeneratorRandom.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace corvandel::platform {
namespace {

// Checks the two number sources of the game. A table drives roll() from scripted draws of u, so
// each result can be worked out by hand, and pushed rolls must come back in the order they went
// in. The generator that really draws is tested by its properties instead: equal seeds give equal
// sequences, draws lie in [0, 1), and a die of six shows every face.
struct RandomRow
{
    const char* name;
    double u;
    int faces;
    int expected;
};

// The rule is int(faces * u) + 1. Just below a sixth, 6 * 0.1666 = 0.9996 gives 0 + 1 = 1; just
// above, 6 * 0.1667 = 1.0002 gives 2.
constexpr RandomRow kRandomRows[] = {
    {"ZeroGivesOne", 0.0, 6, 1},
    {"JustBelowOneGivesTheTopFace", 0.999999, 6, 6},
    {"HalfOfTenGivesSix", 0.5, 10, 6},
    {"JustBelowASixthGivesOne", 0.1666, 6, 1},
    {"JustAboveASixthGivesTwo", 0.1667, 6, 2},
    {"TwentyTunesQuarter", 0.25, 20, 6},
    {"OneFacedDieIsAlwaysOne", 0.75, 1, 1},
    {"FiftyTwoCardsNearTheEnd", 0.99, 52, 52},
};

class RollTest : public ::testing::TestWithParam<RandomRow>
{ };

TEST_P(RollTest, IsTheIntegerPartOfFacesTimesUPlusOne)
{
    const RandomRow& row = GetParam();
    testing::ScriptedRandom random;
    random.pushU(row.u);
    EXPECT_EQ(random.roll(row.faces), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RollTest, ::testing::ValuesIn(kRandomRows), [](const auto& info) {
    return std::string(info.param.name);
});

TEST(ScriptedRandomTest, PushedRollsComeBackInOrder)
{
    testing::ScriptedRandom random;
    random.pushRoll(3, 6);
    random.pushRoll(1, 10);
    random.pushRoll(20, 20);
    EXPECT_EQ(random.roll(6), 3);
    EXPECT_EQ(random.roll(10), 1);
    EXPECT_EQ(random.roll(20), 20);
    EXPECT_EQ(random.left(), 0u);
}

TEST(GeneratorRandomTest, SameSeedDrawsTheSameAndAnotherSeedDiffers)
{
    GeneratorRandom first(42);
    GeneratorRandom second(42);
    GeneratorRandom other(43);
    std::vector<double> a;
    std::vector<double> b;
    std::vector<double> c;
    for (int i = 0; i < 20; ++i) {
        a.push_back(first.u());
        b.push_back(second.u());
        c.push_back(other.u());
    }
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(GeneratorRandomTest, DrawsStayInRangeAndReachEveryFace)
{
    GeneratorRandom random;
    std::set<int> faces;
    // With 2000 rolls, the chance that a fair die misses a face is too small to matter, though the
    // seed is not fixed here.
    for (int i = 0; i < 2000; ++i) {
        const double u = random.u();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        const int face = random.roll(6);
        ASSERT_GE(face, 1);
        ASSERT_LE(face, 6);
        faces.insert(face);
    }
    EXPECT_EQ(faces.size(), 6u);
}

} // namespace
} // namespace corvandel::platform
