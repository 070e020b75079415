// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/CardPackLoader.h"

#include "forms/Desktop.h"
#include "forms/Scheduler.h"
#include "pictures/testing/PictureBytes.h"
#include "support/FakeResources.h"
#include "windows/Form1.h"
#include "windows/FrmPeriod.h"

#include <gtest/gtest.h>

#include <string>

namespace corvandel::pictures {
namespace {

using testing::colourOf;
using testing::pictureBytes;

// Each pack's face n is a picture of its own colour.
forms::Colour faceColour(int pack, int card)
{
    // Red tells the packs apart and green and blue the cards. Card 52 gives 208 and 47, and pack 4
    // gives a red of 200, so the values stay within 0 to 255.
    return forms::rgb(pack * 50, card * 4, 255 - card * 4);
}

// Builds only the two windows and the resources the loader needs, without the skin rig.
class CardPackLoaderTest : public ::testing::Test
{
protected:
    // Adds the 52 faces under the pack's name followed by the card number, as in DECKTHREE1 to
    // DECKTHREE52.
    void addPack(const std::string& name, int pack, const char* format)
    {
        for (int card = 1; card <= 52; ++card) {
            resources.add(
                name + std::to_string(card), pictureBytes(faceColour(pack, card), format));
        }
    }

    // The order of the members matters: each one takes references to those above it, and
    // destruction runs the other way round.
    forms::VirtualClock clock;
    forms::Scheduler scheduler {clock};
    forms::Desktop desktop {scheduler};
    windows::FrmPeriod frmPeriod {desktop};
    windows::Form1 form1 {desktop};
    corvandel::testing::FakeResources resources;
    PicturesState state;
    CardPackLoader loader {state, resources, frmPeriod, form1};
};

TEST_F(CardPackLoaderTest, FillsTheBankByCardNumberAndNamesThePack)
{
    addPack("DECKTHREE", 3, "BMP");
    // Element 0 is no card of the pack. Its picture is kept here to show that a load starts at 1
    // and leaves it alone.
    const forms::PicturePtr spare = frmPeriod.bank.img_Card[0].picture();

    ASSERT_TRUE(loader.LoadCardPack("DECKTHREE").ok());

    EXPECT_EQ(colourOf(frmPeriod.bank.img_Card[1].picture()), faceColour(3, 1));
    EXPECT_EQ(colourOf(frmPeriod.bank.img_Card[27].picture()), faceColour(3, 27));
    EXPECT_EQ(colourOf(frmPeriod.bank.img_Card[52].picture()), faceColour(3, 52));
    EXPECT_EQ(state.LoadedPackName, "DECKTHREE");
    EXPECT_EQ(form1.table.LblRunsCrib.tag(), "GotNewDeck");
    EXPECT_EQ(frmPeriod.bank.img_Card[0].picture(), spare);
    // Cards are numbered suit by suit, 13 to a suit: 14 is the first of the second suit, Diamonds,
    // and 52 the thirteenth of the last, Hearts.
    EXPECT_EQ(frmPeriod.bank.img_Card[52].tag(), "13");
    EXPECT_EQ(frmPeriod.bank.img_Card[52].toolTipText(), "Hearts");
    EXPECT_EQ(frmPeriod.bank.img_Card[14].toolTipText(), "Diamonds");
}

// A load is all or nothing: the bank, the pack's name and the new-deck tag change together or not
// at all.
TEST_F(CardPackLoaderTest, FailedLoadLeavesThePreviousPackWhole)
{
    addPack("DECKONE", 1, "PNG");
    addPack("DECKTWO", 2, "BMP");
    // The gap lies in the middle, so 29 faces of the new pack could be read before the failure.
    resources.remove("DECKTWO30");
    ASSERT_TRUE(loader.LoadCardPack("DECKONE").ok());

    // Clears the tag that the first load set, so that a tag set by the failed one would be seen.
    form1.table.LblRunsCrib.setTag("");
    EXPECT_FALSE(loader.LoadCardPack("DECKTWO").ok());

    // Cards 29 and 30 lie on both sides of the gap, 1 and 52 at the ends. All must still have the
    // first pack's colours.
    for (const int card : {1, 29, 30, 52}) {
        EXPECT_EQ(colourOf(frmPeriod.bank.img_Card[card].picture()), faceColour(1, card)) << card;
    }
    EXPECT_EQ(state.LoadedPackName, "DECKONE");
    EXPECT_EQ(form1.table.LblRunsCrib.tag(), "");
}

// A load of the pack already named is not skipped. The colours would be equal either way, so the
// test compares the picture's pointer; firstAce keeps the old picture alive, and its address
// cannot be used again.
TEST_F(CardPackLoaderTest, LoadingTheLoadedPackAgainLoadsEveryFaceAgain)
{
    addPack("DECKFOUR", 4, "PNG");
    ASSERT_TRUE(loader.LoadCardPack("DECKFOUR").ok());
    const forms::PicturePtr firstAce = frmPeriod.bank.img_Card[1].picture();

    ASSERT_TRUE(loader.LoadCardPack("DECKFOUR").ok());

    EXPECT_NE(frmPeriod.bank.img_Card[1].picture(), firstAce);
    EXPECT_EQ(colourOf(frmPeriod.bank.img_Card[1].picture()), faceColour(4, 1));
}

} // namespace
} // namespace corvandel::pictures
