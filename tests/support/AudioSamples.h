// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small sound and MIDI files made in memory for tests.

#include <cstdint>
#include <vector>

namespace corvandel::testing {

using Bytes = std::vector<unsigned char>;

// A mono 16-bit PCM WAV of a quiet tone.
[[nodiscard]] Bytes toneWav(int milliseconds, int sampleRate = 22050);

// A standard MIDI file around the given track bodies (events without the "MTrk" header).
[[nodiscard]] Bytes midiFile(
    std::uint16_t format, std::uint16_t division, const std::vector<Bytes>& tracks);

// One middle C of a quarter beat at 96 ticks a beat and the default tempo: 250 ms of music.
[[nodiscard]] Bytes oneNoteMidi();

} // namespace corvandel::testing
