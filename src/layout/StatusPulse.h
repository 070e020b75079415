// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pulsing status message: a prompt whose text colour fades from a full colour to a pale shade
// and back on the timer `TimerNotAllow`, twice or, with "KeepMSG", until a later step releases it;
// refusals pulse the status line in red.

#include "forms/Colour.h"
#include "forms/ReadableText.h"
#include "layout/LayoutState.h"

#include <optional>
#include <string>
#include <string_view>

namespace corvandel::platform {
class Random;
} // namespace corvandel::platform

namespace corvandel::windows {
class Form1;
} // namespace corvandel::windows

namespace corvandel::layout {

// What the pulse asks of the rooms around it.
class StatusPulseServices
{
public:
    virtual ~StatusPulseServices() = default;
    virtual void SonsHear(std::string_view SoundName) = 0;
    // The skin's `CurrentColourSet` ("Blue" .. "White", "" before a skin).
    [[nodiscard]] virtual std::string CurrentColourSet() const = 0;
    // The card area's `PatternKind` ("Velour", "Tubes", ...).
    [[nodiscard]] virtual std::string CardAreaKind() const = 0;
    // The resource name of the card area's pattern of that kind (for "4-Suits" and "Plaid" the
    // colour-set word they were built with).
    [[nodiscard]] virtual std::string cardAreaPatternName(std::string_view CardAreaKind) const = 0;
};

class StatusPulse
{
public:
    StatusPulse(LayoutState& state,
        windows::Form1& form1,
        platform::Random& random,
        StatusPulseServices& services);
    StatusPulse(const StatusPulse&) = delete;
    StatusPulse& operator=(const StatusPulse&) = delete;
    ~StatusPulse();

    void setPulseTarget(layout::PulseTarget target);
    void setPulseKeep(layout::PulseKeep keep);

    // Pulses the texts the caller has put into `LblDiscardNfo` and `Lblinfo2`, by `PulseTarget`
    // and `PulseKeep`; a running pulse stops first.
    void PulseStatusMessage();
    // A refused menu entry: the status line shows `text`; a red pulse of it starts unless a pulse
    // runs, which then goes on with its own target and colour.
    void startRefusalPulse(std::string text);

private:
    void onTimerNotAllow();
    // One 60 ms step of the pulse, as the timer once took each.
    void pulseStep();
    // The fade level one step after `level`, by the pulse's speed and direction.
    [[nodiscard]] int nextLevel(int level) const;
    // Aims the timer at the next fade step that shows on the letters.
    void aimAtNextShownStep();
    void ApplyPulseColour();
    void choosePulseColour();
    // `ground` is what the prompt lies on, read once for all the choices of one pulse.
    void choose(PulseColour colour, const std::optional<forms::ReadingGround>& ground);
    void stopPulse();
    // Whether a step to `level` shows on the letters.
    [[nodiscard]] bool shows(int level) const;
    // What the window shows under the pulsing prompt now: the card area and whatever lies on it,
    // or the plate the prompt then gets.
    [[nodiscard]] std::optional<forms::ReadingGround> promptGround();

    LayoutState& m_state;
    windows::Form1& m_form1;
    platform::Random& m_random;
    StatusPulseServices& m_services;
    // What stands in for the pulse colour's shade at level 0.
    forms::Colour m_fullShade;
    // The level the letters show, once a fade step has shown one in this pulse.
    std::optional<int> m_shownLevel;
    // The fade steps the next tick takes: those that show nothing, then one that does.
    int m_stepsPerTick = 1;
};

} // namespace corvandel::layout
