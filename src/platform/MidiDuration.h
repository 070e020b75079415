// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The playing time of a standard MIDI file, read from its events and tempo changes, because the
// synthesizer cannot tell the length of a tune.

#include <chrono>
#include <optional>
#include <span>

namespace corvandel::platform {

// Nothing when the bytes are no well-formed standard MIDI file.
[[nodiscard]] std::optional<std::chrono::milliseconds> midiDuration(
    std::span<const unsigned char> midi);

} // namespace corvandel::platform
