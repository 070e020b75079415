// SPDX-License-Identifier: GPL-3.0-or-later
// The skin's reach: after a skin change from the options menu, with every window loaded, each
// control the skin spreads to shows its source (one row per group, control and source):
// the skin's pictures by identity, its back and border colours as they are, its text colours as
// they are or, where a colour does not read on its ground, as the colour nearest to it that
// does. The updater's look copies the skin row by row when it opens.

#include "app/App.h"
#include "app/testing/TablePlay.h"
#include "forms/Input.h"
#include "pictures/ColourSetTables.h"
#include "support/ColourChecks.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace corvandel::app {
namespace {

using pictures::ColourSet;
using testing::TestApp;

// The game after a skin change to the set, with the statistics, the lobby and the updater opened
// once and closed.
class SkinnedGame
{
public:
    // Brings a game to the state the rows read: the game window is reached, the skin is changed to
    // the given set, and then the other windows are opened. The checks are EXPECTs because
    // GoogleTest's ASSERT macros return from the function and can't be used in a constructor. A
    // step that fails is therefore reported and the steps after it still run.
    explicit SkinnedGame(ColourSet set)
    {
        testing::reachTheGameWindow(m_game);
        windows::Form1Options& options = m_game->form1().options;
        // The menu is clicked open before each of its entries, here and again below, since every
        // entry used leads away from it.
        EXPECT_TRUE(forms::click(options.LblMainOps));
        // The skin change draws the shell fan (two draws) and the star neon, then the set and its
        // picks: the first button, whose text colour is no plain white or black.
        for (const int faces : {3, 4, 6}) {
            // The queued rolls must stand in the order in which the skin change draws them, each
            // with the number of faces that draw uses. These three come first and are all 1.
            // Adding, dropping or moving a draw in the skin change means changing this queue to
            // match, or the later rolls would go to the wrong draws.
            m_game.random().pushRoll(1, faces);
        }
        // Searches the 36 possible draws for the first one that gives the wanted set and queues
        // that draw. The search goes through colourSetOfDraw, so the constructor needs no copy of
        // the table and follows it when the table changes.
        for (int draw = 1; draw <= 36; ++draw) {
            if (pictures::colourSetOfDraw(draw) == set) {
                m_game.random().pushRoll(draw, 36);
                // Only one roll may be queued for the set. Without the break, every draw that maps
                // to the same set would be queued, and the extra ones would be taken by the bar
                // and button picks.
                break;
            }
        }
        // How many bars and buttons there are to pick from depends on the set, so the numbers of
        // faces are asked for and not written down here.
        const pictures::SkinVariantPicks ranges = pictures::variantRanges(set);
        // The bar is rolled before the button, and each roll is 1. With the three opening rolls
        // and the one for the set, that makes six queued rolls for one skin change.
        for (const int range : {ranges.BarVariant, ranges.ButtonVariant}) {
            m_game.random().pushRoll(1, range);
        }
        // This click uses up the rolls, so all of them have to be queued above it.
        EXPECT_TRUE(forms::click(options.LblSetColor));
        // Confirms that the queue and the draws kept in step. If the rolls had slipped by one, the
        // set or the button variant would most likely differ, and the fault would show here rather
        // than as a crowd of failing rows.
        EXPECT_EQ(m_game->skin().state().CurrentColourSet, set);
        EXPECT_EQ(m_game->skin().state().picks.ButtonVariant, 1);
        // The statistics are opened and closed only after the skin change, so the rows read that
        // screen as the new skin leaves it.
        EXPECT_TRUE(forms::click(options.LblMainOps));
        EXPECT_TRUE(forms::click(options.LblHighScores));
        EXPECT_TRUE(forms::click(m_game->form2().statistics.ImgHideScores));
        EXPECT_TRUE(forms::click(options.LblMainOps));
        // The lobby is reached by way of the crib options panel: the menu opens the panel, and the
        // panel's LblWebOpponent opens the lobby, which is then hidden again.
        EXPECT_TRUE(forms::click(options.LblShowCribOptions));
        EXPECT_TRUE(forms::click(options.LblWebOpponent));
        EXPECT_TRUE(forms::click(m_game->formClient().lobby.ImgHideOpponents));
        // The updater copies its look from the game window at the moment it opens, so it has to
        // open after the skin change. Opened earlier, it would hold the look of the skin before.
        // The callback handed over does nothing, as no row depends on it.
        EXPECT_TRUE(m_game->updates().Open([] {}));
    }

    // Hands out the game itself and not a copy, so the reference is good only as long as this
    // SkinnedGame lives.
    TestApp& game() { return m_game; }

private:
    // The screen size is part of what the rows expect: at 1024 by 768 the PlayAreaFrame rows want
    // a table 1024 pixels wide and a bottom bar at 748, twenty pixels above the lower edge.
    // Another size here would call for new numbers there. The fixed seed keeps the setup the same
    // from run to run.
    TestApp m_game {{.screen = {1024, 768}, .seed = 3}};
};

// What a row reads of the game, and its verdict.
using Check = ::testing::AssertionResult (*)(TestApp&);

// One expectation of the table. The first three fields are only text: they name the test and
// describe it when it fails, and nothing looks a control up by them. What is really compared is
// decided by the check alone, so a row's text and its lambda have to be changed together.
struct ReachRow
{
    // Group, control and source are joined into the test's name, so together they must differ from
    // those of every other row, and they may hold only letters, digits and underscores.
    // LblDiscard, for example, has one row for SkinTextColour and one for Place.
    const char* group;
    const char* control;
    const char* source;
    // Picks which of the shared games the check is given. Rows with the same set read the same
    // game.
    ColourSet set;
    // A plain function pointer, so a row's lambda can capture nothing and has to get everything it
    // reads from the game passed to it.
    Check check;
};

// GoogleTest finds this function by the type of its argument and uses it to show the parameter of
// a failed test. It has to stay in the namespace of ReachRow; without it the row would be shown as
// raw bytes.
void PrintTo(const ReachRow& row, std::ostream* out)
{
    *out << row.group << " " << row.control << " from " << row.source;
}

// This and the four helpers after it keep the rows down to one line each. They return references
// into the running game, so a row reads the state as it is when its check runs, not as it was when
// the table was built.
const pictures::SkinState& skin(TestApp& game)
{
    return game->skin().state();
}

// Gives the options menu and the crib options panel alike, since the controls of both are members
// of Form1Options.
windows::Form1Options& options(TestApp& game)
{
    return game->form1().options;
}

windows::Form1Table& table(TestApp& game)
{
    return game->form1().table;
}

// Gives the layout part of form1, which holds the game window's bars, bolts and side pieces and
// also the close and minimise pictures used as sources.
windows::Form1Layout& frame(TestApp& game)
{
    return game->form1().layout;
}

windows::FormClientLobby& lobby(TestApp& game)
{
    return game->formClient().lobby;
}

::testing::AssertionResult sameColour(forms::Colour shown, forms::Colour source)
{
    if (shown == source) {
        return ::testing::AssertionSuccess();
    }
    // Both colours are written into the message, the shown one first, so a failing row can be
    // understood without running it again.
    std::ostringstream out;
    forms::PrintTo(shown, &out);
    out << " is not ";
    forms::PrintTo(source, &out);
    return ::testing::AssertionFailure() << out.str();
}

// The text shows the source, or the colour that stands in for it where it would not read; a
// panel under small type, the source or a deeper or paler shade of it.
::testing::AssertionResult textTakes(forms::Colour shown, forms::Colour source)
{
    // The order of the arguments matters: first the colour the control shows, then the skin's
    // colour it should come from. The rows use this check for some backs and fills too, such as
    // TxtNamePlyr and ShapeMarathon, as those are grounds with type on them and may be a shade of
    // the source.
    if (testing::showsOrStandsIn(shown, source)) {
        return ::testing::AssertionSuccess();
    }
    std::ostringstream out;
    forms::PrintTo(shown, &out);
    out << " neither is nor stands in for ";
    forms::PrintTo(source, &out);
    return ::testing::AssertionFailure() << out.str();
}

// Applies textTakes to a run of elements in a control array. It is a template so that it works for
// any control with a foreColor. Both ends of the range belong to it: 1 and 12 check twelve
// elements, 0 and 2 check three.
template <typename Text>
::testing::AssertionResult textsTake(
    forms::ControlArray<Text>& texts, int first, int last, forms::Colour source)
{
    // The caller chooses the range, because element 0 can have a role of its own. In the lobby
    // LblPickOpponent[0] is the head and takes SkinPanelColour, while elements 1 to 10 take
    // StatsTextColour, so the head has a separate row.
    for (int index = first; index <= last; ++index) {
        // The result is kept in the if statement so that its message is still at hand when the
        // element fails. The loop stops at the first element that does.
        if (::testing::AssertionResult taken = textTakes(texts[index].foreColor(), source);
            !taken) {
            // The element's index is added to the message from textTakes, since the row names only
            // the array as a whole.
            return taken << " (element " << index << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult samePicture(const forms::Image& image, const forms::PicturePtr& source)
{
    // A missing source is refused before the comparison. Otherwise a control without a picture
    // would equal a source without one, and the row would pass although the skin had reached
    // neither.
    if (source == nullptr) {
        return ::testing::AssertionFailure() << "the source has no picture";
    }
    // Compares the picture handles, so the control has to share the source's picture; another
    // picture that merely looks the same doesn't count. The << binds tighter than the ?:, so the
    // message belongs to the failure alone.
    return image.picture() == source ? ::testing::AssertionSuccess()
                                     : ::testing::AssertionFailure() << "another picture";
}

::testing::AssertionResult samePictures(
    forms::ControlArray<forms::Image>& images, int first, int last, const forms::PicturePtr& source)
{
    // Both ends are included here as well: 1 and 6 check six card backs. Each element must share
    // the one source picture, and the first that doesn't ends the loop.
    for (int index = first; index <= last; ++index) {
        if (::testing::AssertionResult same = samePicture(images[index], source); !same) {
            // Adds the index to the message, for the same reason as in textsTake.
            return same << " (element " << index << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult placedAt(const forms::Control& control, int left, int top)
{
    // The expected place is given in twips and turned into a Length, so the comparison is made in
    // the controls' own unit. Left and top must both match.
    if (control.left() == forms::Length(forms::Twips {left})
        && control.top() == forms::Length(forms::Twips {top})) {
        return ::testing::AssertionSuccess();
    }
    // Reports the place in twips, the unit the rows use, so the numbers can be held directly
    // against those in the table.
    return ::testing::AssertionFailure()
        << "at " << control.left().twips().value << ", " << control.top().twips().value;
}

::testing::AssertionResult pixels(forms::Length length, int expected)
{
    // Compares whole pixels and not twips, because the large layout is stated in pixels. It takes
    // any length, so the rows use it for a width, a height, a left or a top alike.
    return length.pixels().value == expected
        ? ::testing::AssertionSuccess()
        : ::testing::AssertionFailure() << length.pixels().value << " pixels";
}

// The picture comes from the skin's state and not from another control, so the rows that use it
// tie each button directly to what the skin change picked.
const forms::PicturePtr& buttonPicture(TestApp& game)
{
    return skin(game).SkinButtonPicture;
}

// Unlike the button, the bar is read from a control: ImgBottom of the start window is the
// yardstick for the other bars. The rows named SkinBarPicture therefore say that the bars of the
// start window, the game window and the updater all share the picture ImgBottom has.
const forms::PicturePtr& barPicture(TestApp& game)
{
    return game->form1().start.ImgBottom.picture();
}

// ImgXoutA in the game window's layout is the one source for the close boxes of all the windows
// checked, the updater's included.
const forms::PicturePtr& closeBox(TestApp& game)
{
    return frame(game).ImgXoutA.picture();
}

// The back is chosen by the skin's CardBackIndex. The crib rows use the same index in the bank of
// frmPeriod, so the crib pictures have to go with the card back in use.
const forms::PicturePtr& cardBack(TestApp& game)
{
    return options(game).imgCardBack[skin(game).CardBackIndex].picture();
}

// Short names keep the rows readable. Nearly all rows use the blue set; the pink one is there for
// the two rows in which LblBegin and LblNewGame take SkinAccentColour, where under blue they take
// SkinTextColour. A further set used in the table would cost one more whole game to set up.
constexpr ColourSet kBlue = ColourSet::Blue;
constexpr ColourSet kPink = ColourSet::Pink;

// clang-format off
const std::vector<ReachRow> kRows {
    // The main window's menus and buttons.
    {"MenusAndButtons", "ImgBoardColor", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(options(g).ImgBoardColor, buttonPicture(g)); }},
    {"MenusAndButtons", "ImgShowCribOptions", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(options(g).ImgShowCribOptions, buttonPicture(g)); }},
    {"MenusAndButtons", "ImgAboutPix", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(options(g).ImgAboutPix, buttonPicture(g)); }},
    {"MenusAndButtons", "ImgSetColor", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(options(g).ImgSetColor, buttonPicture(g)); }},
    {"MenusAndButtons", "ImgInstruct", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(options(g).ImgInstruct, buttonPicture(g)); }},
    {"MenusAndButtons", "ImgCancel", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(g->form1().quit.ImgCancel, buttonPicture(g)); }},
    {"MenusAndButtons", "ImgMusic", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(options(g).ImgMusic, buttonPicture(g)); }},
    {"MenusAndButtons", "ImgHighScores", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(options(g).ImgHighScores, buttonPicture(g)); }},
    {"MenusAndButtons", "ImgCancelGame", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(options(g).ImgCancelGame, buttonPicture(g)); }},
    {"MenusAndButtons", "LblBoardColor", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(options(g).LblBoardColor.foreColor(), skin(g).SkinTextColour); }},
    {"MenusAndButtons", "LblShowCribOptions", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(options(g).LblShowCribOptions.foreColor(), skin(g).SkinTextColour); }},
    {"MenusAndButtons", "LblAboutPix", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(options(g).LblAboutPix.foreColor(), skin(g).SkinTextColour); }},
    {"MenusAndButtons", "LblCancelGame", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(options(g).LblCancelGame.foreColor(), skin(g).SkinTextColour); }},
    {"MenusAndButtons", "LblSetColor", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(options(g).LblSetColor.foreColor(), skin(g).SkinTextColour); }},
    {"MenusAndButtons", "LblMusic", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(options(g).LblMusic.foreColor(), skin(g).SkinTextColour); }},
    {"MenusAndButtons", "LblBegin", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(options(g).LblBegin.foreColor(), skin(g).SkinTextColour); }},
    {"MenusAndButtons", "LblHighScores", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(options(g).LblHighScores.foreColor(), skin(g).SkinTextColour); }},
    {"MenusAndButtons", "LblCancel", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(g->form1().quit.LblCancel.foreColor(), skin(g).SkinTextColour); }},
    {"MenusAndButtons", "LblInstruct", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(options(g).LblInstruct.foreColor(), skin(g).SkinTextColour); }},
    {"MenusAndButtons", "LblNewGame", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(table(g).LblNewGame.foreColor(), skin(g).SkinTextColour); }},
    {"MenusAndButtons", "LblBegin", "SkinAccentColourOfPink", kPink, [](TestApp& g) { return textTakes(options(g).LblBegin.foreColor(), skin(g).SkinAccentColour); }},
    {"MenusAndButtons", "LblNewGame", "SkinAccentColourOfPink", kPink, [](TestApp& g) { return textTakes(table(g).LblNewGame.foreColor(), skin(g).SkinAccentColour); }},
    // The start window's title bar.
    {"StartTitleBar", "ImgTop", "SkinBarPicture", kBlue, [](TestApp& g) { return samePicture(g->form1().start.ImgTop, barPicture(g)); }},
    {"StartTitleBar", "ImgIcoTtl", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(g->form1().start.ImgIcoTtl, buttonPicture(g)); }},
    // The start window's corners and sides.
    {"StartCornersAndSides", "ImgBolt1", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(g->form1().start.ImgBolt1, buttonPicture(g)); }},
    {"StartCornersAndSides", "ImgBolt2", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(g->form1().start.ImgBolt2, buttonPicture(g)); }},
    {"StartCornersAndSides", "ImgLeft", "ImgBarV", kBlue, [](TestApp& g) { return samePicture(g->form1().start.ImgLeft, g->form3().skin.ImgBarV[skin(g).FrameBarIndex].picture()); }},
    {"StartCornersAndSides", "ImgRight", "ImgBarV", kBlue, [](TestApp& g) { return samePicture(g->form1().start.ImgRight, g->form3().skin.ImgBarV[skin(g).FrameBarIndex].picture()); }},
    // The close and minimise pictures.
    {"CloseBoxes", "ImgCloseWndw", "ImgXoutA", kBlue, [](TestApp& g) { return samePicture(g->form1().start.ImgCloseWndw, closeBox(g)); }},
    {"CloseBoxes", "ImgHideOptions", "ImgXoutA", kBlue, [](TestApp& g) { return samePicture(options(g).ImgHideOptions, closeBox(g)); }},
    {"MinimiseBox", "ImgCloseWndwMin", "ImgXminA", kBlue, [](TestApp& g) { return samePicture(frame(g).ImgCloseWndwMin, frame(g).ImgXminA.picture()); }},
    // The panel window's screens.
    {"PanelWindowScreens", "LblWinLosePlyr", "StatsTextColour", kBlue, [](TestApp& g) { return textsTake(g->form2().statistics.LblWinLosePlyr, 1, 12, skin(g).derived.StatsTextColour); }},
    {"PanelWindowScreens", "LblScorePlyr", "StatsTextColour", kBlue, [](TestApp& g) { return textsTake(g->form2().statistics.LblScorePlyr, 1, 12, skin(g).derived.StatsTextColour); }},
    {"PanelWindowScreens", "LblHHPlyr", "StatsTextColour", kBlue, [](TestApp& g) { return textsTake(g->form2().statistics.LblHHPlyr, 1, 12, skin(g).derived.StatsTextColour); }},
    {"PanelWindowScreens", "LblWinLosePC", "StatsTextColour", kBlue, [](TestApp& g) { return textsTake(g->form2().statistics.LblWinLosePC, 1, 12, skin(g).derived.StatsTextColour); }},
    {"PanelWindowScreens", "LblScorePC", "StatsTextColour", kBlue, [](TestApp& g) { return textsTake(g->form2().statistics.LblScorePC, 1, 12, skin(g).derived.StatsTextColour); }},
    {"PanelWindowScreens", "LblHHPC", "StatsTextColour", kBlue, [](TestApp& g) { return textsTake(g->form2().statistics.LblHHPC, 1, 12, skin(g).derived.StatsTextColour); }},
    {"PanelWindowScreens", "LblSkunksPC", "StatsTextColour", kBlue, [](TestApp& g) { return textTakes(g->form2().statistics.LblSkunksPC.foreColor(), skin(g).derived.StatsTextColour); }},
    {"PanelWindowScreens", "LblSkunksPCCnt", "StatsTextColour", kBlue, [](TestApp& g) { return textTakes(g->form2().statistics.LblSkunksPCCnt.foreColor(), skin(g).derived.StatsTextColour); }},
    {"PanelWindowScreens", "LblSkunksPlyr", "StatsTextColour", kBlue, [](TestApp& g) { return textTakes(g->form2().statistics.LblSkunksPlyr.foreColor(), skin(g).derived.StatsTextColour); }},
    {"PanelWindowScreens", "LblSkunksPlyrCnt", "StatsTextColour", kBlue, [](TestApp& g) { return textTakes(g->form2().statistics.LblSkunksPlyrCnt.foreColor(), skin(g).derived.StatsTextColour); }},
    {"PanelWindowScreens", "LblWinsTotalPC", "StatsTextColour", kBlue, [](TestApp& g) { return textTakes(g->form2().statistics.LblWinsTotalPC.foreColor(), skin(g).derived.StatsTextColour); }},
    {"PanelWindowScreens", "LblWinsTotalPCCnt", "StatsTextColour", kBlue, [](TestApp& g) { return textTakes(g->form2().statistics.LblWinsTotalPCCnt.foreColor(), skin(g).derived.StatsTextColour); }},
    {"PanelWindowScreens", "LblWinsTotalPlyr", "StatsTextColour", kBlue, [](TestApp& g) { return textTakes(g->form2().statistics.LblWinsTotalPlyr.foreColor(), skin(g).derived.StatsTextColour); }},
    {"PanelWindowScreens", "LblWinsTotalPlyrCnt", "StatsTextColour", kBlue, [](TestApp& g) { return textTakes(g->form2().statistics.LblWinsTotalPlyrCnt.foreColor(), skin(g).derived.StatsTextColour); }},
    {"PanelWindowScreens", "ScoreBoardTitle", "TitleColour", kBlue, [](TestApp& g) { return textTakes(g->form2().statistics.ScoreBoardTitle.foreColor(), skin(g).derived.TitleColour); }},
    {"PanelWindowScreens", "LblStatsPyr", "SkinPanelColour", kBlue, [](TestApp& g) { return textTakes(g->form2().statistics.LblStatsPyr.foreColor(), skin(g).SkinPanelColour); }},
    {"PanelWindowScreens", "LblMainHautes", "SkinPanelColour", kBlue, [](TestApp& g) { return textTakes(g->form2().statistics.LblMainHautes.foreColor(), skin(g).SkinPanelColour); }},
    {"PanelWindowScreens", "LblStatsPC", "SkinPanelColour", kBlue, [](TestApp& g) { return textTakes(g->form2().statistics.LblStatsPC.foreColor(), skin(g).SkinPanelColour); }},
    {"PanelWindowScreens", "ImgHideInstruct", "ImgXoutA", kBlue, [](TestApp& g) { return samePicture(g->form2().instructions.ImgHideInstruct, closeBox(g)); }},
    {"PanelWindowScreens", "ImgHideScores", "ImgXoutA", kBlue, [](TestApp& g) { return samePicture(g->form2().statistics.ImgHideScores, closeBox(g)); }},
    {"PanelWindowScreens", "ImgPickDone", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(g->form2().chooser.ImgPickDone, buttonPicture(g)); }},
    {"PanelWindowScreens", "ImgPickFile", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(g->form2().chooser.ImgPickFile, buttonPicture(g)); }},
    {"PanelWindowScreens", "LblChoixPuzPix", "TitleColour", kBlue, [](TestApp& g) { return textTakes(g->form2().chooser.LblChoixPuzPix.foreColor(), skin(g).derived.TitleColour); }},
    {"PanelWindowScreens", "LblPickDone", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(g->form2().chooser.LblPickDone.foreColor(), skin(g).SkinTextColour); }},
    {"PanelWindowScreens", "LblPickFile", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(g->form2().chooser.LblPickFile.foreColor(), skin(g).SkinTextColour); }},
    {"PanelWindowScreens", "ImgHidePuzz", "ImgXoutA", kBlue, [](TestApp& g) { return samePicture(g->form2().chooser.ImgHidePuzz, closeBox(g)); }},
    {"PanelWindowScreens", "LabelWidth", "StatsTextColour", kBlue, [](TestApp& g) { return textTakes(g->form2().chooser.LabelWidth.foreColor(), skin(g).derived.StatsTextColour); }},
    {"PanelWindowScreens", "LabelHeight", "StatsTextColour", kBlue, [](TestApp& g) { return textTakes(g->form2().chooser.LabelHeight.foreColor(), skin(g).derived.StatsTextColour); }},
    {"PanelWindowScreens", "LabelISize", "StatsTextColour", kBlue, [](TestApp& g) { return textTakes(g->form2().chooser.LabelISize.foreColor(), skin(g).derived.StatsTextColour); }},
    {"PanelWindowScreens", "LblBcksChx", "StatsTextColour", kBlue, [](TestApp& g) { return textsTake(g->form2().chooser.LblBcksChx, 0, 2, skin(g).derived.StatsTextColour); }},
    // The lobby window.
    {"LobbyWindow", "LblPickOpponent", "StatsTextColour", kBlue, [](TestApp& g) { return textsTake(lobby(g).LblPickOpponent, 1, 10, skin(g).derived.StatsTextColour); }},
    {"LobbyWindow", "LblGameType", "StatsTextColour", kBlue, [](TestApp& g) { return textsTake(lobby(g).LblGameType, 1, 10, skin(g).derived.StatsTextColour); }},
    {"LobbyWindow", "LblWinsLosses", "StatsTextColour", kBlue, [](TestApp& g) { return textsTake(lobby(g).LblWinsLosses, 1, 10, skin(g).derived.StatsTextColour); }},
    {"LobbyWindow", "LblPickOpponentHead", "SkinPanelColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).LblPickOpponent[0].foreColor(), skin(g).SkinPanelColour); }},
    {"LobbyWindow", "LblGameTypeHead", "SkinPanelColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).LblGameType[0].foreColor(), skin(g).SkinPanelColour); }},
    {"LobbyWindow", "LblWinsLossesHead", "SkinPanelColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).LblWinsLosses[0].foreColor(), skin(g).SkinPanelColour); }},
    {"LobbyWindow", "ImgGoOnline", "ImgBegin", kBlue, [](TestApp& g) { return samePicture(lobby(g).ImgGoOnline, options(g).ImgBegin.picture()); }},
    {"LobbyWindow", "LblGoOnline", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).LblGoOnline.foreColor(), skin(g).SkinTextColour); }},
    {"LobbyWindow", "TxtNamePlyr", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).TxtNamePlyr.foreColor(), skin(g).derived.AnnounceColour); }},
    {"LobbyWindow", "TxtGroupName", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).TxtGroupName.foreColor(), skin(g).derived.AnnounceColour); }},
    {"LobbyWindow", "TxtNamePlyrBack", "HighlightsPanelColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).TxtNamePlyr.backColor(), skin(g).derived.HighlightsPanelColour); }},
    {"LobbyWindow", "TxtGroupNameBack", "HighlightsPanelColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).TxtGroupName.backColor(), skin(g).derived.HighlightsPanelColour); }},
    {"LobbyWindow", "FrameRequestBack", "HighlightsPanelColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).FrameRequest.backColor(), skin(g).derived.HighlightsPanelColour); }},
    {"LobbyWindow", "LblNamePlyr", "StatsTextColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).LblNamePlyr.foreColor(), skin(g).derived.StatsTextColour); }},
    {"LobbyWindow", "LblGroupName", "StatsTextColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).LblGroupName.foreColor(), skin(g).derived.StatsTextColour); }},
    {"LobbyWindow", "LblRqstop", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).LblRqstop.foreColor(), skin(g).derived.AnnounceColour); }},
    {"LobbyWindow", "LblRqstmid", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).LblRqstmid.foreColor(), skin(g).derived.AnnounceColour); }},
    {"LobbyWindow", "LblRqstName", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).LblRqstName.foreColor(), skin(g).derived.AnnounceColour); }},
    {"LobbyWindow", "LblRqstType", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).LblRqstType.foreColor(), skin(g).derived.AnnounceColour); }},
    {"LobbyWindow", "LblRqstWins", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).LblRqstWins.foreColor(), skin(g).derived.AnnounceColour); }},
    {"LobbyWindow", "ShapeRequest", "AnnounceColour", kBlue, [](TestApp& g) { return sameColour(lobby(g).ShapeRequest.borderColor(), skin(g).derived.AnnounceColour); }},
    {"LobbyWindow", "ImgRequestYes", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(lobby(g).ImgRequestYes, buttonPicture(g)); }},
    {"LobbyWindow", "ImgRequestNo", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(lobby(g).ImgRequestNo, buttonPicture(g)); }},
    {"LobbyWindow", "ImgBeginNow", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(lobby(g).ImgBeginNow, buttonPicture(g)); }},
    {"LobbyWindow", "LblRequestYes", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).LblRequestYes.foreColor(), skin(g).SkinTextColour); }},
    {"LobbyWindow", "LblRequestNo", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).LblRequestNo.foreColor(), skin(g).SkinTextColour); }},
    {"LobbyWindow", "LblBeginNow", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).LblBeginNow.foreColor(), skin(g).SkinTextColour); }},
    {"LobbyWindow", "LblAnnulerGame", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).LblAnnulerGame.foreColor(), skin(g).SkinTextColour); }},
    {"LobbyWindow", "LblOrdiCont", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).LblOrdiCont.foreColor(), skin(g).SkinTextColour); }},
    {"LobbyWindow", "LblConfirmation", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).LblConfirmation.foreColor(), skin(g).derived.AnnounceColour); }},
    // The game window's frame and table buttons.
    {"GameWindowFrame", "LblMainOps", "TitleColour", kBlue, [](TestApp& g) { return textTakes(options(g).LblMainOps.foreColor(), skin(g).derived.TitleColour); }},
    {"GameWindowFrame", "LblPeriodTtl2", "TitleColour", kBlue, [](TestApp& g) { return textTakes(table(g).LblPeriodTtl2.foreColor(), skin(g).derived.TitleColour); }},
    {"GameWindowFrame", "LblinfoPts", "TitleColour", kBlue, [](TestApp& g) { return textTakes(frame(g).LblinfoPts.foreColor(), skin(g).derived.TitleColour); }},
    {"GameWindowFrame", "Lbl2PyrLimit", "TitleColour", kBlue, [](TestApp& g) { return textTakes(table(g).Lbl2PyrLimit.foreColor(), skin(g).derived.TitleColour); }},
    {"GameWindowFrame", "ImgCloseWndw2", "ImgXoutA", kBlue, [](TestApp& g) { return samePicture(frame(g).ImgCloseWndw2, closeBox(g)); }},
    {"GameWindowFrame", "ImgBottom2", "SkinBarPicture", kBlue, [](TestApp& g) { return samePicture(frame(g).ImgBottom2, barPicture(g)); }},
    {"GameWindowFrame", "ImgTop2", "SkinBarPicture", kBlue, [](TestApp& g) { return samePicture(frame(g).ImgTop2, barPicture(g)); }},
    {"GameWindowFrame", "ImgBoltLeft", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(frame(g).ImgBoltLeft, buttonPicture(g)); }},
    {"GameWindowFrame", "ImgBoltRight", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(frame(g).ImgBoltRight, buttonPicture(g)); }},
    {"GameWindowFrame", "ImgShuffleDeal", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(table(g).ImgShuffleDeal, buttonPicture(g)); }},
    {"GameWindowFrame", "ImgDiscard", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(table(g).ImgDiscard, buttonPicture(g)); }},
    {"GameWindowFrame", "ImgLeft2", "ImgLeft", kBlue, [](TestApp& g) { return samePicture(frame(g).ImgLeft2, g->form1().start.ImgLeft.picture()); }},
    {"GameWindowFrame", "ImgRight2", "ImgRight", kBlue, [](TestApp& g) { return samePicture(frame(g).ImgRight2, g->form1().start.ImgRight.picture()); }},
    {"GameWindowFrame", "ImgIcoTtl2", "ImgBoltLeft", kBlue, [](TestApp& g) { return samePicture(frame(g).ImgIcoTtl2, frame(g).ImgBoltLeft.picture()); }},
    {"GameWindowFrame", "LblShuffleDeal", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(table(g).LblShuffleDeal.foreColor(), skin(g).SkinTextColour); }},
    {"GameWindowFrame", "LblDiscard", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(table(g).LblDiscard.foreColor(), skin(g).SkinTextColour); }},
    {"GameWindowFrame", "LblPyrSayGo", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(table(g).LblPyrSayGo.foreColor(), skin(g).SkinTextColour); }},
    {"GameWindowFrame", "LblBrasser", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(table(g).LblBrasser.foreColor(), skin(g).SkinTextColour); }},
    {"GameWindowFrame", "ImgDiscard", "Place", kBlue, [](TestApp& g) { return placedAt(table(g).ImgDiscard, 3840, 960); }},
    {"GameWindowFrame", "LblDiscard", "Place", kBlue, [](TestApp& g) { return placedAt(table(g).LblDiscard, 3940, 990); }},
    {"GameWindowFrame", "LblPyrSayGo", "Place", kBlue, [](TestApp& g) { return placedAt(table(g).LblPyrSayGo, 3950, 1010); }},
    {"GameWindowFrame", "LblBrasser", "Place", kBlue, [](TestApp& g) { return placedAt(table(g).LblBrasser, 3950, 990); }},
    // The card backs while no game runs.
    {"CardBacks", "imgDeckBackPlayer", "imgCardBack", kBlue, [](TestApp& g) { return samePicture(table(g).imgDeckBackPlayer, cardBack(g)); }},
    {"CardBacks", "imgDeckBackPC", "imgCardBack", kBlue, [](TestApp& g) { return samePicture(table(g).imgDeckBackPC, cardBack(g)); }},
    {"CardBacks", "ImgCompBack", "imgCardBack", kBlue, [](TestApp& g) { return samePictures(table(g).ImgCompBack, 1, 6, cardBack(g)); }},
    {"CardBacks", "ImgHandCardPC", "imgCardBack", kBlue, [](TestApp& g) { return samePictures(table(g).ImgHandCardPC, 1, 4, cardBack(g)); }},
    {"CardBacks", "ImgHandCardPlyr", "imgCardBack", kBlue, [](TestApp& g) { return samePictures(table(g).ImgHandCardPlyr, 1, 4, cardBack(g)); }},
    {"CardBacks", "ImgCribPyr", "ImgCribPix", kBlue, [](TestApp& g) { return samePicture(table(g).ImgCribPyr, g->frmPeriod().bank.ImgCribPix[skin(g).CardBackIndex].picture()); }},
    {"CardBacks", "ImgCribPC", "ImgCribPix", kBlue, [](TestApp& g) { return samePicture(table(g).ImgCribPC, g->frmPeriod().bank.ImgCribPix[skin(g).CardBackIndex].picture()); }},
    // The play area's frame at the large layout.
    {"PlayAreaFrame", "PicturePobbin", "LargeLayout", kBlue, [](TestApp& g) { return pixels(table(g).PicturePobbin.width(), 1024); }},
    {"PlayAreaFrame", "ImgCloseWndwMin", "LargeLayout", kBlue, [](TestApp& g) { return pixels(frame(g).ImgCloseWndwMin.left(), 984); }},
    {"PlayAreaFrame", "ImgTop2", "LargeLayout", kBlue, [](TestApp& g) { return pixels(frame(g).ImgTop2.width(), 1024); }},
    {"PlayAreaFrame", "ImgCloseWndw2", "LargeLayout", kBlue, [](TestApp& g) { return pixels(frame(g).ImgCloseWndw2.left(), 1008); }},
    {"PlayAreaFrame", "LblPeriodTtl2", "LargeLayout", kBlue, [](TestApp& g) { return pixels(table(g).LblPeriodTtl2.width(), 888); }},
    {"PlayAreaFrame", "ImgBottom2", "LargeLayout", kBlue, [](TestApp& g) { return pixels(frame(g).ImgBottom2.top(), 748); }},
    {"PlayAreaFrame", "ImgBoltRight", "LargeLayout", kBlue, [](TestApp& g) { return pixels(frame(g).ImgBoltRight.left(), 1005); }},
    {"PlayAreaFrame", "Lblinfo2", "LargeLayout", kBlue, [](TestApp& g) { return pixels(table(g).Lblinfo2.top(), 752); }},
    {"PlayAreaFrame", "ImgLeft2", "LargeLayout", kBlue, [](TestApp& g) { return pixels(frame(g).ImgLeft2.height(), 728); }},
    {"PlayAreaFrame", "FrameBoxes", "LargeLayout", kBlue, [](TestApp& g) { return pixels(table(g).FrameBoxes.width(), 984); }},
    // The options panel, the board and the highlights.
    {"OptionsPanelBoardAndHighlights", "FrameCribOptions", "HighlightsPanelColour", kBlue, [](TestApp& g) { return sameColour(options(g).FrameCribOptions.backColor(), skin(g).derived.HighlightsPanelColour); }},
    {"OptionsPanelBoardAndHighlights", "FrameCribBoard", "HighlightsPanelColour", kBlue, [](TestApp& g) { return sameColour(table(g).FrameCribBoard.backColor(), skin(g).derived.HighlightsPanelColour); }},
    {"OptionsPanelBoardAndHighlights", "ShapeFramePC", "HighlightsPanelColour", kBlue, [](TestApp& g) { return sameColour(frame(g).ShapeFramePC.borderColor(), skin(g).derived.HighlightsPanelColour); }},
    {"OptionsPanelBoardAndHighlights", "ShapeFramePlyr", "HighlightsPanelColour", kBlue, [](TestApp& g) { return sameColour(frame(g).ShapeFramePlyr.borderColor(), skin(g).derived.HighlightsPanelColour); }},
    {"OptionsPanelBoardAndHighlights", "ShapeMarathonFill", "HighlightsPanelColour", kBlue, [](TestApp& g) { return textTakes(options(g).ShapeMarathon.fillColor(), skin(g).derived.HighlightsPanelColour); }},
    {"OptionsPanelBoardAndHighlights", "ShapeMarathonBorder", "AnnounceColour", kBlue, [](TestApp& g) { return sameColour(options(g).ShapeMarathon.borderColor(), skin(g).derived.AnnounceColour); }},
    {"OptionsPanelBoardAndHighlights", "LblAnnouncePts", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(table(g).LblAnnouncePts.foreColor(), skin(g).derived.AnnounceColour); }},
    {"OptionsPanelBoardAndHighlights", "Lbl15s", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(table(g).Lbl15s.foreColor(), skin(g).derived.AnnounceColour); }},
    {"OptionsPanelBoardAndHighlights", "LblPairs", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(table(g).LblPairs.foreColor(), skin(g).derived.AnnounceColour); }},
    {"OptionsPanelBoardAndHighlights", "LblRuns", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(table(g).LblRuns.foreColor(), skin(g).derived.AnnounceColour); }},
    {"OptionsPanelBoardAndHighlights", "LblFlush", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(table(g).LblFlush.foreColor(), skin(g).derived.AnnounceColour); }},
    {"OptionsPanelBoardAndHighlights", "LblJack", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(table(g).LblJack.foreColor(), skin(g).derived.AnnounceColour); }},
    {"OptionsPanelBoardAndHighlights", "Lbl15sCrib", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(table(g).Lbl15sCrib.foreColor(), skin(g).derived.AnnounceColour); }},
    {"OptionsPanelBoardAndHighlights", "LblPairsCrib", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(table(g).LblPairsCrib.foreColor(), skin(g).derived.AnnounceColour); }},
    {"OptionsPanelBoardAndHighlights", "LblRunsCrib", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(table(g).LblRunsCrib.foreColor(), skin(g).derived.AnnounceColour); }},
    {"OptionsPanelBoardAndHighlights", "LblFlushCrib", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(table(g).LblFlushCrib.foreColor(), skin(g).derived.AnnounceColour); }},
    {"OptionsPanelBoardAndHighlights", "LblJackCrib", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(table(g).LblJackCrib.foreColor(), skin(g).derived.AnnounceColour); }},
    {"OptionsPanelBoardAndHighlights", "LblMarathonXmsg", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(table(g).LblMarathonXmsg.foreColor(), skin(g).derived.AnnounceColour); }},
    {"OptionsPanelBoardAndHighlights", "ImgHideCribOptions", "ImgXoutA", kBlue, [](TestApp& g) { return samePicture(options(g).ImgHideCribOptions, closeBox(g)); }},
    {"OptionsPanelBoardAndHighlights", "ImgWebOpponent", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(options(g).ImgWebOpponent, buttonPicture(g)); }},
    {"OptionsPanelBoardAndHighlights", "LblWebOpponent", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(options(g).LblWebOpponent.foreColor(), skin(g).SkinTextColour); }},
    {"OptionsPanelBoardAndHighlights", "LblCribOptionsTtl", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(options(g).LblCribOptionsTtl.foreColor(), skin(g).derived.AnnounceColour); }},
    {"OptionsPanelBoardAndHighlights", "LblSkunkX", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(options(g).LblSkunkX.foreColor(), skin(g).derived.AnnounceColour); }},
    {"OptionsPanelBoardAndHighlights", "LblSkunk", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(options(g).LblSkunk.foreColor(), skin(g).derived.AnnounceColour); }},
    {"OptionsPanelBoardAndHighlights", "LblSkunkYN", "AnnounceColour", kBlue, [](TestApp& g) { return textsTake(options(g).LblSkunkYN, 0, 1, skin(g).derived.AnnounceColour); }},
    {"OptionsPanelBoardAndHighlights", "LblMarathon", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(options(g).LblMarathon.foreColor(), skin(g).derived.AnnounceColour); }},
    {"OptionsPanelBoardAndHighlights", "LblSpeedGameYN", "AnnounceColour", kBlue, [](TestApp& g) { return textsTake(options(g).LblSpeedGameYN, 0, 1, skin(g).derived.AnnounceColour); }},
    {"OptionsPanelBoardAndHighlights", "LblPaquets", "AnnounceColour", kBlue, [](TestApp& g) { return textsTake(options(g).LblPaquets, 0, 4, skin(g).derived.AnnounceColour); }},
    {"OptionsPanelBoardAndHighlights", "LblColorNumero", "AnnounceColour", kBlue, [](TestApp& g) { return textsTake(options(g).LblColorNumero, 1, 10, skin(g).derived.AnnounceColour); }},
    // The options menu: the two colours one way round or the other.
    {"OptionsMenu", "ShapeRightAndFrameOptions", "AnnounceAndHighlights", kBlue, [](TestApp& g) {
        // The menu's border and its back share two colours between them, and either may have
        // either one. Both are read first, because one alone can't tell which way round the menu
        // is.
        const forms::Colour border = options(g).ShapeRight.borderColor();
        const forms::Colour back = options(g).FrameOptions.backColor();
        const pictures::DerivedSkinColours& d = skin(g).derived;
        // The two comparisons are joined so that the colours have to change places together. A
        // border in AnnounceColour goes with a back in HighlightsPanelColour, or the reverse; a
        // border and a back that both show AnnounceColour would fail, unless the skin's two
        // colours were themselves equal.
        const bool oneWay = border == d.AnnounceColour && back == d.HighlightsPanelColour;
        const bool otherWay = border == d.HighlightsPanelColour && back == d.AnnounceColour;
        // The || is worked out before the ?:, so either arrangement gives success, and the message
        // goes only with the failure.
        return oneWay || otherWay ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "neither way round";
    }},
    // The updater's look, copied from the game window when it opens.
    {"Updater", "ImgRedPyer", "ImgIcoTtl2", kBlue, [](TestApp& g) { return samePicture(g->updater().ImgRedPyer, frame(g).ImgIcoTtl2.picture()); }},
    {"Updater", "ImgCloseWndw", "ImgXoutA", kBlue, [](TestApp& g) { return samePicture(g->updater().ImgCloseWndw, closeBox(g)); }},
    {"Updater", "ImgTop", "SkinBarPicture", kBlue, [](TestApp& g) { return samePicture(g->updater().ImgTop, barPicture(g)); }},
    {"Updater", "LblPeriodTtl", "TitleColour", kBlue, [](TestApp& g) { return textTakes(g->updater().LblPeriodTtl.foreColor(), skin(g).derived.TitleColour); }},
    {"Updater", "Line1", "HighlightsPanelColour", kBlue, [](TestApp& g) { return sameColour(g->updater().Line1.borderColor(), skin(g).derived.HighlightsPanelColour); }},
    {"Updater", "Line5", "HighlightsPanelColour", kBlue, [](TestApp& g) { return sameColour(g->updater().Line5.borderColor(), skin(g).derived.HighlightsPanelColour); }},
    {"Updater", "ImgUpdater", "ImgBegin", kBlue, [](TestApp& g) { return samePicture(g->updater().ImgUpdater, options(g).ImgBegin.picture()); }},
    {"Updater", "LblUpdater", "LblBeginColour", kBlue, [](TestApp& g) { return textTakes(g->updater().LblUpdater.foreColor(), options(g).LblBegin.foreColor()); }},
};
// clang-format on

class SkinReachTest : public ::testing::TestWithParam<ReachRow>
{
public:
    // One skinned game per colour set, shared by its rows; the games stay until the process ends.
    static TestApp& gameOf(ColourSet set)
    {
        // Looks for the game before building one. Setting up a SkinnedGame means playing through
        // the start, the skin change and several windows, far too much to repeat for each row.
        // Calling emplace straight away would build a new game every time, even where the map
        // already had one and the new one was thrown away.
        auto found = s_games.find(set);
        if (found == s_games.end()) {
            // emplace returns the place of the entry and whether it was added; only the place is
            // needed, since the search above has shown that the set is new. The unique_ptr lets
            // the map own the game without ever having to copy or move it.
            found = s_games.emplace(set, std::make_unique<SkinnedGame>(set)).first;
        }
        // The map stays the owner. The reference holds until TearDownTestSuite clears the map,
        // which GoogleTest does after the last test of the suite.
        return found->second->game();
    }

    // The games end with the suite, while Qt still runs.
    static void TearDownTestSuite() { s_games.clear(); }

private:
    // It is static because GoogleTest makes a new SkinReachTest object for every row; a plain
    // member would start out empty each time. The key is the colour set, so the table as it stands
    // leads to two games.
    static std::map<ColourSet, std::unique_ptr<SkinnedGame>> s_games;
};

// A static member that is not inline needs this one definition outside its class. The map starts
// empty, so no game is built before the first row asks for one, and a run filtered down to blue
// rows never builds the pink game.
std::map<ColourSet, std::unique_ptr<SkinnedGame>> SkinReachTest::s_games;

// Runs once for each row. Rows of one set share a game and may run in any order or on their own,
// so a check must only read: a click or a changed colour in one row would alter what the rows
// after it see.
TEST_P(SkinReachTest, ControlShowsItsSource)
{
    const ReachRow& row = GetParam();
    // The check's result goes to EXPECT_TRUE as it is, so the message it carries, such as the two
    // colours or the element's index, is printed with the failure.
    EXPECT_TRUE(row.check(gameOf(row.set)));
}

// Makes one test for each entry of kRows, so a new row in the table is all it takes to check
// another control.
INSTANTIATE_TEST_SUITE_P(
    GroupControlSource, SkinReachTest, ::testing::ValuesIn(kRows), [](const auto& info) {
        // The first part is made a std::string so that the + signs join text; two plain character
        // pointers can't be added. The row for ImgBoardColor, for example, ends in
        // MenusAndButtons_ImgBoardColor_SkinButtonPicture. GoogleTest stops the program if two
        // rows give the same name or if a name holds a character it doesn't allow.
        return std::string(info.param.group) + "_" + info.param.control + "_" + info.param.source;
    });

} // namespace
} // namespace corvandel::app
