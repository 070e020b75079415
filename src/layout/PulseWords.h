// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mailbox words of the status pulse, each with its one spelling.

#include <optional>
#include <string_view>

namespace corvandel::layout {

// `PulseTarget`: what the next pulse drives.
enum class PulseTarget
{
    None, // ""
    LblDiscardNfoLblinfo2, // "LblDiscardNfo-Lblinfo2": the prompt pulses, the status line repeats
                           // it
    NoAllowLblinfo2, // "NoAllowLblinfo2": the status line itself pulses (refusals)
};

// `PulseKeep`: whether the pulse ends by itself.
enum class PulseKeep
{
    None, // "": stops after two fades
    KeepMSG, // "KeepMSG": goes on until a later step clears it
    KeepSound, // "Keep-Sound": the next pulse starts without its sound
};

// `PulseState`: the pulse timer's step.
enum class PulseState
{
    None, // "": fading
    GO, // "GO": armed
    wait, // "wait": holding before the first fade
    end, // "end": stopped
};

// `PulseDirection`: which way the fade level moves.
enum class PulseDirection
{
    None, // "": before the first step
    PLUS, // "PLUS": paler
    MIN, // "MIN": fuller
};

[[nodiscard]] std::string_view pulseTargetWord(PulseTarget target);
[[nodiscard]] std::optional<PulseTarget> pulseTargetFromWord(std::string_view word);
[[nodiscard]] std::string_view pulseKeepWord(PulseKeep keep);
[[nodiscard]] std::optional<PulseKeep> pulseKeepFromWord(std::string_view word);
[[nodiscard]] std::string_view pulseStateWord(PulseState state);
[[nodiscard]] std::string_view pulseDirectionWord(PulseDirection direction);

} // namespace corvandel::layout
