// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PegColourChoice.h"

#include "shell/testing/ChoiceFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

namespace corvandel::shell {
namespace {

// Tests which peg colour the computer gets after the player picks one. For every player colour the
// die is scripted to show each face in turn, the matching peg is clicked, and the resulting pair
// of colours is compared with the table. The pictures of both sides must then carry the number of
// their colour. One form serves all faces of a row, so each click has to replace what the click
// before it set.
struct PegRow
{
    std::string_view name;
    int player;
    // The size of the die, which is also how many colours remain allowed. Rows with fewer than
    // seven leave zeros at the end of the array, and the loop stops before them.
    int faces;
    // The computer's colour for each face of the die, 1..faces.
    std::array<int, 7> computerByFace;
};

// Each allowed colour comes from exactly one face; the colours too close to the player's never.
constexpr PegRow kPegRows[] = {
    {"Blue", 1, 6, {7, 2, 3, 4, 8, 6}},
    {"Green", 2, 7, {1, 8, 3, 4, 5, 6, 7}},
    {"Orange", 3, 6, {1, 2, 7, 4, 5, 8}},
    {"Pink", 4, 6, {1, 2, 3, 7, 5, 8}},
    {"Purple", 5, 6, {7, 2, 3, 4, 8, 6}},
    {"Red", 6, 5, {1, 2, 7, 8, 5}},
    {"Sky", 7, 7, {1, 2, 3, 4, 5, 6, 8}},
    {"Yellow", 8, 7, {1, 2, 3, 4, 5, 6, 7}},
};

class PegColourChoiceTest : public fixtures::ChoiceFixture, public ::testing::TestWithParam<PegRow>
{
protected:
    // As a member of the derived class it is built after the fixture's form and services, which it
    // needs.
    PegColourChoice choice {form1, services, tools};
};

TEST_P(PegColourChoiceTest, ComputerGetsTheContrastingColourOfEachFace)
{
    const PegRow& row = GetParam();
    windows::Form1Table& table = form1.table;
    const std::string player = std::to_string(row.player);
    for (int face = 1; face <= row.faces; ++face) {
        // Passes the die size along with the face, so the script states which roll is expected: 5
        // faces for Red, 7 for Sky.
        random.pushRoll(face, row.faces);
        ASSERT_TRUE(forms::click(form1.options.ImgPegChoix[row.player]));
        // Faces count from 1 and the array from 0. For Blue, face 5 reads index 4 and gives colour
        // 8.
        const int computer = row.computerByFace[static_cast<std::size_t>(face - 1)];
        ASSERT_EQ(services.pegColours, std::make_pair(row.player, computer)) << "face " << face;
        // The scripted roll must be used up, otherwise it would be left over for the next face.
        EXPECT_EQ(random.left(), 0U);

        for (const forms::Image* image : {&table.ImgGWP,
                 &table.ImgColorPlyr,
                 &table.ImgPeg1Player,
                 &table.ImgPeg2Player,
                 &table.ImgOnBoardPyr}) {
            EXPECT_EQ(nameOf(image->picture()), "peg" + player) << image->name();
        }
        EXPECT_EQ(nameOf(table.ImgBulbPlyr.picture()), "bulb" + player);
        EXPECT_EQ(nameOf(table.ImgThermoPlyr.picture()), "bar" + player);
        const std::string other = std::to_string(computer);
        for (const forms::Image* image : {&table.ImgGWC,
                 &table.ImgColorPC,
                 &table.ImgPeg1Com,
                 &table.ImgPeg2Com,
                 &table.ImgOnBoardPC}) {
            EXPECT_EQ(nameOf(image->picture()), "peg" + other) << image->name();
        }
        EXPECT_EQ(nameOf(table.ImgBulbPC.picture()), "bulb" + other);
        EXPECT_EQ(nameOf(table.ImgThermoPC.picture()), "bar" + other);
    }
    // One sound for each click, counted over the whole loop.
    EXPECT_EQ(soundsPlayed().size(), static_cast<std::size_t>(row.faces));
}

INSTANTIATE_TEST_SUITE_P(
    Colours, PegColourChoiceTest, ::testing::ValuesIn(kPegRows), [](const auto& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace corvandel::shell
