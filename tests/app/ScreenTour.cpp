// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/testing/ScreenTour.h"

#include "app/App.h"
#include "app/testing/TablePlay.h"
#include "app/testing/WindowReads.h"
#include "engine/HandCounter.h"
#include "forms/Input.h"
#include "forms/WindowPainter.h"
#include "support/TestApp.h"
#include "support/TestOutput.h"

#include <QImage>
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace corvandel::testing {
namespace {

using namespace std::chrono_literals;
using engine::EngineState;
using engine::GamePhase;

// A seed whose game of 61 points has every step below: the player's first deal, a GO on each
// side, a deal of the computer's that ends in the player's deal prompt.
constexpr std::uint64_t kSeed = 2;

// One row of the table that playTheGame polls on every pass. A row is tried until its test first
// holds and is then done with, so the rows need no order among themselves and two may be read in
// one pass.
struct GameStep
{
    // Serves as the key in the set of reached steps, as the step label of the readings and as part
    // of the picture's file name, so each must be unique. ScreenContrastTest looks its readings up
    // by the same words.
    const char* name;
    bool (*reached)(const EngineState& s, const windows::Form1Table& table);
};

// The phase alone is not enough: the announcement must also end in " points", so "8 points" passes
// and "1 point" does not. playTheGame uses the same test to decide whether the big digit is read
// as well.
bool counting(const EngineState& s, const windows::Form1Table& table)
{
    return s.GamePhase == GamePhase::CountHandPoints
        && table.LblAnnouncePts.caption().ends_with(" points");
}

// The steps of a game, each read where the game first reaches it, before the player's move.
constexpr std::array<GameStep, 12> kGameSteps {{
    {"cut for the deal, the deck to click",
        [](const EngineState& s, const windows::Form1Table&) {
            return s.CuttingForDeal && s.ComputerCutDone;
        }},
    {"the first deal to shuffle",
        [](const EngineState& s, const windows::Form1Table&) {
            return s.GamePhase == GamePhase::LblShuffleDeal;
        }},
    {"the deal",
        [](const EngineState&, const windows::Form1Table& table) {
            return table.TimerDeal.running();
        }},
    {"throws",
        [](const EngineState& s, const windows::Form1Table&) {
            // A throw of 0 means that none is chosen yet.
            return s.DiscardAllowed && s.PlayerThrow1 == 0 && s.PlayerThrow2 == 0;
        }},
    {"throws, one chosen",
        [](const EngineState& s, const windows::Form1Table&) {
            // Exactly one throw is chosen: with 5 and 0 the two tests give false and true, which
            // differ; with 0 and 0, or 5 and 7, they agree and the row waits.
            return s.DiscardAllowed && (s.PlayerThrow1 == 0) != (s.PlayerThrow2 == 0);
        }},
    {"throws, both chosen",
        [](const EngineState& s, const windows::Form1Table&) {
            return s.DiscardAllowed && s.PlayerThrow1 != 0 && s.PlayerThrow2 != 0;
        }},
    {"start card cut",
        [](const EngineState& s, const windows::Form1Table&) { return s.CuttingStartCard; }},
    {"the play",
        [](const EngineState& s, const windows::Form1Table&) {
            return s.GamePhase == GamePhase::PlayACard;
        }},
    {"the show, a hand counted",
        [](const EngineState& s, const windows::Form1Table& table) {
            return counting(s, table) && !engine::isCrib(s.HandBeingCounted);
        }},
    {"the show, the crib counted",
        [](const EngineState& s, const windows::Form1Table& table) {
            return counting(s, table) && engine::isCrib(s.HandBeingCounted);
        }},
    {"the deal prompt",
        [](const EngineState& s, const windows::Form1Table&) { return s.DealPending; }},
    {"the game's end",
        [](const EngineState& s, const windows::Form1Table& table) {
            // The label must be showing as well, because playTheGame clicks it in the same pass
            // that reaches this step.
            return s.NoGameRunning && s.Winner != common::Side::None && table.LblNewGame.shown();
        }},
}};

// The game window at a step of the tour, left under the build folder for people to look at:
// "tour-Green-the-play-GO.png".
void paintTheTable(TestApp& game, pictures::ColourSet set, const std::string& step)
{
    std::string name = "tour-" + std::string(pictures::colourSetWord(set)) + "-";
    for (const char c : step) {
        // The cast keeps a negative char out of isalnum, whose behaviour would be undefined for
        // it.
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            // Letters and digits stay; a run of anything else becomes one hyphen, so "deal, the"
            // gives "deal-the". The prefix means that name is never empty when back() is called.
            name += c;
        } else if (name.back() != '-') {
            name += '-';
        }
    }
    EXPECT_TRUE(forms::paintWindow(game->form1())
                    .save(QString::fromStdString(testOutputPath(name + ".png"))));
}

// The captions beside the cards, read each time one shows or a card comes down beside it: its
// step is named by its caption.
class CaptionWatch
{
public:
    void read(TextReader& reader, TestApp& game, pictures::ColourSet set)
    {
        windows::Form1Table& table = game->form1().table;
        // Part of the key below, so that the same caption is read again when the number of cards
        // laid changes: "GO" at 3 and then at 4 gives two readings but one picture.
        const int laid = game->engine().play.PlaySequenceLength;
        for (forms::Label* caption : {&table.LblGOPlyr, &table.LblGOPC}) {
            // A hidden caption is not recorded, so it is still read when it shows later. The set
            // is never cleared: a combination of control, text and length that comes back is not
            // read twice.
            if (caption->shown() && m_seen.emplace(caption, caption->caption(), laid).second) {
                const std::string step = "the play, " + caption->caption();
                reader.read(step, "Game", {caption});
                if (m_painted.insert(caption->name() + step).second) {
                    // The suffix goes into the file name only. It keeps the two labels' pictures
                    // apart when both say "GO", while their readings share the step "the play,
                    // GO".
                    paintTheTable(game, set, step + (caption == &table.LblGOPC ? " PC" : ""));
                }
            }
        }
    }

private:
    std::set<std::tuple<const forms::Label*, std::string, int>> m_seen;
    std::set<std::string> m_painted;
};

// The show's big digit on its own ground: the breakdown labels in front of it are read apart.
void readTheShowsDigit(TextReader& reader, windows::Form1Table& table, const std::string& step)
{
    // Remembers just the labels that were visible, so that putting them back does not reveal one
    // the game had hidden.
    std::vector<forms::Label*> hidden;
    for (forms::Label* label : table.scoreDetailTexts()) {
        if (label->visible()) {
            label->setVisible(false);
            hidden.push_back(label);
        }
    }
    reader.readDrawings(step, "Game", {&table.ImgPts311});
    // The labels must be back before the caller paints the table and the game goes on.
    for (forms::Label* label : hidden) {
        label->setVisible(true);
    }
}

void playTheGame(TextReader& reader, TestApp& game, pictures::ColourSet set)
{
    windows::Form1& form1 = game->form1();
    windows::Form1Options& options = form1.options;
    openCribOptions(game);
    ASSERT_TRUE(forms::click(options.LblSpeedGameYN[1]));
    reader.read("crib options", "Game", form1);
    ASSERT_TRUE(forms::click(options.LblBegin));
    reader.read("cut for the deal", "Game", form1);

    std::set<std::string> reached;
    CaptionWatch captions;
    const EngineState& s = game->engine();
    // Every pass counts one kStep against the three hours, even one in which the clock is not
    // advanced here, so the loop ends although the game may not.
    for (auto played = 0ms; played < 3h; played += kStep) {
        for (const GameStep& step : kGameSteps) {
            if (!reached.contains(step.name) && step.reached(s, form1.table)) {
                reached.insert(step.name);
                reader.read(step.name, "Game", form1);
                if (counting(s, form1.table)) {
                    readTheShowsDigit(reader, form1.table, step.name);
                }
                paintTheTable(game, set, step.name);
            }
        }
        // Runs on every pass, unlike the steps above, because captions come and go many times in a
        // game.
        captions.read(reader, game, set);
        if (reached.contains("the game's end")) {
            ASSERT_TRUE(forms::click(form1.table.LblNewGame));
            reader.read("once more", "Game", form1);
            return;
        }
        // Time moves on only when the player had nothing to do. After a move the next pass looks
        // at the table first, which is how "throws, one chosen" is caught before the second throw.
        if (!playerActs(game)) {
            game.advance(kStep);
        }
    }
    ADD_FAILURE() << "the game found no end";
}

} // namespace

// Plays one colour set's tour in a fresh game and returns what the reader gathered. The order
// matters: agreeing and pressing PLAY lead to the table, from which the side windows are read
// before the game is played. A failed click is reported, but the tour goes on and returns the
// readings it has.
std::vector<TextReading> tourTheScreens(pictures::ColourSet set)
{
    std::vector<TextReading> readings;
    TextReader reader(readings, {});
    TestApp game({.screen = {1024, 768}, .seed = kSeed});
    launchInColourSet(game, set, pictures::SkinVariantPicks {1, 1, 1, 1});
    windows::Form1& form1 = game->form1();
    reader.read("start window", "Start", form1);
    EXPECT_TRUE(forms::click(form1.start.Option1Agree));
    // Read after agreeing, under the same step name as the rest of the window, so both readings
    // belong to one step.
    reader.read("start window", "Start", {&form1.start.LblLtsPlay});
    EXPECT_TRUE(forms::click(form1.start.LblLtsPlay));
    reader.read("the table", "Game", form1);
    readStatistics(reader, game);
    readAbout(reader, game);
    readInstructions(reader, game);
    readChooser(reader, game);
    readUpdater(reader, game, false);
    readLobby(reader, game);
    // Comes last, since it ends with Once More clicked and the table no longer as the other
    // readings found it.
    playTheGame(reader, game, set);
    return readings;
}

} // namespace corvandel::testing
