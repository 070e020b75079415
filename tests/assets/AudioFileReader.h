// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Strict readers of WAV and Standard MIDI files for the resource tests: they check every field
// and event and report the first fault they meet.

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace corvandel::assets::testing {

struct WavSummary
{
    int format = 0; // 1 for PCM
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<std::int16_t> samples; // 16-bit data only
    double seconds() const;
};

struct MidiSummary
{
    int format = 0;
    int trackCount = 0;
    int division = 0;
    std::uint32_t endTick = 0; // the latest End-of-Track
    double seconds = 0.0; // playing time to the latest End-of-Track, following every tempo change
    double firstTempo = 120.0; // quarter notes per minute at tick 0
    int noteOns = 0;
    std::vector<int> programsWithNotes; // programs of melodic channels that play notes
    std::vector<std::uint8_t> melodicChannelsWithNotes;
    bool drumsPlay = false;
};

// Either the summary or the reason the bytes are not a well-formed file.
template <typename T> using Parsed = std::variant<T, std::string>;

Parsed<WavSummary> readWav(std::span<const unsigned char> bytes);
Parsed<MidiSummary> readMidi(std::span<const unsigned char> bytes);

} // namespace corvandel::assets::testing
