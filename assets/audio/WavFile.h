// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Encodes mono samples as a 16-bit PCM WAV file.

#include <span>
#include <vector>

namespace corvandel::assets::audio {

inline constexpr int kSampleRate = 22050;

// Samples are in [-1, 1]; anything outside is clamped rather than wrapped.
[[nodiscard]] std::vector<unsigned char> encodeWav(std::span<const double> samples);

} // namespace corvandel::assets::audio
