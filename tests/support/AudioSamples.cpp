// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/AudioSamples.h"

#include <cmath>
#include <numbers>
#include <string_view>

namespace corvandel::testing {
namespace {

// Builds whole sound files by appending bytes to a vector, with no file on disk. The WAV writer
// uses the low-byte-first helper, as RIFF requires, and the MIDI writer the high-byte-first one.
// Sizes are worked out before the data they describe is appended.
void text(Bytes& out, std::string_view tag)
{
    for (const char c : tag) {
        out.push_back(static_cast<unsigned char>(c));
    }
}

void little(Bytes& out, std::uint32_t value, int count)
{
    for (int i = 0; i < count; ++i) {
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
}

void big(Bytes& out, std::uint32_t value, int count)
{
    for (int i = count - 1; i >= 0; --i) {
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
}

} // namespace

Bytes toneWav(int milliseconds, int sampleRate)
{
    // Multiplied before dividing so that only a fraction of a sample is lost: 250 ms at 22050 Hz
    // gives 5512.
    const std::uint32_t samples = std::uint32_t(sampleRate) * std::uint32_t(milliseconds) / 1000;
    const std::uint32_t dataBytes = samples * 2;
    Bytes wav;
    text(wav, "RIFF");
    // The 36 bytes are "WAVE" (4), the whole format chunk (24) and the data chunk's header (8).
    little(wav, 36 + dataBytes, 4);
    text(wav, "WAVE");
    text(wav, "fmt ");
    little(wav, 16, 4);
    little(wav, 1, 2); // PCM
    little(wav, 1, 2); // mono
    little(wav, std::uint32_t(sampleRate), 4);
    little(wav, std::uint32_t(sampleRate) * 2, 4);
    little(wav, 2, 2);
    little(wav, 16, 2);
    text(wav, "data");
    little(wav, dataBytes, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double level = 2000 * std::sin(2 * std::numbers::pi * 440 * i / sampleRate);
        // A negative level keeps its two's complement bits: -2 is written as FE FF.
        little(wav, std::uint32_t(std::int16_t(level)) & 0xFFFF, 2);
    }
    return wav;
}

Bytes midiFile(std::uint16_t format, std::uint16_t division, const std::vector<Bytes>& tracks)
{
    Bytes midi;
    text(midi, "MThd");
    big(midi, 6, 4);
    big(midi, format, 2);
    big(midi, std::uint32_t(tracks.size()), 2);
    big(midi, division, 2);
    for (const Bytes& track : tracks) {
        text(midi, "MTrk");
        big(midi, std::uint32_t(track.size()), 4);
        midi.insert(midi.end(), track.begin(), track.end());
    }
    return midi;
}

Bytes oneNoteMidi()
{
    // 48 of 96 ticks is half a beat, so 250 ms at the default 500 ms a beat. The last four bytes
    // are the required end-of-track event.
    return midiFile(0, 96, {{0x00, 0x90, 60, 100, 48, 0x80, 60, 0, 0x00, 0xFF, 0x2F, 0x00}});
}

} // namespace corvandel::testing
