// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lead voice: each section letter gets a two-bar motif that returns, moved onto the chords of
// the moment, between freer bars, and each phrase closes on a long chord tone.

#include "MidiFile.h"
#include "TunePlan.h"

#include <cstdint>

namespace corvandel::assets::audio {

void writeMelody(const TunePlan& plan, MidiTrack& track, int channel, std::uint64_t seed);

} // namespace corvandel::assets::audio
