// SPDX-License-Identifier: GPL-3.0-or-later
// The skin's reach: after a skin change from the options menu, with every window loaded, each
// control of the propagation groups shows its source (one row per group, control and source):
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
    explicit SkinnedGame(ColourSet set)
    {
        testing::reachTheGameWindow(m_game);
        windows::Form1Options& options = m_game->form1().options;
        EXPECT_TRUE(forms::click(options.LblMainOps));
        // The skin change draws the shell fan (two draws) and the star neon, then the set and its
        // picks: the first button, whose text colour is no plain white or black.
        for (const int faces : {3, 4, 6}) {
            m_game.random().pushRoll(1, faces);
        }
        for (int draw = 1; draw <= 36; ++draw) {
            if (pictures::colourSetOfDraw(draw) == set) {
                m_game.random().pushRoll(draw, 36);
                break;
            }
        }
        const pictures::SkinVariantPicks ranges = pictures::variantRanges(set);
        for (const int range : {ranges.BarVariant, ranges.ButtonVariant}) {
            m_game.random().pushRoll(1, range);
        }
        EXPECT_TRUE(forms::click(options.LblSetColor));
        EXPECT_EQ(m_game->skin().state().CurrentColourSet, set);
        EXPECT_EQ(m_game->skin().state().picks.ButtonVariant, 1);
        EXPECT_TRUE(forms::click(options.LblMainOps));
        EXPECT_TRUE(forms::click(options.LblHighScores));
        EXPECT_TRUE(forms::click(m_game->form2().statistics.ImgHideScores));
        EXPECT_TRUE(forms::click(options.LblMainOps));
        EXPECT_TRUE(forms::click(options.LblShowCribOptions));
        EXPECT_TRUE(forms::click(options.LblWebOpponent));
        EXPECT_TRUE(forms::click(m_game->formClient().lobby.ImgHideOpponents));
        EXPECT_TRUE(m_game->updates().Open([] {}));
    }

    TestApp& game() { return m_game; }

private:
    TestApp m_game {{.screen = {1024, 768}, .seed = 3}};
};

// What a row reads of the game, and its verdict.
using Check = ::testing::AssertionResult (*)(TestApp&);

struct ReachRow
{
    const char* group;
    const char* control;
    const char* source;
    ColourSet set;
    Check check;
};

void PrintTo(const ReachRow& row, std::ostream* out)
{
    *out << row.group << " " << row.control << " from " << row.source;
}

const pictures::SkinState& skin(TestApp& game)
{
    return game->skin().state();
}

windows::Form1Options& options(TestApp& game)
{
    return game->form1().options;
}

windows::Form1Table& table(TestApp& game)
{
    return game->form1().table;
}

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
    std::ostringstream out;
    forms::PrintTo(shown, &out);
    out << " is not ";
    forms::PrintTo(source, &out);
    return ::testing::AssertionFailure() << out.str();
}

// The text shows the source, or the colour that stands in for it where it would not read.
::testing::AssertionResult textTakes(forms::Colour shown, forms::Colour source)
{
    if (testing::showsOrStandsIn(shown, source)) {
        return ::testing::AssertionSuccess();
    }
    std::ostringstream out;
    forms::PrintTo(shown, &out);
    out << " neither is nor stands in for ";
    forms::PrintTo(source, &out);
    return ::testing::AssertionFailure() << out.str();
}

template <typename Text>
::testing::AssertionResult textsTake(
    forms::ControlArray<Text>& texts, int first, int last, forms::Colour source)
{
    for (int index = first; index <= last; ++index) {
        if (::testing::AssertionResult taken = textTakes(texts[index].foreColor(), source);
            !taken) {
            return taken << " (element " << index << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult samePicture(const forms::Image& image, const forms::PicturePtr& source)
{
    if (source == nullptr) {
        return ::testing::AssertionFailure() << "the source has no picture";
    }
    return image.picture() == source ? ::testing::AssertionSuccess()
                                     : ::testing::AssertionFailure() << "another picture";
}

::testing::AssertionResult samePictures(
    forms::ControlArray<forms::Image>& images, int first, int last, const forms::PicturePtr& source)
{
    for (int index = first; index <= last; ++index) {
        if (::testing::AssertionResult same = samePicture(images[index], source); !same) {
            return same << " (element " << index << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult placedAt(const forms::Control& control, int left, int top)
{
    if (control.left() == forms::Length(forms::Twips {left})
        && control.top() == forms::Length(forms::Twips {top})) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
        << "at " << control.left().twips().value << ", " << control.top().twips().value;
}

::testing::AssertionResult pixels(forms::Length length, int expected)
{
    return length.pixels().value == expected
        ? ::testing::AssertionSuccess()
        : ::testing::AssertionFailure() << length.pixels().value << " pixels";
}

const forms::PicturePtr& buttonPicture(TestApp& game)
{
    return skin(game).SkinButtonPicture;
}

const forms::PicturePtr& barPicture(TestApp& game)
{
    return game->form1().start.ImgBottom.picture();
}

const forms::PicturePtr& closeBox(TestApp& game)
{
    return frame(game).ImgXoutA.picture();
}

const forms::PicturePtr& cardBack(TestApp& game)
{
    return options(game).imgCardBack[skin(game).CardBackIndex].picture();
}

constexpr ColourSet kBlue = ColourSet::Blue;
constexpr ColourSet kPink = ColourSet::Pink;

// clang-format off
const std::vector<ReachRow> kRows {
    // P1, the main window's menus and buttons.
    {"P1", "ImgBoardColor", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(options(g).ImgBoardColor, buttonPicture(g)); }},
    {"P1", "ImgShowCribOptions", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(options(g).ImgShowCribOptions, buttonPicture(g)); }},
    {"P1", "ImgAboutPix", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(options(g).ImgAboutPix, buttonPicture(g)); }},
    {"P1", "ImgSetColor", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(options(g).ImgSetColor, buttonPicture(g)); }},
    {"P1", "ImgInstruct", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(options(g).ImgInstruct, buttonPicture(g)); }},
    {"P1", "ImgCancel", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(g->form1().quit.ImgCancel, buttonPicture(g)); }},
    {"P1", "ImgMusic", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(options(g).ImgMusic, buttonPicture(g)); }},
    {"P1", "ImgHighScores", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(options(g).ImgHighScores, buttonPicture(g)); }},
    {"P1", "ImgCancelGame", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(options(g).ImgCancelGame, buttonPicture(g)); }},
    {"P1", "LblBoardColor", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(options(g).LblBoardColor.foreColor(), skin(g).SkinTextColour); }},
    {"P1", "LblShowCribOptions", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(options(g).LblShowCribOptions.foreColor(), skin(g).SkinTextColour); }},
    {"P1", "LblAboutPix", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(options(g).LblAboutPix.foreColor(), skin(g).SkinTextColour); }},
    {"P1", "LblCancelGame", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(options(g).LblCancelGame.foreColor(), skin(g).SkinTextColour); }},
    {"P1", "LblSetColor", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(options(g).LblSetColor.foreColor(), skin(g).SkinTextColour); }},
    {"P1", "LblMusic", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(options(g).LblMusic.foreColor(), skin(g).SkinTextColour); }},
    {"P1", "LblBegin", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(options(g).LblBegin.foreColor(), skin(g).SkinTextColour); }},
    {"P1", "LblHighScores", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(options(g).LblHighScores.foreColor(), skin(g).SkinTextColour); }},
    {"P1", "LblCancel", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(g->form1().quit.LblCancel.foreColor(), skin(g).SkinTextColour); }},
    {"P1", "LblInstruct", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(options(g).LblInstruct.foreColor(), skin(g).SkinTextColour); }},
    {"P1", "LblNewGame", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(table(g).LblNewGame.foreColor(), skin(g).SkinTextColour); }},
    {"P1", "LblBegin", "SkinAccentColourOfPink", kPink, [](TestApp& g) { return textTakes(options(g).LblBegin.foreColor(), skin(g).SkinAccentColour); }},
    {"P1", "LblNewGame", "SkinAccentColourOfPink", kPink, [](TestApp& g) { return textTakes(table(g).LblNewGame.foreColor(), skin(g).SkinAccentColour); }},
    // P2, the start window's title bar.
    {"P2", "ImgTop", "SkinBarPicture", kBlue, [](TestApp& g) { return samePicture(g->form1().start.ImgTop, barPicture(g)); }},
    {"P2", "ImgIcoTtl", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(g->form1().start.ImgIcoTtl, buttonPicture(g)); }},
    // P3, the start window's corners and sides.
    {"P3", "ImgBolt1", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(g->form1().start.ImgBolt1, buttonPicture(g)); }},
    {"P3", "ImgBolt2", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(g->form1().start.ImgBolt2, buttonPicture(g)); }},
    {"P3", "ImgLeft", "ImgBarV", kBlue, [](TestApp& g) { return samePicture(g->form1().start.ImgLeft, g->form3().skin.ImgBarV[skin(g).FrameBarIndex].picture()); }},
    {"P3", "ImgRight", "ImgBarV", kBlue, [](TestApp& g) { return samePicture(g->form1().start.ImgRight, g->form3().skin.ImgBarV[skin(g).FrameBarIndex].picture()); }},
    // P4 and P5, the close and minimise pictures.
    {"P4", "ImgCloseWndw", "ImgXoutA", kBlue, [](TestApp& g) { return samePicture(g->form1().start.ImgCloseWndw, closeBox(g)); }},
    {"P4", "ImgHideOptions", "ImgXoutA", kBlue, [](TestApp& g) { return samePicture(options(g).ImgHideOptions, closeBox(g)); }},
    {"P5", "ImgCloseWndwMin", "ImgXminA", kBlue, [](TestApp& g) { return samePicture(frame(g).ImgCloseWndwMin, frame(g).ImgXminA.picture()); }},
    // P6, the panel window's screens.
    {"P6", "LblWinLosePlyr", "StatsTextColour", kBlue, [](TestApp& g) { return textsTake(g->form2().statistics.LblWinLosePlyr, 1, 12, skin(g).derived.StatsTextColour); }},
    {"P6", "LblScorePlyr", "StatsTextColour", kBlue, [](TestApp& g) { return textsTake(g->form2().statistics.LblScorePlyr, 1, 12, skin(g).derived.StatsTextColour); }},
    {"P6", "LblHHPlyr", "StatsTextColour", kBlue, [](TestApp& g) { return textsTake(g->form2().statistics.LblHHPlyr, 1, 12, skin(g).derived.StatsTextColour); }},
    {"P6", "LblWinLosePC", "StatsTextColour", kBlue, [](TestApp& g) { return textsTake(g->form2().statistics.LblWinLosePC, 1, 12, skin(g).derived.StatsTextColour); }},
    {"P6", "LblScorePC", "StatsTextColour", kBlue, [](TestApp& g) { return textsTake(g->form2().statistics.LblScorePC, 1, 12, skin(g).derived.StatsTextColour); }},
    {"P6", "LblHHPC", "StatsTextColour", kBlue, [](TestApp& g) { return textsTake(g->form2().statistics.LblHHPC, 1, 12, skin(g).derived.StatsTextColour); }},
    {"P6", "LblSkunksPC", "StatsTextColour", kBlue, [](TestApp& g) { return textTakes(g->form2().statistics.LblSkunksPC.foreColor(), skin(g).derived.StatsTextColour); }},
    {"P6", "LblSkunksPCCnt", "StatsTextColour", kBlue, [](TestApp& g) { return textTakes(g->form2().statistics.LblSkunksPCCnt.foreColor(), skin(g).derived.StatsTextColour); }},
    {"P6", "LblSkunksPlyr", "StatsTextColour", kBlue, [](TestApp& g) { return textTakes(g->form2().statistics.LblSkunksPlyr.foreColor(), skin(g).derived.StatsTextColour); }},
    {"P6", "LblSkunksPlyrCnt", "StatsTextColour", kBlue, [](TestApp& g) { return textTakes(g->form2().statistics.LblSkunksPlyrCnt.foreColor(), skin(g).derived.StatsTextColour); }},
    {"P6", "LblWinsTotalPC", "StatsTextColour", kBlue, [](TestApp& g) { return textTakes(g->form2().statistics.LblWinsTotalPC.foreColor(), skin(g).derived.StatsTextColour); }},
    {"P6", "LblWinsTotalPCCnt", "StatsTextColour", kBlue, [](TestApp& g) { return textTakes(g->form2().statistics.LblWinsTotalPCCnt.foreColor(), skin(g).derived.StatsTextColour); }},
    {"P6", "LblWinsTotalPlyr", "StatsTextColour", kBlue, [](TestApp& g) { return textTakes(g->form2().statistics.LblWinsTotalPlyr.foreColor(), skin(g).derived.StatsTextColour); }},
    {"P6", "LblWinsTotalPlyrCnt", "StatsTextColour", kBlue, [](TestApp& g) { return textTakes(g->form2().statistics.LblWinsTotalPlyrCnt.foreColor(), skin(g).derived.StatsTextColour); }},
    {"P6", "ScoreBoardTitle", "TitleColour", kBlue, [](TestApp& g) { return textTakes(g->form2().statistics.ScoreBoardTitle.foreColor(), skin(g).derived.TitleColour); }},
    {"P6", "LblStatsPyr", "SkinPanelColour", kBlue, [](TestApp& g) { return textTakes(g->form2().statistics.LblStatsPyr.foreColor(), skin(g).SkinPanelColour); }},
    {"P6", "LblMainHautes", "SkinPanelColour", kBlue, [](TestApp& g) { return textTakes(g->form2().statistics.LblMainHautes.foreColor(), skin(g).SkinPanelColour); }},
    {"P6", "LblStatsPC", "SkinPanelColour", kBlue, [](TestApp& g) { return textTakes(g->form2().statistics.LblStatsPC.foreColor(), skin(g).SkinPanelColour); }},
    {"P6", "ImgHideInstruct", "ImgXoutA", kBlue, [](TestApp& g) { return samePicture(g->form2().instructions.ImgHideInstruct, closeBox(g)); }},
    {"P6", "ImgHideScores", "ImgXoutA", kBlue, [](TestApp& g) { return samePicture(g->form2().statistics.ImgHideScores, closeBox(g)); }},
    {"P6", "ImgPickDone", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(g->form2().chooser.ImgPickDone, buttonPicture(g)); }},
    {"P6", "ImgPickFile", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(g->form2().chooser.ImgPickFile, buttonPicture(g)); }},
    {"P6", "LblChoixPuzPix", "TitleColour", kBlue, [](TestApp& g) { return textTakes(g->form2().chooser.LblChoixPuzPix.foreColor(), skin(g).derived.TitleColour); }},
    {"P6", "LblPickDone", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(g->form2().chooser.LblPickDone.foreColor(), skin(g).SkinTextColour); }},
    {"P6", "LblPickFile", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(g->form2().chooser.LblPickFile.foreColor(), skin(g).SkinTextColour); }},
    {"P6", "ImgHidePuzz", "ImgXoutA", kBlue, [](TestApp& g) { return samePicture(g->form2().chooser.ImgHidePuzz, closeBox(g)); }},
    {"P6", "LabelWidth", "StatsTextColour", kBlue, [](TestApp& g) { return textTakes(g->form2().chooser.LabelWidth.foreColor(), skin(g).derived.StatsTextColour); }},
    {"P6", "LabelHeight", "StatsTextColour", kBlue, [](TestApp& g) { return textTakes(g->form2().chooser.LabelHeight.foreColor(), skin(g).derived.StatsTextColour); }},
    {"P6", "LabelISize", "StatsTextColour", kBlue, [](TestApp& g) { return textTakes(g->form2().chooser.LabelISize.foreColor(), skin(g).derived.StatsTextColour); }},
    {"P6", "LblBcksChx", "StatsTextColour", kBlue, [](TestApp& g) { return textsTake(g->form2().chooser.LblBcksChx, 0, 2, skin(g).derived.StatsTextColour); }},
    // P7, the lobby window.
    {"P7", "LblPickOpponent", "StatsTextColour", kBlue, [](TestApp& g) { return textsTake(lobby(g).LblPickOpponent, 1, 10, skin(g).derived.StatsTextColour); }},
    {"P7", "LblGameType", "StatsTextColour", kBlue, [](TestApp& g) { return textsTake(lobby(g).LblGameType, 1, 10, skin(g).derived.StatsTextColour); }},
    {"P7", "LblWinsLosses", "StatsTextColour", kBlue, [](TestApp& g) { return textsTake(lobby(g).LblWinsLosses, 1, 10, skin(g).derived.StatsTextColour); }},
    {"P7", "LblPickOpponentHead", "SkinPanelColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).LblPickOpponent[0].foreColor(), skin(g).SkinPanelColour); }},
    {"P7", "LblGameTypeHead", "SkinPanelColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).LblGameType[0].foreColor(), skin(g).SkinPanelColour); }},
    {"P7", "LblWinsLossesHead", "SkinPanelColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).LblWinsLosses[0].foreColor(), skin(g).SkinPanelColour); }},
    {"P7", "ImgGoOnline", "ImgBegin", kBlue, [](TestApp& g) { return samePicture(lobby(g).ImgGoOnline, options(g).ImgBegin.picture()); }},
    {"P7", "LblGoOnline", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).LblGoOnline.foreColor(), skin(g).SkinTextColour); }},
    {"P7", "TxtNamePlyr", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).TxtNamePlyr.foreColor(), skin(g).derived.AnnounceColour); }},
    {"P7", "TxtGroupName", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).TxtGroupName.foreColor(), skin(g).derived.AnnounceColour); }},
    {"P7", "TxtNamePlyrBack", "HighlightsPanelColour", kBlue, [](TestApp& g) { return sameColour(lobby(g).TxtNamePlyr.backColor(), skin(g).derived.HighlightsPanelColour); }},
    {"P7", "TxtGroupNameBack", "HighlightsPanelColour", kBlue, [](TestApp& g) { return sameColour(lobby(g).TxtGroupName.backColor(), skin(g).derived.HighlightsPanelColour); }},
    {"P7", "FrameRequestBack", "HighlightsPanelColour", kBlue, [](TestApp& g) { return sameColour(lobby(g).FrameRequest.backColor(), skin(g).derived.HighlightsPanelColour); }},
    {"P7", "LblNamePlyr", "StatsTextColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).LblNamePlyr.foreColor(), skin(g).derived.StatsTextColour); }},
    {"P7", "LblGroupName", "StatsTextColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).LblGroupName.foreColor(), skin(g).derived.StatsTextColour); }},
    {"P7", "LblRqstop", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).LblRqstop.foreColor(), skin(g).derived.AnnounceColour); }},
    {"P7", "LblRqstmid", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).LblRqstmid.foreColor(), skin(g).derived.AnnounceColour); }},
    {"P7", "LblRqstName", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).LblRqstName.foreColor(), skin(g).derived.AnnounceColour); }},
    {"P7", "LblRqstType", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).LblRqstType.foreColor(), skin(g).derived.AnnounceColour); }},
    {"P7", "LblRqstWins", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).LblRqstWins.foreColor(), skin(g).derived.AnnounceColour); }},
    {"P7", "ShapeRequest", "AnnounceColour", kBlue, [](TestApp& g) { return sameColour(lobby(g).ShapeRequest.borderColor(), skin(g).derived.AnnounceColour); }},
    {"P7", "ImgRequestYes", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(lobby(g).ImgRequestYes, buttonPicture(g)); }},
    {"P7", "ImgRequestNo", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(lobby(g).ImgRequestNo, buttonPicture(g)); }},
    {"P7", "ImgBeginNow", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(lobby(g).ImgBeginNow, buttonPicture(g)); }},
    {"P7", "LblRequestYes", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).LblRequestYes.foreColor(), skin(g).SkinTextColour); }},
    {"P7", "LblRequestNo", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).LblRequestNo.foreColor(), skin(g).SkinTextColour); }},
    {"P7", "LblBeginNow", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).LblBeginNow.foreColor(), skin(g).SkinTextColour); }},
    {"P7", "LblAnnulerGame", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).LblAnnulerGame.foreColor(), skin(g).SkinTextColour); }},
    {"P7", "LblOrdiCont", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).LblOrdiCont.foreColor(), skin(g).SkinTextColour); }},
    {"P7", "LblConfirmation", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(lobby(g).LblConfirmation.foreColor(), skin(g).derived.AnnounceColour); }},
    // P8, the game window's frame and table buttons.
    {"P8", "LblMainOps", "TitleColour", kBlue, [](TestApp& g) { return textTakes(options(g).LblMainOps.foreColor(), skin(g).derived.TitleColour); }},
    {"P8", "LblPeriodTtl2", "TitleColour", kBlue, [](TestApp& g) { return textTakes(table(g).LblPeriodTtl2.foreColor(), skin(g).derived.TitleColour); }},
    {"P8", "LblinfoPts", "TitleColour", kBlue, [](TestApp& g) { return textTakes(frame(g).LblinfoPts.foreColor(), skin(g).derived.TitleColour); }},
    {"P8", "Lbl2PyrLimit", "TitleColour", kBlue, [](TestApp& g) { return textTakes(table(g).Lbl2PyrLimit.foreColor(), skin(g).derived.TitleColour); }},
    {"P8", "ImgCloseWndw2", "ImgXoutA", kBlue, [](TestApp& g) { return samePicture(frame(g).ImgCloseWndw2, closeBox(g)); }},
    {"P8", "ImgBottom2", "SkinBarPicture", kBlue, [](TestApp& g) { return samePicture(frame(g).ImgBottom2, barPicture(g)); }},
    {"P8", "ImgTop2", "SkinBarPicture", kBlue, [](TestApp& g) { return samePicture(frame(g).ImgTop2, barPicture(g)); }},
    {"P8", "ImgBoltLeft", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(frame(g).ImgBoltLeft, buttonPicture(g)); }},
    {"P8", "ImgBoltRight", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(frame(g).ImgBoltRight, buttonPicture(g)); }},
    {"P8", "ImgShuffleDeal", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(table(g).ImgShuffleDeal, buttonPicture(g)); }},
    {"P8", "ImgDiscard", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(table(g).ImgDiscard, buttonPicture(g)); }},
    {"P8", "ImgLeft2", "ImgLeft", kBlue, [](TestApp& g) { return samePicture(frame(g).ImgLeft2, g->form1().start.ImgLeft.picture()); }},
    {"P8", "ImgRight2", "ImgRight", kBlue, [](TestApp& g) { return samePicture(frame(g).ImgRight2, g->form1().start.ImgRight.picture()); }},
    {"P8", "ImgIcoTtl2", "ImgBoltLeft", kBlue, [](TestApp& g) { return samePicture(frame(g).ImgIcoTtl2, frame(g).ImgBoltLeft.picture()); }},
    {"P8", "LblShuffleDeal", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(table(g).LblShuffleDeal.foreColor(), skin(g).SkinTextColour); }},
    {"P8", "LblDiscard", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(table(g).LblDiscard.foreColor(), skin(g).SkinTextColour); }},
    {"P8", "LblPyrSayGo", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(table(g).LblPyrSayGo.foreColor(), skin(g).SkinTextColour); }},
    {"P8", "LblBrasser", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(table(g).LblBrasser.foreColor(), skin(g).SkinTextColour); }},
    {"P8", "ImgDiscard", "Place", kBlue, [](TestApp& g) { return placedAt(table(g).ImgDiscard, 3840, 960); }},
    {"P8", "LblDiscard", "Place", kBlue, [](TestApp& g) { return placedAt(table(g).LblDiscard, 3940, 990); }},
    {"P8", "LblPyrSayGo", "Place", kBlue, [](TestApp& g) { return placedAt(table(g).LblPyrSayGo, 3950, 1010); }},
    {"P8", "LblBrasser", "Place", kBlue, [](TestApp& g) { return placedAt(table(g).LblBrasser, 3950, 990); }},
    // P9, the card backs while no game runs.
    {"P9", "imgDeckBackPlayer", "imgCardBack", kBlue, [](TestApp& g) { return samePicture(table(g).imgDeckBackPlayer, cardBack(g)); }},
    {"P9", "imgDeckBackPC", "imgCardBack", kBlue, [](TestApp& g) { return samePicture(table(g).imgDeckBackPC, cardBack(g)); }},
    {"P9", "ImgCompBack", "imgCardBack", kBlue, [](TestApp& g) { return samePictures(table(g).ImgCompBack, 1, 6, cardBack(g)); }},
    {"P9", "ImgHandCardPC", "imgCardBack", kBlue, [](TestApp& g) { return samePictures(table(g).ImgHandCardPC, 1, 4, cardBack(g)); }},
    {"P9", "ImgHandCardPlyr", "imgCardBack", kBlue, [](TestApp& g) { return samePictures(table(g).ImgHandCardPlyr, 1, 4, cardBack(g)); }},
    {"P9", "ImgCribPyr", "ImgCribPix", kBlue, [](TestApp& g) { return samePicture(table(g).ImgCribPyr, g->frmPeriod().bank.ImgCribPix[skin(g).CardBackIndex].picture()); }},
    {"P9", "ImgCribPC", "ImgCribPix", kBlue, [](TestApp& g) { return samePicture(table(g).ImgCribPC, g->frmPeriod().bank.ImgCribPix[skin(g).CardBackIndex].picture()); }},
    // P10, the play area's frame at the large layout.
    {"P10", "PicturePobbin", "LargeLayout", kBlue, [](TestApp& g) { return pixels(table(g).PicturePobbin.width(), 1024); }},
    {"P10", "ImgCloseWndwMin", "LargeLayout", kBlue, [](TestApp& g) { return pixels(frame(g).ImgCloseWndwMin.left(), 984); }},
    {"P10", "ImgTop2", "LargeLayout", kBlue, [](TestApp& g) { return pixels(frame(g).ImgTop2.width(), 1024); }},
    {"P10", "ImgCloseWndw2", "LargeLayout", kBlue, [](TestApp& g) { return pixels(frame(g).ImgCloseWndw2.left(), 1008); }},
    {"P10", "LblPeriodTtl2", "LargeLayout", kBlue, [](TestApp& g) { return pixels(table(g).LblPeriodTtl2.width(), 888); }},
    {"P10", "ImgBottom2", "LargeLayout", kBlue, [](TestApp& g) { return pixels(frame(g).ImgBottom2.top(), 748); }},
    {"P10", "ImgBoltRight", "LargeLayout", kBlue, [](TestApp& g) { return pixels(frame(g).ImgBoltRight.left(), 1005); }},
    {"P10", "Lblinfo2", "LargeLayout", kBlue, [](TestApp& g) { return pixels(table(g).Lblinfo2.top(), 752); }},
    {"P10", "ImgLeft2", "LargeLayout", kBlue, [](TestApp& g) { return pixels(frame(g).ImgLeft2.height(), 728); }},
    {"P10", "FrameBoxes", "LargeLayout", kBlue, [](TestApp& g) { return pixels(table(g).FrameBoxes.width(), 984); }},
    // P11, the options panel, the board and the highlights.
    {"P11", "FrameCribOptions", "HighlightsPanelColour", kBlue, [](TestApp& g) { return sameColour(options(g).FrameCribOptions.backColor(), skin(g).derived.HighlightsPanelColour); }},
    {"P11", "FrameCribBoard", "HighlightsPanelColour", kBlue, [](TestApp& g) { return sameColour(table(g).FrameCribBoard.backColor(), skin(g).derived.HighlightsPanelColour); }},
    {"P11", "ShapeFramePC", "HighlightsPanelColour", kBlue, [](TestApp& g) { return sameColour(frame(g).ShapeFramePC.borderColor(), skin(g).derived.HighlightsPanelColour); }},
    {"P11", "ShapeFramePlyr", "HighlightsPanelColour", kBlue, [](TestApp& g) { return sameColour(frame(g).ShapeFramePlyr.borderColor(), skin(g).derived.HighlightsPanelColour); }},
    {"P11", "ShapeMarathonFill", "HighlightsPanelColour", kBlue, [](TestApp& g) { return textTakes(options(g).ShapeMarathon.fillColor(), skin(g).derived.HighlightsPanelColour); }},
    {"P11", "ShapeMarathonBorder", "AnnounceColour", kBlue, [](TestApp& g) { return sameColour(options(g).ShapeMarathon.borderColor(), skin(g).derived.AnnounceColour); }},
    {"P11", "LblAnnouncePts", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(table(g).LblAnnouncePts.foreColor(), skin(g).derived.AnnounceColour); }},
    {"P11", "Lbl15s", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(table(g).Lbl15s.foreColor(), skin(g).derived.AnnounceColour); }},
    {"P11", "LblPairs", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(table(g).LblPairs.foreColor(), skin(g).derived.AnnounceColour); }},
    {"P11", "LblRuns", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(table(g).LblRuns.foreColor(), skin(g).derived.AnnounceColour); }},
    {"P11", "LblFlush", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(table(g).LblFlush.foreColor(), skin(g).derived.AnnounceColour); }},
    {"P11", "LblJack", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(table(g).LblJack.foreColor(), skin(g).derived.AnnounceColour); }},
    {"P11", "Lbl15sCrib", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(table(g).Lbl15sCrib.foreColor(), skin(g).derived.AnnounceColour); }},
    {"P11", "LblPairsCrib", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(table(g).LblPairsCrib.foreColor(), skin(g).derived.AnnounceColour); }},
    {"P11", "LblRunsCrib", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(table(g).LblRunsCrib.foreColor(), skin(g).derived.AnnounceColour); }},
    {"P11", "LblFlushCrib", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(table(g).LblFlushCrib.foreColor(), skin(g).derived.AnnounceColour); }},
    {"P11", "LblJackCrib", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(table(g).LblJackCrib.foreColor(), skin(g).derived.AnnounceColour); }},
    {"P11", "LblMarathonXmsg", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(table(g).LblMarathonXmsg.foreColor(), skin(g).derived.AnnounceColour); }},
    {"P11", "ImgHideCribOptions", "ImgXoutA", kBlue, [](TestApp& g) { return samePicture(options(g).ImgHideCribOptions, closeBox(g)); }},
    {"P11", "ImgWebOpponent", "SkinButtonPicture", kBlue, [](TestApp& g) { return samePicture(options(g).ImgWebOpponent, buttonPicture(g)); }},
    {"P11", "LblWebOpponent", "SkinTextColour", kBlue, [](TestApp& g) { return textTakes(options(g).LblWebOpponent.foreColor(), skin(g).SkinTextColour); }},
    {"P11", "LblCribOptionsTtl", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(options(g).LblCribOptionsTtl.foreColor(), skin(g).derived.AnnounceColour); }},
    {"P11", "LblSkunkX", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(options(g).LblSkunkX.foreColor(), skin(g).derived.AnnounceColour); }},
    {"P11", "LblSkunk", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(options(g).LblSkunk.foreColor(), skin(g).derived.AnnounceColour); }},
    {"P11", "LblSkunkYN", "AnnounceColour", kBlue, [](TestApp& g) { return textsTake(options(g).LblSkunkYN, 0, 1, skin(g).derived.AnnounceColour); }},
    {"P11", "LblMarathon", "AnnounceColour", kBlue, [](TestApp& g) { return textTakes(options(g).LblMarathon.foreColor(), skin(g).derived.AnnounceColour); }},
    {"P11", "LblSpeedGameYN", "AnnounceColour", kBlue, [](TestApp& g) { return textsTake(options(g).LblSpeedGameYN, 0, 1, skin(g).derived.AnnounceColour); }},
    {"P11", "LblPaquets", "AnnounceColour", kBlue, [](TestApp& g) { return textsTake(options(g).LblPaquets, 0, 4, skin(g).derived.AnnounceColour); }},
    {"P11", "LblColorNumero", "AnnounceColour", kBlue, [](TestApp& g) { return textsTake(options(g).LblColorNumero, 1, 10, skin(g).derived.AnnounceColour); }},
    // P12, the options menu: the two colours one way round or the other.
    {"P12", "ShapeRightAndFrameOptions", "AnnounceAndHighlights", kBlue, [](TestApp& g) {
        const forms::Colour border = options(g).ShapeRight.borderColor();
        const forms::Colour back = options(g).FrameOptions.backColor();
        const pictures::DerivedSkinColours& d = skin(g).derived;
        const bool oneWay = border == d.AnnounceColour && back == d.HighlightsPanelColour;
        const bool otherWay = border == d.HighlightsPanelColour && back == d.AnnounceColour;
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
        auto found = s_games.find(set);
        if (found == s_games.end()) {
            found = s_games.emplace(set, std::make_unique<SkinnedGame>(set)).first;
        }
        return found->second->game();
    }

    // The games end with the suite, while Qt still runs.
    static void TearDownTestSuite() { s_games.clear(); }

private:
    static std::map<ColourSet, std::unique_ptr<SkinnedGame>> s_games;
};

std::map<ColourSet, std::unique_ptr<SkinnedGame>> SkinReachTest::s_games;

TEST_P(SkinReachTest, ControlShowsItsSource)
{
    const ReachRow& row = GetParam();
    EXPECT_TRUE(row.check(gameOf(row.set)));
}

INSTANTIATE_TEST_SUITE_P(
    GroupControlSource, SkinReachTest, ::testing::ValuesIn(kRows), [](const auto& info) {
        return std::string(info.param.group) + "_" + info.param.control + "_" + info.param.source;
    });

} // namespace
} // namespace corvandel::app
