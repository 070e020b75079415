// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/testing/ContrastGallery.h"

#include "app/App.h"
#include "app/testing/StartupSkinScript.h"
#include "app/testing/TablePlay.h"
#include "app/testing/WindowReads.h"
#include "engine/StatisticsFile.h"
#include "forms/Container.h"
#include "forms/Frame.h"
#include "forms/Input.h"
#include "forms/Window.h"
#include "pictures/ColourSetTables.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace corvandel::testing {
namespace {

using namespace std::chrono_literals;
using pictures::ColourSet;

// The splash in each of its seventeen colour variants as it shows while the game loads: as first
// drawn, with the captions of the stored language, and in the start-up skin's colours until it
// hides. The variants take the set's buttons in turn, and the two screen sizes and languages.
void readSplashes(std::vector<TextReading>& readings, ColourSet set)
{
    const pictures::SkinVariantPicks ranges = pictures::variantRanges(set);
    for (int variant = 1; variant <= 17; ++variant) {
        pictures::SkinVariantPicks picks;
        picks.BarVariant = 1;
        // Wraps round the set's buttons, counting from 1: with five buttons, splash 5 takes button
        // 5, splash 6 takes button 1 and splash 7 takes button 2.
        picks.ButtonVariant = (variant - 1) % ranges.ButtonVariant + 1;
        picks.TubeVariant = 1;
        picks.VelourVariant = 1;
        // Odd variants run on the large screen in English, even ones on the small screen in
        // French, so size and language change together.
        const bool large = variant % 2 == 1;
        TestApp game(
            {.screen = large ? platform::ScreenSize {1024, 768} : platform::ScreenSize {800, 600},
                .seed = static_cast<std::uint64_t>(variant)});
        TextReader reader(readings,
            std::string(pictures::colourSetWord(set)) + " splash " + std::to_string(variant)
                + " button " + std::to_string(picks.ButtonVariant)
                + (large ? " at 1024x768 in English" : " at 800x600 in French"));
        engine::StatisticsRecord record;
        record.languageCode = engine::StatisticsRecord::languageCodeFor(!large);
        // A failure here leaves the whole function, and the variants still to come are not read.
        ASSERT_TRUE(engine::writeStatisticsFile(game.dataFolder(), record));
        // The roll has to be queued before start(), which draws the splash's colour variant out of
        // 17.
        game.random().pushRoll(variant, 17);
        game->start();
        forms::Frame& splash = game->form2().about.FrameAbout;
        reader.read("as drawn", "Splash", splash);
        game.advance(kBeforeStartupSkin);
        // Shows that the stored language has reached the splash, so that the next reading really
        // is of the translated captions.
        EXPECT_EQ(game->form2().about.LabelGetVer.caption(),
            large ? "Verify Recent Version" : "Voir Version Récente");
        reader.read("in its language", "Splash", splash);
        // The picks are scripted while the clock still stands before the start-up skin's draw;
        // queued after it, they would come too late for the splash.
        scriptStartupSkin(game, set, picks);
        game.advance(kSplashLastShown - kBeforeStartupSkin);
        EXPECT_EQ(game->skin().state().picks.ButtonVariant, picks.ButtonVariant);
        // A hidden splash has nothing to read. The failure is recorded without leaving the
        // function, so the other variants still get their turn.
        if (!splash.shown()) {
            ADD_FAILURE() << "the splash hid before the start-up skin's colours could be read";
            continue;
        }
        reader.read("in the start-up skin", "Splash", splash);
    }
}

// The winner's word where the game's end shows it on the board in use.
void readWinner(TextReader& reader, TestApp& game, const std::string& state)
{
    // The word is placed by hand because no game is played to its end here. The place depends on
    // the board: styles up to 6 share one, 7 and 8 another, and the higher ones a third.
    forms::Label& winner = game->form1().table.LblWinner;
    const int board = game->shell().BoardStyle;
    if (board <= 6) {
        winner.move(forms::Twips {740}, forms::Twips {1020});
    } else if (board <= 8) {
        winner.move(forms::Twips {740}, forms::Twips {20});
    } else {
        winner.move(forms::Twips {620}, forms::Twips {840});
    }
    winner.setCaption("Winner");
    whileShown({&winner}, [&] { reader.read(state, "Game", {&winner}); });
}

// The game window's texts that show only at some moment of a game, each on its own.
void readMomentaryTexts(TextReader& reader, TestApp& game)
{
    windows::Form1Table& table = game->form1().table;
    const std::string state = "a moment of the game";
    // The same controls are shown and read, so a label listed with its picture is measured over
    // that picture. ImgDiscard is the ground of three different labels and is therefore listed
    // with each.
    const auto readOne = [&](std::initializer_list<forms::Control*> controls) {
        whileShown(controls, [&] { reader.read(state, "Game", controls); });
    };
    readOne({&table.ImgShuffleDeal, &table.LblShuffleDeal});
    readOne({&table.ImgDiscard, &table.LblDiscard});
    readOne({&table.ImgDiscard, &table.LblBrasser});
    readOne({&table.ImgDiscard, &table.LblPyrSayGo});
    readOne({&table.ImgNewGame, &table.LblNewGame});
    readWinner(reader, game, state);
    // The label gets a sample text of its own, as no timed turn is running to fill it.
    table.Lbl2PyrLimit.setCaption("Time to Play = 30");
    readOne({&table.Lbl2PyrLimit});
}

// Goes through the boards by clicking their pictures in the options, as a player would. The click
// comes before readWinner, which places its word by the board then in use. Board 12 is the last
// one chosen when this returns.
void readEveryBoard(TextReader& reader, TestApp& game)
{
    windows::Form1& form1 = game->form1();
    for (int board = 1; board <= 12; ++board) {
        ASSERT_TRUE(forms::click(form1.options.ImgBoardsPix[board]));
        const std::string state = "board " + std::to_string(board);
        reader.read(state, "Game", form1.table.FrameCribBoard);
        readWinner(reader, game, state);
    }
}

// The chooser's automatic button with the options-panel style drawn `styleDraw` (1..6): a tube
// table, so that the draws before the style's are known.
void readPanelStyle(TextReader& reader, TestApp& game, int styleDraw)
{
    windows::Form1& form1 = game->form1();
    windows::Form2Chooser& chooser = game->form2().chooser;
    chooseFromTheMenu(game, form1.options.LblBoardColor);
    // Queued rolls answer the draws in order, each with its range, and the style's comes last. A
    // draw added to or taken from the automatic button's sequence would put this script out of
    // step, which the check of the style's name below would reveal.
    game.random().pushRoll(1, 22);
    game.random().pushRoll(3, 12);
    game.random().pushRoll(1, 4);
    game.random().pushRoll(styleDraw, 6);
    ASSERT_TRUE(forms::click(chooser.LblPickDone));
    ASSERT_TRUE(forms::click(chooser.ImgHidePuzz));
    const std::string style = game->skin().state().OptionsPanelStyle;
    // Two draws lead to each style: 1 and 2 give Style-1, 3 and 4 give Style-2, 5 and 6 give
    // Style-3. The caller's 1, 3 and 5 therefore cover all three.
    EXPECT_EQ(style, "Style-" + std::to_string((styleDraw + 1) / 2));
    openCribOptions(game);
    reader.read(style, "Game", form1.table.FrameGameHilites);
    reader.read(style, "Game", form1.options.FrameCribOptions);
}

// One second is let pass so that the countdown is under way when it is read. It is then cancelled,
// because the same launch has more windows to read.
void readQuitCountdown(TextReader& reader, TestApp& game)
{
    windows::Form1& form1 = game->form1();
    ASSERT_TRUE(forms::click(form1.layout.ImgCloseWndw2));
    game.advance(1000ms);
    reader.read("quit countdown",
        "Game",
        {&form1.quit.LblCancel, &form1.quit.LblCntDwnEnd, &form1.table.Lblinfo2});
    ASSERT_TRUE(forms::click(form1.quit.LblCancel));
}

// BEGIN, the prompt to cut held at its full colour and the menu during the game; then the play
// until the captions beside the cards show, and the show until the score details are filled.
void readGameInPlay(TextReader& reader, TestApp& game)
{
    windows::Form1& form1 = game->form1();
    openCribOptions(game);
    ASSERT_TRUE(forms::click(form1.options.LblBegin));
    // A reference, so each pass of the loop sees the pulse as it is at that moment.
    const layout::LayoutState& pulse = game->layout().state();
    for (auto waited = 0ms; waited < 120s; waited += 100ms) {
        if (form1.table.LblDiscardNfo.shown() && pulse.PulseState == layout::PulseState::wait) {
            reader.read("prompt at its full colour",
                "Game",
                {&form1.table.LblDiscardNfo, &form1.table.Lblinfo2});
            // The menu during a game, with its Cancel Game.
            ASSERT_TRUE(forms::click(form1.options.LblMainOps));
            reader.read("menu during a game", "Game", form1.options.FrameOptions);
            // The menu is closed again before the play goes on.
            ASSERT_TRUE(forms::click(form1.options.ImgHideOptions));
            break;
        }
        game.advance(kStep);
    }
    windows::Form1Table& table = form1.table;
    // These captions can come up many times in a game; the flags keep one reading of each, taken
    // the first time it shows.
    bool playerCaption = false;
    bool computerCaption = false;
    // The limit keeps a game that never reaches the show from looping for ever. Each pass counts
    // as one step, including those in which the player acts.
    for (auto played = 0ms; played < 2h; played += kStep) {
        if (!playerCaption && table.LblGOPlyr.shown()) {
            reader.read("the play", "Game", {&table.LblGOPlyr});
            playerCaption = true;
        }
        if (!computerCaption && table.LblGOPC.shown()) {
            reader.read("the play", "Game", {&table.LblGOPC});
            computerCaption = true;
        }
        // The phase alone is not enough: the announcement must also end in " points", or the score
        // details would be read before they are filled.
        if (game->engine().GamePhase == engine::GamePhase::CountHandPoints
            && table.LblAnnouncePts.caption().ends_with(" points")) {
            reader.read("the show", "Game", table.FrameGameHilites);
            return;
        }
        // Time is moved on only when the player had nothing to do, so a pass either acts or waits.
        if (!playerActs(game)) {
            game.advance(kStep);
        }
    }
    ADD_FAILURE() << "no show came";
}

} // namespace

// Failures are recorded through GoogleTest while the readings gathered so far are still returned,
// so this has to be called from within a running test.
std::vector<TextReading> readTextsOfColourSet(ColourSet set)
{
    std::vector<TextReading> readings;
    readSplashes(readings, set);
    const pictures::SkinVariantPicks ranges = pictures::variantRanges(set);
    // As many launches as the longest of these three ranges, so each bar, button and velour
    // variant comes up at least once. With ranges of 3, 5 and 2 there are five launches, and the
    // bars run 1, 2, 3, 1, 2.
    const int launches = std::max({ranges.BarVariant, ranges.ButtonVariant, ranges.VelourVariant});
    for (int launchNumber = 1; launchNumber <= launches; ++launchNumber) {
        const auto pick = [launchNumber](int range) { return (launchNumber - 1) % range + 1; };
        pictures::SkinVariantPicks picks;
        picks.BarVariant = pick(ranges.BarVariant);
        picks.ButtonVariant = pick(ranges.ButtonVariant);
        picks.TubeVariant = pick(ranges.TubeVariant);
        picks.VelourVariant = pick(ranges.VelourVariant);
        const bool large = launchNumber % 2 == 1;
        const platform::ScreenSize screen =
            large ? platform::ScreenSize {1024, 768} : platform::ScreenSize {800, 600};
        // The launch number is also the seed, so the draws that are not scripted repeat from run
        // to run.
        TestApp game({.screen = screen, .seed = static_cast<std::uint64_t>(launchNumber)});
        TextReader reader(readings,
            std::string(pictures::colourSetWord(set)) + " bar " + std::to_string(picks.BarVariant)
                + " button " + std::to_string(picks.ButtonVariant) + " velour "
                + std::to_string(picks.VelourVariant) + (large ? " at 1024x768" : " at 800x600"));

        launchInColourSet(game, set, picks);
        windows::Form1& form1 = game->form1();
        reader.read("start window", "Start", form1);
        // Everything after this needs the agreement, so the launch is given up and the next one
        // tried.
        if (!forms::click(form1.start.Option1Agree)) {
            ADD_FAILURE() << "the start window takes no agreement";
            continue;
        }
        reader.read("start window agreed", "Start", {&form1.start.LblLtsPlay});
        EXPECT_TRUE(forms::click(form1.start.LblLtsPlay));
        EXPECT_TRUE(forms::click(form1.options.LblMainOps));
        reader.read("menu", "Game", form1.options.FrameOptions);
        EXPECT_TRUE(forms::click(form1.options.LblShowCribOptions));
        reader.read("crib options", "Game", form1);
        readMomentaryTexts(reader, game);
        // Every state in the first launch of each layout; the others change the skin's picks.
        const bool everyState = launchNumber <= 2;
        if (everyState) {
            readEveryBoard(reader, game);
        }
        // The panel styles are read in the large layout only, in the first launch.
        if (launchNumber == 1) {
            for (const int styleDraw : {1, 3, 5}) {
                readPanelStyle(reader, game, styleDraw);
            }
        }
        readUpdater(reader, game, everyState);
        readAbout(reader, game);
        readChooser(reader, game);
        if (everyState) {
            readStatistics(reader, game);
            readQuitCountdown(reader, game);
            readLobby(reader, game);
            // Comes last because it begins a game and returns in the middle of it, while the
            // readings before it are taken with no game running.
            readGameInPlay(reader, game);
        }
    }
    return readings;
}

} // namespace corvandel::testing
