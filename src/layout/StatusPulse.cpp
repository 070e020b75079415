// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/StatusPulse.h"

#include "forms/ReadableText.h"
#include "platform/Random.h"
#include "windows/Form1.h"
#include "windows/StatusLineColour.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <utility>

namespace corvandel::layout {

namespace {

using std::chrono::milliseconds;

constexpr milliseconds kHoldFirst {3000};
constexpr milliseconds kHoldAtFull {2000};
constexpr milliseconds kFadeStep {60};
constexpr milliseconds kRestInterval {200};
constexpr int kPalest = 200;
// The smallest change of level the eye follows in thin letters: a fade's finer steps move the
// level on time, and the letters show every second one (each repaint costs the X round trip);
// the steps that show nothing are taken with the next one that does, in one wake-up.
constexpr int kVisibleLevelStep = 10;
constexpr forms::Colour kRefusalRed = forms::rgb(255, 0, 0);

struct FadeSteps
{
    int fall;
    int rise;
};

// `PulseSpeedPattern` 1..6.
constexpr FadeSteps kSpeedPatterns[] = {{5, 10}, {10, 10}, {15, 10}, {15, 15}, {10, 15}, {5, 15}};

FadeSteps fadeSteps(int pattern)
{
    return kSpeedPatterns[pattern >= 1 && pattern <= 6 ? pattern - 1 : 0];
}

// `full`, or the colour nearest to it that reads on `ground` in `text`'s type.
forms::Colour readableOn(
    forms::Colour full, const std::optional<forms::ReadingGround>& ground, const forms::Label& text)
{
    return ground ? ground->readable(full, text.font()) : full;
}

} // namespace

StatusPulse::StatusPulse(LayoutState& state,
    windows::Form1& form1,
    platform::Random& random,
    StatusPulseServices& services)
    : m_state(state)
    , m_form1(form1)
    , m_random(random)
    , m_services(services)
{
    m_form1.layout.TimerNotAllow.onTimer = [this] { onTimerNotAllow(); };
}

StatusPulse::~StatusPulse()
{
    m_form1.layout.TimerNotAllow.onTimer = nullptr;
}

void StatusPulse::setPulseTarget(layout::PulseTarget target)
{
    m_state.PulseTarget = target;
}

void StatusPulse::setPulseKeep(layout::PulseKeep keep)
{
    m_state.PulseKeep = keep;
}

void StatusPulse::PulseStatusMessage()
{
    forms::Timer& timer = m_form1.layout.TimerNotAllow;
    if (timer.enabled()) {
        m_form1.table.Lblinfo2.setVisible(false);
        m_form1.table.LblDiscardNfo.setVisible(false);
        m_state.PulseColourName = PulseColour::None;
        m_state.PulseLevel = 0;
        m_state.PulseState = PulseState::end;
        m_stepsPerTick = 1;
        timer.setEnabled(false);
        timer.setInterval(kRestInterval);
    }
    if (m_state.PulseTarget != PulseTarget::LblDiscardNfoLblinfo2) {
        return;
    }
    choosePulseColour();
    m_form1.table.LblDiscardNfo.setVisible(true);
    m_form1.table.Lblinfo2.setVisible(true);
    if (m_state.PulseKeep == PulseKeep::KeepSound) {
        m_state.PulseKeep = PulseKeep::None;
    } else {
        m_services.SonsHear("KXBHP");
    }
    m_state.PulseCount = 0;
    m_state.PulseState = PulseState::GO;
    m_shownLevel.reset();
    m_stepsPerTick = 1;
    timer.setEnabled(true);
}

void StatusPulse::startRefusalPulse(std::string text)
{
    forms::Label& statusLine = m_form1.table.Lblinfo2;
    forms::Timer& timer = m_form1.layout.TimerNotAllow;
    statusLine.setCaption(std::move(text));
    // The line was hidden by the last pulse's end: a refusal nobody sees tells nothing.
    statusLine.setVisible(true);
    if (timer.enabled()) {
        return;
    }
    m_state.PulseTarget = PulseTarget::NoAllowLblinfo2;
    m_state.PulseColourName = PulseColour::Red;
    m_fullShade = windows::statusLineColour(m_form1, pulseShade(PulseColour::Red, 0));
    windows::colourStatusLine(m_form1, kRefusalRed);
    m_state.PulseCount = 0;
    m_state.PulseState = PulseState::GO;
    m_shownLevel.reset();
    m_stepsPerTick = 1;
    timer.setEnabled(true);
}

void StatusPulse::choosePulseColour()
{
    const std::optional<forms::ReadingGround> ground = promptGround();
    // Without a choice the pulse keeps its colour name, blue when none.
    m_fullShade =
        readableOn(pulseShade(m_state.PulseColourName, 0), ground, m_form1.table.LblDiscardNfo);
    const std::string colourSet = m_services.CurrentColourSet();
    if (const auto colour = pulseColourForColourSet(colourSet, m_random.roll(4))) {
        choose(*colour, ground);
    }
    const std::string kind = m_services.CardAreaKind();
    if (cardAreaChoosesPulseColour(kind)) {
        const int draw = m_random.roll(3);
        if (const auto colour = pulseColourForCardArea(
                kind, m_services.cardAreaPatternName(kind), colourSet, draw)) {
            choose(*colour, ground);
        }
    }
}

void StatusPulse::choose(PulseColour colour, const std::optional<forms::ReadingGround>& ground)
{
    m_state.PulseColourName = colour;
    forms::Label& prompt = m_form1.table.LblDiscardNfo;
    m_fullShade = readableOn(pulseShade(colour, 0), ground, prompt);
    prompt.setForeColor(readableOn(pulseLabelColour(colour), ground, prompt));
}

std::optional<forms::ReadingGround> StatusPulse::promptGround()
{
    return forms::readingGroundOf(m_form1.table.LblDiscardNfo);
}

void StatusPulse::onTimerNotAllow()
{
    // The fade steps that showed nothing since the last tick are taken now, in their order; only
    // the last of them can show, so the letters change at the same moments as step by step.
    const int steps = std::exchange(m_stepsPerTick, 1);
    for (int step = 0; step < steps && m_state.PulseState != PulseState::end; ++step) {
        pulseStep();
    }
    aimAtNextShownStep();
}

void StatusPulse::pulseStep()
{
    forms::Timer& timer = m_form1.layout.TimerNotAllow;
    if (m_state.PulseState == PulseState::wait) {
        m_state.PulseState = PulseState::None;
    }
    if (m_state.PulseState == PulseState::None) {
        m_state.PulseLevel = nextLevel(m_state.PulseLevel);
        timer.setInterval(kFadeStep);
    }
    if (m_state.PulseLevel <= 0) {
        timer.setInterval(kHoldAtFull);
        ++m_state.PulseCount;
    }
    if (m_state.PulseState == PulseState::GO) {
        m_state.PulseSpeedPattern = m_random.roll(6);
        timer.setInterval(kHoldFirst);
        m_state.PulseState = PulseState::wait;
        m_state.PulseDirection = PulseDirection::None;
    }
    if (m_state.PulseCount >= 100 && m_state.PulseKeep == PulseKeep::KeepMSG) {
        m_state.PulseCount = 1;
    }
    if (m_state.PulseCount < 3 || m_state.PulseKeep != PulseKeep::None) {
        ApplyPulseColour();
        return;
    }
    stopPulse();
}

int StatusPulse::nextLevel(int level) const
{
    const FadeSteps steps = fadeSteps(m_state.PulseSpeedPattern);
    if (m_state.PulseDirection == PulseDirection::MIN) {
        return level - steps.fall;
    }
    if (m_state.PulseDirection == PulseDirection::PLUS) {
        return level + steps.rise;
    }
    return level;
}

void StatusPulse::aimAtNextShownStep()
{
    forms::Timer& timer = m_form1.layout.TimerNotAllow;
    if (m_state.PulseState != PulseState::None || timer.interval() != kFadeStep
        || !timer.enabled()) {
        return;
    }
    // Within a fade the level moves one way until it shows at full colour or palest: each step
    // that would not show waits for the next one that does, and the program sleeps meanwhile.
    int steps = 1;
    for (int level = nextLevel(m_state.PulseLevel); !shows(std::max(level, 0));
         level = nextLevel(level)) {
        ++steps;
    }
    if (steps > 1) {
        m_stepsPerTick = steps;
        timer.setInterval(kFadeStep * steps);
    }
}

void StatusPulse::ApplyPulseColour()
{
    if (m_state.PulseLevel < 0) {
        m_state.PulseLevel = 0;
    }
    if (shows(m_state.PulseLevel)) {
        m_shownLevel = m_state.PulseLevel;
        const forms::Colour shade =
            pulseShadeFrom(m_state.PulseColourName, m_fullShade, m_state.PulseLevel);
        if (m_state.PulseTarget == PulseTarget::LblDiscardNfoLblinfo2) {
            m_form1.table.LblDiscardNfo.setForeColor(shade);
        } else if (m_state.PulseTarget == PulseTarget::NoAllowLblinfo2) {
            m_form1.table.Lblinfo2.setForeColor(shade);
        }
    }
    if (m_state.PulseLevel == 0) {
        m_state.PulseDirection = PulseDirection::PLUS;
    } else if (m_state.PulseLevel >= kPalest) {
        m_state.PulseDirection = PulseDirection::MIN;
    }
}

bool StatusPulse::shows(int level) const
{
    return !m_shownLevel || level == 0 || level >= kPalest
        || std::abs(level - *m_shownLevel) >= kVisibleLevelStep;
}

void StatusPulse::stopPulse()
{
    forms::Label& statusLine = m_form1.table.Lblinfo2;
    statusLine.setVisible(false);
    windows::colourStatusLine(m_form1, forms::colours::kBlack);
    if (m_state.PulseTarget == PulseTarget::NoAllowLblinfo2) {
        windows::colourStatusLine(m_form1, statusLine.backColor());
        m_state.PulseTarget = PulseTarget::None;
    } else if (m_state.PulseTarget == PulseTarget::LblDiscardNfoLblinfo2) {
        m_form1.table.LblDiscardNfo.setVisible(false);
        m_state.PulseTarget = PulseTarget::None;
    }
    m_state.PulseColourName = PulseColour::None;
    m_state.PulseLevel = 0;
    m_state.PulseState = PulseState::end;
    m_stepsPerTick = 1;
    forms::Timer& timer = m_form1.layout.TimerNotAllow;
    timer.setEnabled(false);
    timer.setInterval(kRestInterval);
}

} // namespace corvandel::layout
