// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/CardPackChoice.h"

#include "shell/testing/ChoiceFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace corvandel::shell {
namespace {

using namespace std::chrono_literals;
using namespace forms::literals;

// Clicks pack labels and checks that the new pack shows a preview card and redraws the face cards
// lying on the table, while backs and empty slots stay as they are. The constructor lays out a
// finished game with bank cards 5, 40 and 17, and choosePack queues the preview's random number
// before it clicks, so expected picture names are the pack's name followed by a card number. Tests
// on the preview's duration move time forward themselves through the scheduler. A second fixture
// covers clicks that must change nothing.
class CardPackChoiceTest : public fixtures::ChoiceFixture, public ::testing::Test
{
protected:
    CardPackChoiceTest()
    {
        windows::Form1Table& table = form1.table;
        // The end of a game: a hand, a crib card and the start card on the computer's pile are
        // faces of the bank; the computer's dealt cards and one kept card show backs.
        table.ImgPlyrCard[1].setPicture(frmPeriod.bank.img_Card[5].picture());
        table.ImgCribCard[2].setPicture(frmPeriod.bank.img_Card[40].picture());
        table.imgDeckBackPC.setPicture(frmPeriod.bank.img_Card[17].picture());
        table.ImgHandCardPlyr[3].setPicture(form1.options.imgCardBack[3].picture());
        table.ImgCompBack[1].setPicture(form1.options.imgCardBack[3].picture());
    }

    // Returns void because ASSERT_TRUE needs it; a failed click ends this helper only, and the
    // calling test goes on to its checks.
    void choosePack(int pack, int previewCard)
    {
        // The roll has to wait in the queue before the click, which draws it.
        random.pushRoll(previewCard, 52);
        ASSERT_TRUE(forms::click(form1.options.LblPaquets[pack]));
    }

    CardPackChoice choice {state, form1, frmPeriod, services, tools};
};

TEST_F(CardPackChoiceTest, PackShowsARandomCardAndRedrawsTheFacesOnTheTable)
{
    choosePack(3, 7);

    EXPECT_EQ(state.CardPackName, "DECKTHREE");
    EXPECT_EQ(soundsPlayed(), std::vector<std::string> {"KXBOPSNEXT"});
    // The preview is asked for first, then one picture for each face on the table; the two slots
    // with backs cause no request.
    EXPECT_EQ(requested("cardspix"),
        (std::vector<std::string> {"DECKTHREE7", "DECKTHREE5", "DECKTHREE40", "DECKTHREE17"}));
    const forms::Image& preview = form1.options.ImageTest;
    EXPECT_TRUE(preview.visible());
    EXPECT_EQ(preview.left(), forms::Length(700_tw));
    EXPECT_EQ(nameOf(preview.picture()), "DECKTHREE7");

    windows::Form1Table& table = form1.table;
    EXPECT_EQ(nameOf(table.ImgPlyrCard[1].picture()), "DECKTHREE5");
    EXPECT_EQ(nameOf(table.ImgCribCard[2].picture()), "DECKTHREE40");
    EXPECT_EQ(nameOf(table.imgDeckBackPC.picture()), "DECKTHREE17");
    // The tag takes the card's bank number, 5 for bank card 5, while a slot with a back keeps its
    // tag empty.
    EXPECT_EQ(table.ImgPlyrCard[1].tag(), "5");
    EXPECT_EQ(table.imgDeckBackPC.tag(), "17");
    // Backs stay backs, and empty slots stay empty.
    EXPECT_EQ(nameOf(table.ImgHandCardPlyr[3].picture()), "back3");
    EXPECT_EQ(table.ImgHandCardPlyr[3].tag(), "");
    EXPECT_EQ(nameOf(table.ImgCompBack[1].picture()), "back3");
    EXPECT_FALSE(table.ImgPlyrCard[2].picture());
    // The bank keeps its pack until the next game.
    EXPECT_EQ(nameOf(frmPeriod.bank.img_Card[5].picture()), "DECKONE5");

    for (int pack = 1; pack <= 4; ++pack) {
        EXPECT_TRUE(form1.options.LblPaquets[pack].enabled());
        EXPECT_EQ(form1.options.LblPaquets[pack].font().bold, pack == 3);
    }
}

TEST_F(CardPackChoiceTest, EveryFaceSlotOfTheTableTakesTheNewPack)
{
    windows::Form1Table& table = form1.table;
    std::vector<forms::Image*> faces;
    for (auto* images : {&table.ImgPlyrCard,
             &table.ImgCompCard,
             &table.ImgCribCard,
             &table.ImgHandCardPC,
             &table.ImgCompCardPlayed,
             &table.ImgHandCardPlyr,
             &table.ImgPlyrCardPlayed}) {
        for (int i = images->firstIndex(); i <= images->lastIndex(); ++i) {
            faces.push_back(&(*images)[i]);
        }
    }
    for (forms::Image* pile :
        {&table.imgDeckBackCrib, &table.imgDeckBackPC, &table.imgDeckBackPlayer}) {
        faces.push_back(pile);
    }
    // 35 slots from card 10 on end at card 44, inside the 52 cards; a changed table would break
    // that sum, so the count is settled first.
    ASSERT_EQ(faces.size(), 35U);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        // A different card in each slot reveals a mix-up: slot 0 gets card 10 and must come back
        // as DECKTWO10, slot 34 gets card 44.
        faces[i]->setPicture(frmPeriod.bank.img_Card[static_cast<int>(i) + 10].picture());
    }

    choosePack(2, 3);

    for (std::size_t i = 0; i < faces.size(); ++i) {
        const std::string card = std::to_string(i + 10);
        EXPECT_EQ(nameOf(faces[i]->picture()), "DECKTWO" + card) << faces[i]->name();
        EXPECT_EQ(faces[i]->tag(), card) << faces[i]->name();
    }
    EXPECT_EQ(requested("cardspix").size(), 36U);
}

// At 2499 ms the picture must still be there and at 2500 ms it must be gone, with the timer
// stopped so that it does not fire again.
TEST_F(CardPackChoiceTest, PreviewEndsAfterTwoAndAHalfSeconds)
{
    choosePack(2, 1);
    scheduler.advance(2499ms);
    EXPECT_TRUE(form1.options.ImageTest.visible());
    scheduler.advance(1ms);
    EXPECT_FALSE(form1.options.ImageTest.visible());
    EXPECT_FALSE(form1.options.TimerDeckChoice.running());
}

TEST_F(CardPackChoiceTest, SecondPackRedrawsTheSameCardsAndShowsItsOwnFullPreview)
{
    choosePack(2, 1);
    // With 2000 ms gone, a timer that kept running would hide the second preview after 500 ms;
    // that it lasts another 2499 ms shows the second click restarts the full time.
    scheduler.advance(2000ms);
    choosePack(4, 52);

    // The second redraw finds cards 5, 40 and 17 again although the slots then hold DECKTWO
    // pictures and no longer those of the bank.
    EXPECT_EQ(requested("cardspix"),
        (std::vector<std::string> {"DECKTWO1",
            "DECKTWO5",
            "DECKTWO40",
            "DECKTWO17",
            "DECKFOUR52",
            "DECKFOUR5",
            "DECKFOUR40",
            "DECKFOUR17"}));
    EXPECT_EQ(nameOf(form1.table.ImgCribCard[2].picture()), "DECKFOUR40");
    EXPECT_EQ(nameOf(form1.options.ImageTest.picture()), "DECKFOUR52");

    scheduler.advance(2499ms);
    EXPECT_TRUE(form1.options.ImageTest.visible());
    scheduler.advance(1ms);
    EXPECT_FALSE(form1.options.ImageTest.visible());
}

// A data folder where no temporary picture file can be made (its name leads nowhere) keeps no
// preview away, and the choice makes no file there.
TEST_F(CardPackChoiceTest, DataFolderThatTakesNoFileStillShowsThePreview)
{
    const std::filesystem::path temporary = dataFolder.path() / "QVXmix.tmp";
    std::filesystem::create_symlink(dataFolder.path() / "missing" / "QVXmix.tmp", temporary);
    choosePack(4, 9);

    EXPECT_TRUE(form1.options.ImageTest.visible());
    EXPECT_EQ(nameOf(form1.options.ImageTest.picture()), "DECKFOUR9");
    EXPECT_EQ(requested("cardspix"),
        (std::vector<std::string> {"DECKFOUR9", "DECKFOUR5", "DECKFOUR40", "DECKFOUR17"}));
    // Nothing left in the queue means the click drew its one roll even without the file.
    EXPECT_EQ(random.left(), 0U);
    EXPECT_FALSE(std::filesystem::exists(temporary));
    // Only the link may be in the folder: the count includes it, although exists() above, which
    // follows links, reports nothing there.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataFolder.path()), {}), 1);
}

// Each row holds one obstacle and leaves the other conditions in order, so a failure points to the
// rule that broke.
struct PackRefusalRow
{
    std::string_view name;
    bool gameRunning;
    const char* loadedPack;
    int label;
};

constexpr PackRefusalRow kPackRefusalRows[] = {
    {"DuringAGame", true, "DECKONE", 2},
    {"BeforeAnyPackIsLoaded", false, "", 2},
    {"OnTheRowCaption", false, "DECKONE", 0},
};

class CardPackRefusalTest : public fixtures::ChoiceFixture,
                            public ::testing::TestWithParam<PackRefusalRow>
{
protected:
    CardPackChoice choice {state, form1, frmPeriod, services, tools};
};

TEST_P(CardPackRefusalTest, ClickChangesNothingAndIsSilent)
{
    state.CardPackName = "DECKONE";
    services.noGameRunning = !GetParam().gameRunning;
    services.loadedPack = GetParam().loadedPack;
    // A bank face is on the table so that an unwanted redraw would show in its name.
    form1.table.ImgPlyrCard[1].setPicture(frmPeriod.bank.img_Card[5].picture());

    // A disabled label passes its click to the panel: the click itself counts, not the label.
    (void)forms::click(form1.options.LblPaquets[GetParam().label]);

    EXPECT_EQ(state.CardPackName, "DECKONE");
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_TRUE(services.pictureRequests.empty());
    EXPECT_EQ(nameOf(form1.table.ImgPlyrCard[1].picture()), "DECKONE5");
    EXPECT_FALSE(form1.options.ImageTest.visible());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CardPackRefusalTest, ::testing::ValuesIn(kPackRefusalRows), [](const auto& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace corvandel::shell
