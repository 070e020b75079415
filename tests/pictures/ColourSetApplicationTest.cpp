// SPDX-License-Identifier: GPL-3.0-or-later
// The colour set's application and the skin-style entry: a skin change ends and gives its entry
// back, a game refuses it, and the skin reaches the windows' controls.

#include "pictures/ColourSetApplication.h"

#include "forms/Contrast.h"
#include "forms/ReadableText.h"
#include "pictures/testing/SkinRig.h"
#include "support/ColourChecks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace corvandel::pictures {
namespace {

using enum ColourSet;
using corvandel::testing::showsOrStandsIn;
using testing::SkinRig;

// The game window after start-up, no game running.
void reachTheGameWindow(SkinRig& rig, ColourSet set)
{
    // The start-up has to be complete before the mode changes, as it runs in the start window's
    // state. The sounds go last, so that a test sees only its own.
    rig.startUp(set);
    rig.services.mainWindowMode = "Play";
    rig.services.splashBackdropFlag = "";
    rig.services.sounds.clear();
}

TEST(ColourSetApplicationTest, SkinChangeEndsAndGivesItsEntryBack)
{
    SkinRig rig;
    reachTheGameWindow(rig, Gold);
    // Opened first, so that the change can be seen to close it.
    rig.form1.options.FrameOptions.setVisible(true);

    rig.skin.LblSetColor_Click();

    const SkinState& state = rig.skin.state();
    // The order counts: one sound as the change begins and the other when it ends.
    EXPECT_EQ(rig.services.sounds, (std::vector<std::string> {"KXBOOR2", "KXBOOR1"}));
    EXPECT_TRUE(rig.form1.options.LblSetColor.enabled());
    EXPECT_TRUE(rig.form1.enabled());
    EXPECT_FALSE(rig.form1.options.FrameOptions.visible());
    EXPECT_EQ(state.SkinChangePending, "");
    EXPECT_EQ(state.TilingJob, "");
    EXPECT_TRUE(state.CurrentColourSet.has_value());
    // The change ends with a new desktop backdrop.
    EXPECT_EQ(rig.services.decorationSwitchesByBackdrop, 1);
    // The new backdrop must repeat neither the table's pattern nor that of the card areas.
    EXPECT_NE(rig.services.backdropKind, state.TableBackgroundKind);
    EXPECT_NE(rig.services.backdropKind, state.CardAreaKind);
}

// The refusal's text in one language; nothing else may differ between the rows.
struct RefusalRow
{
    const char* name;
    bool french;
    const char* text;
};

constexpr RefusalRow kRefusals[] = {
    {"English", false, "Game Still Being Played, this Option is Presently Unavailable"},
    {"French", true, "Match En Cours - Cette Option est Non-Disponible"},
};

class SkinStyleRefusalTest : public ::testing::TestWithParam<RefusalRow>
{ };

// Keeps the values from before the click and compares them after it: the refusal shows its text
// and sound but must leave the skin and its entry as they were.
TEST_P(SkinStyleRefusalTest, AGameRunningKeepsTheSkin)
{
    SkinRig rig;
    reachTheGameWindow(rig, Orange);
    // Set only after the start-up, so that there is a finished skin to keep.
    rig.services.noGameRunning = false;
    rig.services.french = GetParam().french;
    // Copies and not references, since a reference would follow the state and agree with any
    // change.
    const std::string table = rig.skin.state().TableBackgroundKind;
    const forms::PicturePtr button = rig.skin.state().SkinButtonPicture;

    rig.skin.LblSetColor_Click();

    EXPECT_EQ(rig.services.refusals, (std::vector<std::string> {GetParam().text}));
    EXPECT_EQ(rig.services.sounds, (std::vector<std::string> {"KXBWA"}));
    EXPECT_EQ(rig.skin.state().CurrentColourSet, Orange);
    EXPECT_EQ(rig.skin.state().SkinButtonPicture, button);
    EXPECT_EQ(rig.skin.state().TableBackgroundKind, table);
    EXPECT_TRUE(rig.form1.options.LblSetColor.enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Languages, SkinStyleRefusalTest, ::testing::ValuesIn(kRefusals), [](const auto& info) {
        return std::string(info.param.name);
    });

// Runs the two start-up steps by hand, so that the picks can be read between them. The application
// must wear these picks and not draw again.
TEST(ColourSetApplicationTest, FirstApplicationWearsTheStartupSkin)
{
    SkinRig rig;
    rig.random.pushRoll(testing::startupDrawOf(Blue), 116);
    rig.skin.PickStartupSkin();
    // Copied, because ApplyColourSet works on the same state afterwards.
    const SkinVariantPicks picks = rig.skin.state().picks;
    EXPECT_EQ(picks.TubeFrameTagVariant, 0);
    rig.services.startupState = "PrepareCrib";
    rig.skin.ApplyColourSet();

    const SkinState& state = rig.skin.state();
    EXPECT_EQ(state.CurrentColourSet, Blue);
    EXPECT_EQ(state.picks, picks);
    // The set chosen beforehand is used up by the first application, so a later skin change does
    // not find it.
    EXPECT_FALSE(state.PreChosenColourSet.has_value());
    EXPECT_EQ(state.CardBackIndex, 1);
    // Blue's tube colour names follow picks 1..4 only: the undrawn ones leave them empty.
    EXPECT_EQ(state.tubeColours, (TubeColourNames {"", ""}));
    // The row names its picture as a pointer to a member of the skin window. The arrow binds
    // tighter than `.*`, so the row is read first and its member is then taken from
    // rig.form3.skin.
    EXPECT_EQ(state.SkinButtonPicture,
        (rig.form3.skin.*skinButtonRow(Blue, picks.ButtonVariant)->picture).picture());
}

// Compares the controls with the state and with each other instead of fixed colours, so it holds
// for whichever of Pink's variants was drawn. Fixed numbers appear only where the set decides
// them.
TEST(ColourSetApplicationTest, SkinReachesTheWindowsControls)
{
    SkinRig rig;
    reachTheGameWindow(rig, Pink);
    const SkinState& state = rig.skin.state();
    const windows::Form1& form1 = rig.form1;

    EXPECT_EQ(form1.backColor(), state.SkinPanelColour);
    EXPECT_EQ(form1.options.ImgSetColor.picture(), state.SkinButtonPicture);
    EXPECT_PRED2(showsOrStandsIn, form1.options.LblSetColor.foreColor(), state.SkinTextColour);
    // Pink's BEGIN and Once More take the accent colour.
    EXPECT_PRED2(showsOrStandsIn, form1.options.LblBegin.foreColor(), state.SkinAccentColour);
    EXPECT_PRED2(showsOrStandsIn, form1.table.LblNewGame.foreColor(), state.SkinAccentColour);
    EXPECT_NE(form1.layout.ImgXoutA.picture(), nullptr);
    EXPECT_EQ(form1.layout.ImgCloseWndw2.picture(), form1.layout.ImgXoutA.picture());
    EXPECT_EQ(form1.layout.ImgCloseWndwMin.picture(), form1.layout.ImgXminA.picture());
    EXPECT_EQ(form1.layout.ImgTop2.picture(), form1.start.ImgBottom.picture());
    // The bar is looked up with the index in the state, so the side bar must belong to the frame
    // that was chosen.
    EXPECT_EQ(
        form1.layout.ImgLeft2.picture(), rig.form3.skin.ImgBarV[state.FrameBarIndex].picture());
    EXPECT_EQ(form1.table.FrameGameHilites.backColor(), state.derived.HighlightsPanelColour);
    EXPECT_PRED2(showsOrStandsIn, form1.table.Lbl15s.foreColor(), state.derived.AnnounceColour);
    // Card back and crib pictures both use number 4 for Pink, each from its own array. The 3 is
    // merely the hand's element.
    EXPECT_EQ(form1.table.ImgCompBack[3].picture(), form1.options.imgCardBack[4].picture());
    EXPECT_EQ(form1.table.ImgCribPyr.picture(), rig.frmPeriod.bank.ImgCribPix[4].picture());
    EXPECT_NE(form1.options.ImgBoardsPix[1].picture(), nullptr);
    EXPECT_EQ(form1.table.PicturePobbin.width().pixels(), forms::Pixels {1024});
}

class StatusLineTest : public ::testing::TestWithParam<ColourSet>
{ };

// The status line is black by design and lies on the deep bottom bar: before its first message
// it already shows the colour nearest to black that reads there clearly.
TEST_P(StatusLineTest, ReadsOnTheBottomBarBeforeItsFirstMessage)
{
    SkinRig rig;
    reachTheGameWindow(rig, GetParam());
    const windows::Form1& form1 = rig.form1;
    // The bar's colour is taken from its picture and is empty if none can be read, hence the check
    // before it is used.
    const std::optional<forms::Colour> bar =
        forms::pictureColourIn(form1.layout.ImgBottom2.picture(), forms::kAlongTheMiddle);
    ASSERT_TRUE(bar);
    // Black on a dark bar has a ratio near 1, so a limit of 7 forces a lighter colour there. The
    // next check keeps that colour tied to the black it stands for.
    EXPECT_GE(forms::contrastRatio(form1.table.Lblinfo2.foreColor(), *bar), 7.0);
    EXPECT_PRED2(showsOrStandsIn, form1.table.Lblinfo2.foreColor(), forms::colours::kBlack);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, StatusLineTest, ::testing::ValuesIn(kColourSets), [](const auto& info) {
        return std::string(colourSetWord(info.param));
    });

// The chooser is not opened here: the skin has to reach its controls with the start-up alone.
TEST(ColourSetApplicationTest, SkinReachesTheOwnPictureChooser)
{
    SkinRig rig;
    reachTheGameWindow(rig, Orange);
    const SkinState& state = rig.skin.state();
    const windows::Form2Chooser& chooser = rig.form2.chooser;

    // Checked first, because two missing pictures would compare equal below.
    ASSERT_NE(state.SkinButtonPicture, nullptr);
    EXPECT_EQ(chooser.ImgPickDone.picture(), state.SkinButtonPicture);
    EXPECT_EQ(chooser.ImgPickFile.picture(), state.SkinButtonPicture);
    EXPECT_EQ(chooser.ImgHidePuzz.picture(), rig.form1.layout.ImgXoutA.picture());
    EXPECT_PRED2(showsOrStandsIn, chooser.LblChoixPuzPix.foreColor(), state.derived.TitleColour);
    EXPECT_PRED2(showsOrStandsIn, chooser.LblPickFile.foreColor(), state.SkinTextColour);
    EXPECT_PRED2(showsOrStandsIn, chooser.LabelISize.foreColor(), state.derived.StatsTextColour);
    // One element stands for the labels of this array.
    EXPECT_PRED2(showsOrStandsIn, chooser.LblBcksChx[2].foreColor(), state.derived.StatsTextColour);
}

TEST(ColourSetApplicationTest, OwnCardBacksCoverEveryCardBack)
{
    SkinRig rig;
    rig.startUp(Green);
    // Set after the start-up, so the skin change is what brings the user's own card backs to the
    // table.
    rig.pictures.OwnCardBacksInUse = "Users-CardBacks";
    rig.services.startupState = "CribGameLoaded";
    rig.skin.LblSetColor_Click();
    const windows::Form1Table& table = rig.form1.table;
    // Element 0 holds the own card back, in place of the numbered one the colour set would give.
    // The crib picture follows it with its own element 0.
    const forms::PicturePtr& own = rig.form1.options.imgCardBack[0].picture();
    EXPECT_EQ(table.imgDeckBackPlayer.picture(), own);
    EXPECT_EQ(table.ImgHandCardPlyr[2].picture(), own);
    EXPECT_EQ(table.ImgCribPC.picture(), rig.frmPeriod.bank.ImgCribPix[0].picture());
}

// White has no fixed card back like Blue's 1, so only the range of the draw, 1 to 8, can be
// checked.
TEST(ColourSetApplicationTest, WhiteDrawsItsCardBackAtEachApplication)
{
    SkinRig rig;
    rig.startUp(White);
    EXPECT_GE(rig.skin.state().CardBackIndex, 1);
    EXPECT_LE(rig.skin.state().CardBackIndex, 8);
}

} // namespace
} // namespace corvandel::pictures
