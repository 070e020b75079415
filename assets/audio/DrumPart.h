// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drum kit on the General MIDI percussion channel: a groove per style, a fill closing each
// section and a crash opening the next.

#include "MidiFile.h"
#include "TunePlan.h"

#include <cstdint>

namespace corvandel::assets::audio {

void writeDrums(const TunePlan& plan, MidiTrack& track, std::uint64_t seed);

} // namespace corvandel::assets::audio
