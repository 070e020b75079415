// SPDX-License-Identifier: GPL-3.0-or-later
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace corvandel::assets::audio {
namespace {

void putText(std::vector<unsigned char>& out, std::string_view text)
{
    for (const char c : text) {
        out.push_back(static_cast<unsigned char>(c));
    }
}

// Writes the low byte first, as WAV requires: 22050, or 0x5622, in four bytes becomes 22 56 00 00.
void putLittleEndian(std::vector<unsigned char>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFFU));
    }
}

} // namespace

std::vector<unsigned char> encodeWav(std::span<const double> samples)
{
    constexpr int kChannels = 1;
    constexpr int kBytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);

    std::vector<unsigned char> out;
    out.reserve(44 + dataBytes);
    putText(out, "RIFF");
    // Counts what follows this field, so the 44-byte header contributes 36.
    putLittleEndian(out, 36 + dataBytes, 4);
    putText(out, "WAVE");
    putText(out, "fmt ");
    // Length of the plain PCM format block, which ends just before "data".
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2); // PCM
    putLittleEndian(out, kChannels, 2);
    putLittleEndian(out, kSampleRate, 4);
    // Bytes per second: 22050 * 1 * 2 = 44100.
    putLittleEndian(out, kSampleRate * kChannels * kBytesPerSample, 4);
    putLittleEndian(out, kChannels * kBytesPerSample, 2);
    putLittleEndian(out, 8 * kBytesPerSample, 2);
    putText(out, "data");
    putLittleEndian(out, dataBytes, 4);
    for (const double sample : samples) {
        // Clamping first keeps the result within 16 bits. Scaling by 32767 makes both extremes
        // symmetric, so -1 becomes -32767.
        const double scaled = std::round(std::clamp(sample, -1.0, 1.0) * 32767.0);
        const auto value = static_cast<std::int16_t>(scaled);
        // The unsigned cast keeps the two's complement bits: -2 is stored as FE FF.
        putLittleEndian(out, static_cast<std::uint16_t>(value), 2);
    }
    return out;
}

} // namespace corvandel::assets::audio
