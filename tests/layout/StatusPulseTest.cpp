// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/StatusPulse.h"

#include "forms/Desktop.h"
#include "forms/Scheduler.h"
#include "forms/Timer.h"
#include "support/ScriptedRandom.h"
#include "windows/Form1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace corvandel::layout {
namespace {

using namespace std::chrono_literals;
using forms::rgb;

// Drives the status message pulse on a virtual clock and checks its colours, levels, timing,
// sounds and repaints. This fake records the sounds and answers the colour questions, while
// scripted rolls fix the pulse's colour and speed. A test starts a prompt or a refusal, advances
// the scheduler by exact amounts and reads the shared LayoutState and the two labels on Form1.
// Rolls must be queued before the step that draws them: the colour at the start of a prompt, the
// speed by the first tick.
class FakePulseServices final : public StatusPulseServices
{
public:
    void SonsHear(std::string_view SoundName) override { sounds.emplace_back(SoundName); }
    std::string CurrentColourSet() const override { return colourSet; }
    std::string CardAreaKind() const override { return cardAreaKind; }
    std::string cardAreaPatternName(std::string_view kind) const override
    {
        // A kind missing from the map yields an empty name, so a test has to fill patternNames for
        // a pattern to take part in the choice of colour.
        const auto found = patternNames.find(std::string(kind));
        return found == patternNames.end() ? std::string() : found->second;
    }

    std::vector<std::string> sounds;
    std::string colourSet = "Gold";
    std::string cardAreaKind = "Shell-Fan";
    std::map<std::string, std::string> patternNames;
};

// Speed pattern 4 rises and falls by 15: from 0 the level reaches 210 in 14 steps of 60 ms and
// comes back to 0 in 14 more; from its first step a fade takes 27 intervals of 60 ms.
constexpr auto kFirstTick = 700ms;
// One fade is 1620 ms, which puts kSecondFadeEnds at 700 + 3000 + 1620 + 2000 + 1620 = 8940 ms
// after the start.
constexpr auto kFade = 27 * 60ms;
// The end of the second fade: the first tick, its 3-second hold, a fade, the 2-second hold at
// full colour, the second fade.
constexpr auto kSecondFadeEnds = kFirstTick + 3000ms + kFade + 2000ms + kFade;

class StatusPulseTest : public ::testing::Test
{
protected:
    StatusPulseTest()
    {
        form1.load();
        form1.table.LblDiscardNfo.setCaption("Please Cut the Cards");
        form1.table.Lblinfo2.setCaption("Please Cut the Cards");
    }

    // A prompt pulsing in blue (Gold, draw 2) with speed pattern 4.
    void startPrompt(PulseKeep keep)
    {
        // Rolls are queued as face, then number of faces, in the order they are drawn: first the
        // colour, then the speed. Target and keep mode are set before PulseStatusMessage, which
        // acts on both.
        random.pushRoll(2, 4);
        random.pushRoll(4, 6);
        pulse.setPulseTarget(PulseTarget::LblDiscardNfoLblinfo2);
        pulse.setPulseKeep(keep);
        pulse.PulseStatusMessage();
    }

    // True only while both labels show; false already when one of them is hidden, which is why the
    // first test also checks each label by itself.
    bool promptShown() const
    {
        return form1.table.LblDiscardNfo.visible() && form1.table.Lblinfo2.visible();
    }

    // Members are built in this order and destroyed in reverse, so the clock, scheduler, desktop
    // and form exist before the pulse that works on them and outlive it.
    forms::VirtualClock clock;
    forms::Scheduler scheduler {clock};
    forms::Desktop desktop {scheduler};
    windows::Form1 form1 {desktop};
    testing::ScriptedRandom random;
    FakePulseServices services;
    LayoutState state;
    StatusPulse pulse {state, form1, random, services};
};

TEST_F(StatusPulseTest, PromptHoldsThreeSecondsFadesTwiceThenHides)
{
    startPrompt(PulseKeep::None);
    EXPECT_TRUE(promptShown());
    EXPECT_EQ(services.sounds, std::vector<std::string> {"KXBHP"});
    EXPECT_EQ(form1.table.LblDiscardNfo.foreColor(), rgb(35, 133, 199));

    // The first tick only paints the full colour at level 0 and begins the hold; the level starts
    // to move 3000 ms later.
    scheduler.advance(kFirstTick);
    EXPECT_EQ(form1.table.LblDiscardNfo.foreColor(), rgb(0, 0, 255));
    EXPECT_EQ(state.PulseState, PulseState::wait);
    EXPECT_EQ(state.PulseCount, 1);

    scheduler.advance(2999ms);
    EXPECT_EQ(form1.table.LblDiscardNfo.foreColor(), rgb(0, 0, 255));
    scheduler.advance(1ms);
    EXPECT_EQ(form1.table.LblDiscardNfo.foreColor(), rgb(15, 15, 255));
    // The fade's first step gave 15, so 13 more reach 15 + 13 * 15 = 210. That is the first level
    // at or past 200, and the direction turns there.
    scheduler.advance(13 * 60ms);
    EXPECT_EQ(state.PulseLevel, 210);
    EXPECT_EQ(state.PulseDirection, PulseDirection::MIN);
    // Fourteen steps of 15 bring 210 back to exactly 0, and arriving there raises the count that
    // decides when an unkept pulse may end.
    scheduler.advance(14 * 60ms);
    EXPECT_EQ(state.PulseLevel, 0);
    EXPECT_EQ(state.PulseCount, 2);

    // So far 5320 ms have passed; this adds 3619 and stops at 8939, one millisecond before the
    // prompt must vanish.
    scheduler.advance(kSecondFadeEnds - kFirstTick - 3000ms - kFade - 1ms);
    EXPECT_TRUE(promptShown());
    scheduler.advance(1ms);
    EXPECT_FALSE(form1.table.LblDiscardNfo.visible());
    EXPECT_FALSE(form1.table.Lblinfo2.visible());
    EXPECT_EQ(form1.table.Lblinfo2.foreColor(), forms::colours::kBlack);
    EXPECT_EQ(state.PulseState, PulseState::end);
    EXPECT_EQ(state.PulseTarget, PulseTarget::None);
    EXPECT_EQ(state.PulseColourName, PulseColour::None);
    // Ending the pulse has to stop the timer as well as hide the labels, and leaves its interval
    // at 200 ms.
    EXPECT_FALSE(form1.layout.TimerNotAllow.enabled());
    EXPECT_EQ(form1.layout.TimerNotAllow.interval(), 200ms);
}

struct RepaintRow
{
    const char* name;
    bool refusal;
    // Ticks that leave the colour as it was: the refusal's first shows the red it starts in.
    int unchangedTicksAtLeast;
};

constexpr RepaintRow kRepaints[] = {
    {"Prompt", false, 0},
    {"Refusal", true, 1},
};

class StatusPulseRepaintTest : public StatusPulseTest,
                               public ::testing::WithParamInterface<RepaintRow>
{ };

TEST_P(StatusPulseRepaintTest, StepsRepaintOnlyThePulsingCaptionAndOnlyWhenItsColourChanges)
{
    std::vector<QRect> repainted;
    desktop.setChangeListener([&](const forms::Window* window, const QRect& area) {
        if (window == &form1 && !area.isEmpty()) {
            repainted.push_back(area);
        }
    });
    int ticks = 0;
    forms::Timer& timer = form1.layout.TimerNotAllow;
    // The init capture copies the present handler before the assignment replaces it, so step()
    // runs the pulse's own handler and not this wrapper.
    timer.onTimer = [&, step = timer.onTimer] {
        ++ticks;
        step();
    };
    // In a prompt only LblDiscardNfo changes colour with the steps; Lblinfo2 stands beside it, and
    // a repaint of it would break the count of one below.
    const forms::Label& label =
        GetParam().refusal ? form1.table.Lblinfo2 : form1.table.LblDiscardNfo;
    // A refusal is red without any draw, so only its speed is scripted.
    if (GetParam().refusal) {
        random.pushRoll(4, 6);
        pulse.startRefusalPulse("Game Still Being Played, Cribbage Options Presently Unavailable");
    } else {
        startPrompt(PulseKeep::None);
    }

    int unchangedTicks = 0;
    // Two whole fades, up to the last tick before the pulse ends.
    for (auto at = 0ms; at + 10ms < kSecondFadeEnds; at += 10ms) {
        // Every wait in the pulse is a multiple of 10 ms, so a slice holds at most one tick. The
        // last slice ends at 8930 ms, before the tick at 8940 that hides both labels.
        const forms::Colour before = label.foreColor();
        const int ticksBefore = ticks;
        // Drops what earlier slices recorded, and in the first round the repaints caused by
        // showing the labels.
        repainted.clear();
        scheduler.advance(10ms);
        if (label.foreColor() == before) {
            EXPECT_TRUE(repainted.empty()) << "at " << at.count() << " ms";
            unchangedTicks += ticks - ticksBefore;
        } else {
            // The caption's letters, inside the label: what lies around them stays painted.
            ASSERT_EQ(repainted.size(), 1U) << "at " << at.count() << " ms";
            EXPECT_TRUE(label.areaInWindow().contains(repainted.front()));
            EXPECT_TRUE(repainted.front().contains(label.textBounds(label.rectInWindow())));
            EXPECT_LT(repainted.front().width(), label.areaInWindow().width() / 2)
                << "a short caption in a wide label";
        }
    }
    EXPECT_GE(unchangedTicks, GetParam().unchangedTicksAtLeast);
    // A timer that never fired would pass every check inside the loop; two fades of 27 intervals
    // each prove that a running pulse was watched.
    EXPECT_GT(ticks, 2 * 27);
    // The listener refers to locals of this test while the desktop lives on in the fixture, so it
    // is removed before they go out of scope.
    desktop.setChangeListener({});
}

INSTANTIATE_TEST_SUITE_P(
    Pulses, StatusPulseRepaintTest, ::testing::ValuesIn(kRepaints), [](const auto& info) {
        return std::string(info.param.name);
    });

struct SpeedRow
{
    const char* name;
    int speedPattern;
};

// The six rows cover every face of the speed die. Each name gives the step down and then the step
// up, so pattern 1 falls by 5 and rises by 10.
constexpr SpeedRow kSpeeds[] = {
    {"FallFiveRiseTen", 1},
    {"FallTenRiseTen", 2},
    {"FallFifteenRiseTen", 3},
    {"FallFifteenRiseFifteen", 4},
    {"FallTenRiseFifteen", 5},
    {"FallFiveRiseFifteen", 6},
};

class StatusPulseWakeTest : public StatusPulseTest, public ::testing::WithParamInterface<SpeedRow>
{ };

// The program wakes for the pulse only to show a step: each tick changes the letters' colour
// and repaints them once, at every speed.
TEST_P(StatusPulseWakeTest, EveryTickShowsOneStepWithOneRepaint)
{
    int repaints = 0;
    desktop.setChangeListener([&](const forms::Window* window, const QRect& area) {
        repaints += window == &form1 && !area.isEmpty() ? 1 : 0;
    });
    int ticks = 0;
    int ticksShowingNothing = 0;
    int mostRepaintsInATick = 0;
    forms::Timer& timer = form1.layout.TimerNotAllow;
    forms::Label& prompt = form1.table.LblDiscardNfo;
    timer.onTimer = [&, step = timer.onTimer] {
        // Colour and repaint count are taken on both sides of step(), which ties any change to
        // this one tick and not to a whole slice of the clock.
        const forms::Colour before = prompt.foreColor();
        const int repaintsBefore = repaints;
        step();
        ++ticks;
        // The last tick hides the prompt and the status line: two areas, once.
        if (prompt.visible()) {
            ticksShowingNothing += prompt.foreColor() == before ? 1 : 0;
            mostRepaintsInATick = std::max(mostRepaintsInATick, repaints - repaintsBefore);
        }
    };
    random.pushRoll(2, 4);
    random.pushRoll(GetParam().speedPattern, 6);
    pulse.setPulseTarget(PulseTarget::LblDiscardNfoLblinfo2);
    // The loop below runs until the pulse ends, so the prompt must not be kept.
    pulse.setPulseKeep(PulseKeep::None);
    pulse.PulseStatusMessage();

    int shownLevels = 0;
    // Starts from the colour shown before the first tick, so the change to full blue counts as a
    // level too.
    forms::Colour shown = prompt.foreColor();
    while (state.PulseState != PulseState::end) {
        scheduler.advance(10ms);
        if (prompt.foreColor() != shown) {
            shown = prompt.foreColor();
            ++shownLevels;
        }
    }
    EXPECT_EQ(ticksShowingNothing, 0);
    // Exactly 1 rules out both a second repaint in some tick and a pulse that never repainted.
    EXPECT_EQ(mostRepaintsInATick, 1);
    // Two fades of at least 200 / 15 steps each way, every step a tick and a colour.
    EXPECT_GE(shownLevels, 2 * 2 * 200 / 15);
    // A tick that changed nothing visible would push the tick count above the colours seen; the
    // single extra one allowed is the last.
    EXPECT_LE(ticks, shownLevels + 1) << "the last tick hides the prompt";
    desktop.setChangeListener({});
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, StatusPulseWakeTest, ::testing::ValuesIn(kSpeeds), [](const auto& info) {
        return std::string(info.param.name);
    });

// Speed pattern 1 rises by 10 and falls by 5: the letters follow the rise step by step and the
// fall every second step, down to the full colour.
TEST_F(StatusPulseTest, FallOfFiveLevelsShowsEveryTenthLevel)
{
    random.pushRoll(2, 4);
    random.pushRoll(1, 6);
    pulse.setPulseTarget(PulseTarget::LblDiscardNfoLblinfo2);
    pulse.setPulseKeep(PulseKeep::None);
    pulse.PulseStatusMessage();
    // Up to the end of the hold at full colour: the fade's first step comes 1 ms later.
    scheduler.advance(kFirstTick + 2999ms);
    ASSERT_EQ(state.PulseCount, 1);

    // Blue's shade at level L is (L, L, 255): its red part is the level shown.
    std::vector<int> shownLevels;
    forms::Colour shown = form1.table.LblDiscardNfo.foreColor();
    // This millisecond brings the fade's first step, so the list begins at 10 and not at the full
    // colour.
    scheduler.advance(1ms);
    for (;;) {
        if (form1.table.LblDiscardNfo.foreColor() != shown) {
            shown = form1.table.LblDiscardNfo.foreColor();
            shownLevels.push_back(shown.red);
        }
        // The count leaves 1 when the level is back at 0. Testing it after the colour has been
        // noted keeps that final 0 in the list.
        if (state.PulseCount != 1) {
            break;
        }
        scheduler.advance(60ms);
    }
    // The rise gives 10 to 200 and the fall 190 to 0, 40 values in all; a level between them such
    // as 195 must never reach the letters.
    std::vector<int> expected;
    for (int level = 10; level <= 200; level += 10) {
        expected.push_back(level);
    }
    for (int level = 190; level >= 0; level -= 10) {
        expected.push_back(level);
    }
    EXPECT_EQ(shownLevels, expected);
}

TEST_F(StatusPulseTest, KeptPromptPulsesUntilReleasedThenStopsAtItsNextTick)
{
    startPrompt(PulseKeep::KeepMSG);
    // Ten more cycles follow the second fade, each a 2000 ms hold and a fade. After one further
    // hold comes a first step at 15, and five more make 90, so the release below falls in the
    // middle of a rise.
    scheduler.advance(kSecondFadeEnds + 10 * (kFade + 2000ms) + 2000ms + 5 * 60ms);
    EXPECT_TRUE(promptShown());
    EXPECT_EQ(state.PulseLevel, 6 * 15);
    EXPECT_GE(state.PulseCount, 3);

    // Two fades are long past, so the release takes effect at the next tick without waiting for
    // the level to return to 0.
    pulse.setPulseKeep(PulseKeep::None);
    scheduler.advance(60ms);
    EXPECT_FALSE(promptShown());
    EXPECT_EQ(state.PulseState, PulseState::end);
}

TEST_F(StatusPulseTest, KeptPromptReleasedEarlyStillFadesTwice)
{
    startPrompt(PulseKeep::KeepMSG);
    scheduler.advance(kFirstTick + 3000ms);
    // Released at the first step of the first fade, the prompt still ends at 8940 ms, just like
    // one that was never kept.
    pulse.setPulseKeep(PulseKeep::None);

    scheduler.advance(kSecondFadeEnds - kFirstTick - 3000ms - 1ms);
    EXPECT_TRUE(promptShown());
    scheduler.advance(1ms);
    EXPECT_FALSE(promptShown());
}

TEST_F(StatusPulseTest, KeepSoundStartsSilentlyAndEndsAfterTwoFades)
{
    startPrompt(PulseKeep::KeepSound);
    EXPECT_TRUE(services.sounds.empty());
    // KeepSound is used up by the start: it silences the sound once, is reset to None, and the
    // pulse then ends by itself.
    EXPECT_EQ(state.PulseKeep, PulseKeep::None);

    scheduler.advance(kSecondFadeEnds);
    EXPECT_FALSE(promptShown());
}

TEST_F(StatusPulseTest, NewPromptRestartsTheRunningPulseAfterTwoHundredMs)
{
    startPrompt(PulseKeep::KeepMSG);
    scheduler.advance(kFirstTick + 3000ms + 5 * 60ms);

    // The first pulse stands at level 90 in a rise. Starting again puts it back to level 0 and GO
    // at once, and the next tick comes after 200 ms instead of the 700 of a first start.
    startPrompt(PulseKeep::None);
    EXPECT_TRUE(promptShown());
    EXPECT_EQ(state.PulseState, PulseState::GO);
    EXPECT_EQ(state.PulseLevel, 0);
    scheduler.advance(199ms);
    EXPECT_EQ(state.PulseState, PulseState::GO);
    scheduler.advance(1ms);
    EXPECT_EQ(state.PulseState, PulseState::wait);
}

TEST_F(StatusPulseTest, ColourSetAndCardAreaChooseTheColour)
{
    services.colourSet = "Green";
    services.cardAreaKind = "Tubes";
    services.patternNames["Tubes"] = "TUBEWHT1";
    // With this colour set and card area the colour takes two draws, one of four faces and one of
    // three. Both are used up by the start, while the speed is not drawn yet.
    random.pushRoll(3, 4);
    random.pushRoll(3, 3);
    pulse.setPulseTarget(PulseTarget::LblDiscardNfoLblinfo2);
    pulse.PulseStatusMessage();

    EXPECT_EQ(state.PulseColourName, PulseColour::Red);
    EXPECT_EQ(form1.table.LblDiscardNfo.foreColor(), rgb(255, 0, 0));
    EXPECT_EQ(random.left(), 0U);
}

TEST_F(StatusPulseTest, RefusalPulsesTheStatusLineRedAndLeavesItWhite)
{
    form1.table.Lblinfo2.setBackColor(forms::colours::kWhite);
    pulse.startRefusalPulse("Game Still Being Played, Cribbage Options Presently Unavailable");
    EXPECT_TRUE(form1.table.Lblinfo2.visible());
    EXPECT_EQ(form1.table.Lblinfo2.foreColor(), rgb(255, 0, 0));
    EXPECT_EQ(state.PulseTarget, PulseTarget::NoAllowLblinfo2);
    EXPECT_TRUE(services.sounds.empty());

    // Queuing the speed roll after the start is early enough, because it is drawn at the first
    // tick.
    random.pushRoll(4, 6);
    scheduler.advance(kFirstTick);
    // The refusal is red from the start, so its first tick changes no colour; the first visible
    // change is the lighter red 3000 ms later.
    EXPECT_EQ(form1.table.Lblinfo2.foreColor(), rgb(255, 0, 0));
    scheduler.advance(3000ms);
    EXPECT_EQ(form1.table.Lblinfo2.foreColor(), rgb(255, 15, 15));

    // A refusal keeps the timing of an unkept prompt and ends at 8940 ms, here with white letters
    // where a prompt's end leaves them black.
    scheduler.advance(kSecondFadeEnds - kFirstTick - 3000ms);
    EXPECT_FALSE(form1.table.Lblinfo2.visible());
    EXPECT_EQ(form1.table.Lblinfo2.foreColor(), forms::colours::kWhite);
    EXPECT_EQ(state.PulseTarget, PulseTarget::None);
}

TEST_F(StatusPulseTest, RefusalDuringAKeptPromptOnlyRewritesTheStatusLine)
{
    startPrompt(PulseKeep::KeepMSG);
    scheduler.advance(kFirstTick + 3000ms + 3 * 60ms);
    // Three steps after the first one the level is 60. The refusal must leave it and the target
    // alone, so the next tick goes on to 75.
    const int level = state.PulseLevel;

    pulse.startRefusalPulse("Match En Cours - Options de Rideror Non-Disponible");
    EXPECT_EQ(form1.table.Lblinfo2.caption(), "Match En Cours - Options de Rideror Non-Disponible");
    EXPECT_EQ(state.PulseTarget, PulseTarget::LblDiscardNfoLblinfo2);
    EXPECT_EQ(state.PulseLevel, level);
    scheduler.advance(60ms);
    EXPECT_EQ(state.PulseLevel, level + 15);
    EXPECT_TRUE(promptShown());
}

} // namespace
} // namespace corvandel::layout
