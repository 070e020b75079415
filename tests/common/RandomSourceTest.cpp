// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/RandomSource.h"

#include <gtest/gtest.h>

#include <ostream>

namespace corvandel::common {
namespace {

// Checks how die turns a fraction from a RandomSource into a face from 1 to the number of faces.
// FixedRandom returns the same fraction on every draw, so each row tests one exact point, and the
// last test drives die through RandomSourceOf with a generator that has no common base class.
class FixedRandom final : public RandomSource
{
public:
    explicit FixedRandom(double value)
        : m_value(value)
    { }
    double u() override { return m_value; }

private:
    double m_value;
};

struct DieRow
{
    const char* name;
    double u;
    int faces;
    int face;
};

void PrintTo(const DieRow& row, std::ostream* out)
{
    *out << row.name;
}

// The face is the integer part of faces * u + 1: 0.5 with 4 faces gives 3, and 0.1666 with 6 gives
// 1.9996, so 1. The 1e-9 keeps rounding from dropping a sixth below the step. Unlimited, the stray
// rows would give 25 and -11; they must end on 24 and 1.
constexpr DieRow kDice[] = {
    {"ZeroGivesOne", 0.0, 6, 1},
    {"JustBelowASixthGivesOne", 0.1666, 6, 1},
    {"ASixthGivesTwo", 1.0 / 6.0 + 1e-9, 6, 2},
    {"JustBelowOneGivesTop", 0.9999999, 52, 52},
    {"HalfOfFourGivesThree", 0.5, 4, 3},
    {"StrayOneStaysOnTheDie", 1.0, 24, 24},
    {"StrayNegativeStaysOnTheDie", -0.5, 24, 1},
};

class RandomDieTest : public ::testing::TestWithParam<DieRow>
{ };

TEST_P(RandomDieTest, FaceIsIntegerPartOfFacesTimesUPlusOne)
{
    const DieRow& row = GetParam();
    FixedRandom random(row.u);
    EXPECT_EQ(die(random, row.faces), row.face);
}

INSTANTIATE_TEST_SUITE_P(
    RandomSourceTest, RandomDieTest, ::testing::ValuesIn(kDice), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(RandomSourceTest, AnyGeneratorWithUServesAsSource)
{
    struct Counting
    {
        double next = 0.0;
        double u()
        {
            const double value = next;
            next += 0.25;
            return value;
        }
    };
    Counting generator;
    RandomSourceOf<Counting> source(generator);
    EXPECT_EQ(die(source, 4), 1);
    EXPECT_EQ(die(source, 4), 2);
    EXPECT_EQ(die(source, 4), 3);
    // Three draws of 0.25 leave 0.75 here only if each die draws once and the adapter works on
    // this generator, not on a copy.
    EXPECT_EQ(generator.next, 0.75);
}

} // namespace
} // namespace corvandel::common
