// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bass part: roots and fifths, walking lines, boogie, funk and dance figures.

#include "MidiFile.h"
#include "TunePlan.h"

#include <cstdint>

namespace corvandel::assets::audio {

void writeBass(const TunePlan& plan, MidiTrack& track, int channel, std::uint64_t seed);

} // namespace corvandel::assets::audio
