// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/CardBackChoice.h"

#include "shell/testing/ChoiceFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace corvandel::shell {
namespace {

// Every table slot that may show a card back, by name.
std::vector<forms::Image*> backSlots(windows::Form1Table& table)
{
    std::vector<forms::Image*> backs {
        &table.imgDeckBackCrib, &table.imgDeckBackPC, &table.imgDeckBackPlayer};
    for (auto* images : {&table.ImgPlyrCard,
             &table.ImgCompCard,
             &table.ImgCompBack,
             &table.ImgCribCard,
             &table.ImgHandCardPC,
             &table.ImgCompCardPlayed,
             &table.ImgHandCardPlyr,
             &table.ImgPlyrCardPlayed}) {
        // The bounds come from the array itself, last index included, so no slot is missed whether
        // it starts at 0 or 1.
        for (int i = images->firstIndex(); i <= images->lastIndex(); ++i) {
            backs.push_back(&(*images)[i]);
        }
    }
    return backs;
}

class CardBackChoiceTest : public fixtures::ChoiceFixture, public ::testing::Test
{
protected:
    CardBackChoice choice {form1, frmPeriod, services, tools};
};

// Every slot shows back 3 except one face and one empty slot, and only those two may keep what
// they had: a slot is redrawn for the picture it holds, not for its place on the table.
TEST_F(CardBackChoiceTest, NewBackReplacesTheShownBackEverywhereAndTheCribPile)
{
    // Must match the back put into the slots below, as the choice looks for the back in use.
    services.cardBack = 3;
    windows::Form1Table& table = form1.table;
    for (forms::Image* slot : backSlots(table)) {
        slot->setPicture(form1.options.imgCardBack[3].picture());
    }
    // These two go in after the loop, which would otherwise cover them with back 3 again.
    table.ImgPlyrCard[2].setPicture(frmPeriod.bank.img_Card[9].picture());
    table.ImgHandCardPC[4].setPicture(nullptr);
    table.ImgCribPyr.setPicture(frmPeriod.bank.ImgCribPix[3].picture());
    table.ImgCribPC.setPicture(frmPeriod.bank.ImgCribPix2[3].picture());

    ASSERT_TRUE(forms::click(form1.options.imgCardBack[6]));

    for (forms::Image* slot : backSlots(table)) {
        if (slot == &table.ImgPlyrCard[2]) {
            EXPECT_EQ(nameOf(slot->picture()), "DECKONE9");
        } else if (slot == &table.ImgHandCardPC[4]) {
            EXPECT_FALSE(slot->picture());
        } else {
            EXPECT_EQ(nameOf(slot->picture()), "back6") << slot->name();
        }
    }
    EXPECT_EQ(nameOf(table.ImgCribPyr.picture()), "pile6");
    // This picture came from ImgCribPix2, which the change leaves alone; one from ImgCribPix would
    // have become pile6.
    EXPECT_EQ(nameOf(table.ImgCribPC.picture()), "pile2-3");
    EXPECT_EQ(services.cardBack, 6);
    EXPECT_EQ(soundsPlayed(), std::vector<std::string> {"KXBOPSNEXT"});
    for (int back = 1; back <= 8; ++back) {
        EXPECT_TRUE(form1.options.imgCardBack[back].enabled());
    }
}

// With own backs on, index 0 is the back in use, whatever cardBack says: slots with picture 0 turn
// into back 6, while the slot showing back 2 keeps it though cardBack is 2. The click also
// switches own backs off.
TEST_F(CardBackChoiceTest, OwnPictureAsBackIsReplacedAndGivenUp)
{
    services.cardBack = 2;
    services.ownCardBacks = true;
    windows::Form1Table& table = form1.table;
    table.imgDeckBackPlayer.setPicture(form1.options.imgCardBack[0].picture());
    table.ImgCompBack[4].setPicture(form1.options.imgCardBack[0].picture());
    table.ImgHandCardPlyr[1].setPicture(form1.options.imgCardBack[2].picture());
    table.ImgCribPC.setPicture(frmPeriod.bank.ImgCribPix[0].picture());

    ASSERT_TRUE(forms::click(form1.options.imgCardBack[6]));

    EXPECT_EQ(nameOf(table.imgDeckBackPlayer.picture()), "back6");
    EXPECT_EQ(nameOf(table.ImgCompBack[4].picture()), "back6");
    EXPECT_EQ(nameOf(table.ImgHandCardPlyr[1].picture()), "back2");
    EXPECT_EQ(nameOf(table.ImgCribPC.picture()), "pile6");
    EXPECT_FALSE(services.ownCardBacks);
}

// The old back's picture is null here, and so is that of an empty slot, so comparing the two
// without a null check would fill the whole table with back 1. The choice itself must still go
// through, which the final cardBack shows.
TEST_F(CardBackChoiceTest, BackWithoutAPictureTurnsNoEmptySlotIntoABack)
{
    services.cardBack = 5;
    form1.options.imgCardBack[5].setPicture(nullptr);
    frmPeriod.bank.ImgCribPix[5].setPicture(nullptr);

    ASSERT_TRUE(forms::click(form1.options.imgCardBack[1]));

    for (forms::Image* slot : backSlots(form1.table)) {
        EXPECT_FALSE(slot->picture()) << slot->name();
    }
    EXPECT_FALSE(form1.table.ImgCribPyr.picture());
    EXPECT_EQ(services.cardBack, 1);
}

TEST_F(CardBackChoiceTest, DuringAGameNothingHappens)
{
    services.noGameRunning = false;
    form1.table.ImgCompBack[1].setPicture(form1.options.imgCardBack[3].picture());

    (void)forms::click(form1.options.imgCardBack[4]);

    // The test sets no back itself, so this 3 is the fixture's starting value and differs from the
    // clicked 4.
    EXPECT_EQ(services.cardBack, 3);
    EXPECT_EQ(nameOf(form1.table.ImgCompBack[1].picture()), "back3");
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_TRUE(services.pictureRequests.empty());
}

struct ColourRow
{
    std::string_view name;
    int back;
    std::string_view thermometer7;
    std::string_view thermometer8;
    std::string_view fannedDeck;
};

// The rows need full names because the colour endings vary: blue is BLUE in the thumbnails but BLU
// in the fanned deck, while green is GRN in both.
constexpr ColourRow kColourRows[] = {
    {"Blue", 1, "BOARDSM7BLUE", "BOARDSM8BLUE", "CUTCARDSBLU"},
    {"Green", 2, "BOARDSM7GRN", "BOARDSM8GRN", "CUTCARDSGRN"},
    {"Orange", 3, "BOARDSM7ORNG", "BOARDSM8ORNG", "CUTCARDSORNG"},
    {"Pink", 4, "BOARDSM7PINK", "BOARDSM8PINK", "CUTCARDSPINK"},
    {"Purple", 5, "BOARDSM7PPL", "BOARDSM8PPL", "CUTCARDSPPL"},
    {"Red", 6, "BOARDSM7RED", "BOARDSM8RED", "CUTCARDSRED"},
    {"Sky", 7, "BOARDSM7SKY", "BOARDSM8SKY", "CUTCARDSSKY"},
    {"Yellow", 8, "BOARDSM7YLW", "BOARDSM8YLW", "CUTCARDSYLW"},
};

class CardBackColourTest : public fixtures::ChoiceFixture,
                           public ::testing::TestWithParam<ColourRow>
{
protected:
    CardBackChoice choice {form1, frmPeriod, services, tools};
};

TEST_P(CardBackColourTest, ThumbnailsAndFannedDeckTakeTheBacksColour)
{
    const ColourRow& row = GetParam();
    // The back in use must differ from the clicked one to make this a real change: row 1 starts
    // from back 2, the other rows from back 1.
    services.cardBack = row.back == 1 ? 2 : 1;

    ASSERT_TRUE(forms::click(form1.options.imgCardBack[row.back]));

    using Request = std::pair<std::string, std::string>;
    // Compares the complete record in order, so a swapped, repeated or extra request fails, and
    // this click may ask for no other picture.
    EXPECT_EQ(services.pictureRequests,
        (std::vector<Request> {{"smBoard7", std::string(row.thermometer7)},
            {"smBoard8", std::string(row.thermometer8)},
            {"CutCards-pic", std::string(row.fannedDeck)}}));
    EXPECT_EQ(form1.table.ShapeCutCards.borderColor(), services.panelColour);
    EXPECT_EQ(form1.table.ShapeCutCards.fillColor(), services.panelColour);
}

INSTANTIATE_TEST_SUITE_P(
    Backs, CardBackColourTest, ::testing::ValuesIn(kColourRows), [](const auto& info) {
        // The generator has to return std::string, to which a string_view does not convert
        // implicitly.
        return std::string(info.param.name);
    });

} // namespace
} // namespace corvandel::shell
