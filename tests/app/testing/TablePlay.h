// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player's way through the game window: from the launch to the table, BEGIN from the
// crib-options panel, and the player's moves through the table's controls until a winner.

#include "app/App.h"
#include "forms/Input.h"
#include "forms/WindowPainter.h"
#include "support/TestApp.h"
#include "support/TestOutput.h"

#include <QImage>
#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace corvandel::testing {

constexpr std::chrono::milliseconds kStep {100};

// Takes the player from the launch to the game window.
inline void reachTheGameWindow(TestApp& game)
{
    game->start();
    game.advance(kStartWindowReady);
    ASSERT_TRUE(forms::click(game->form1().start.Option1Agree));
    ASSERT_TRUE(forms::click(game->form1().start.LblLtsPlay));
}

// Opens the options menu and clicks one of its entries.
inline void chooseFromTheMenu(TestApp& game, forms::Label& entry)
{
    ASSERT_TRUE(forms::click(game->form1().options.LblMainOps));
    ASSERT_TRUE(forms::click(entry));
}

inline void openCribOptions(TestApp& game)
{
    chooseFromTheMenu(game, game->form1().options.LblShowCribOptions);
}

// Sets the game length in the crib-options panel and presses BEGIN.
inline void beginFromThePanel(TestApp& game, int lengthChoice)
{
    windows::Form1Options& options = game->form1().options;
    openCribOptions(game);
    ASSERT_TRUE(options.FrameCribOptions.shown());
    ASSERT_TRUE(forms::click(options.LblSpeedGameYN[lengthChoice]));
    ASSERT_TRUE(forms::click(options.LblBegin));
}

// One move of the player through the table's controls, when the table takes one now: the cut,
// the shuffle, two throws and Discard, the first card that keeps the count at 31 or less, DEAL.
inline bool playerActs(TestApp& game)
{
    const engine::EngineState& s = game->engine();
    windows::Form1Table& table = game->form1().table;
    if ((s.CuttingForDeal && s.ComputerCutDone)
        || (s.CuttingStartCard && s.StartCardCutState == engine::StartCardCutState::Playerdo)) {
        if (forms::click(table.ImgCutCards)) {
            return true;
        }
    }
    if (s.GamePhase == engine::GamePhase::LblShuffleDeal && forms::click(table.LblShuffleDeal)) {
        return true;
    }
    if (s.DiscardAllowed) {
        if (s.PlayerThrow1 != 0 && s.PlayerThrow2 != 0) {
            return forms::click(table.LblDiscard);
        }
        for (int slot = 1; slot <= 6; ++slot) {
            if (slot != s.PlayerThrow1 && slot != s.PlayerThrow2
                && forms::rightClick(table.ImgPlyrCard[slot])) {
                return true;
            }
        }
    }
    if (s.GamePhase == engine::GamePhase::PlayACard && !s.play.PlayerGo) {
        for (int slot = 1; slot <= 4; ++slot) {
            if (table.ImgHandCardPlyr[slot].visible()
                && s.play.PlayCount + s.PlayerValues[slot] <= 31
                && forms::doubleClick(table.ImgHandCardPlyr[slot])) {
                return true;
            }
        }
    }
    return s.DealPending && forms::click(table.LblBrasser);
}

// Plays until the game has a winner, or the virtual time runs out; paints the table once, at
// the first play of a card, when `screenshot` names a file.
inline bool playToTheWinner(TestApp& game, const std::string& screenshot = {})
{
    bool painted = screenshot.empty();
    for (std::chrono::milliseconds played {0}; played < std::chrono::hours {3}; played += kStep) {
        if (game->engine().Winner != common::Side::None) {
            return true;
        }
        if (!painted && game->engine().GamePhase == engine::GamePhase::PlayACard
            && game->engine().play.PlaySequenceLength >= 2) {
            painted = forms::paintWindow(game->form1())
                          .save(QString::fromStdString(testOutputPath(screenshot)));
            EXPECT_TRUE(painted);
        }
        if (!playerActs(game)) {
            game.advance(kStep);
        }
    }
    return false;
}

} // namespace corvandel::testing
