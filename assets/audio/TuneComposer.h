// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Composes one tune of the catalogue into a General MIDI file.

#include "TuneCatalogue.h"

#include <vector>

namespace corvandel::assets::audio {

[[nodiscard]] std::vector<unsigned char> composeTune(const TuneEntry& tune);

// Playing time of the composed tune in seconds.
double tuneSeconds(const TuneEntry& tune);

} // namespace corvandel::assets::audio
