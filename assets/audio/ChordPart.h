// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chord instrument and the sustained pad behind it.

#include "MidiFile.h"
#include "TunePlan.h"

#include <cstdint>

namespace corvandel::assets::audio {

void writeChords(const TunePlan& plan, MidiTrack& track, int channel, std::uint64_t seed);
void writePad(const TunePlan& plan, MidiTrack& track, int channel);

} // namespace corvandel::assets::audio
