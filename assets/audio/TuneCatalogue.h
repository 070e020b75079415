// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built-in tunes: each name with its style and the fixed seed it is composed from.

#include "TuneStyle.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace corvandel::assets::audio {

struct TuneEntry
{
    std::string_view name;
    TuneStyle style;
    std::uint64_t seed;
};

std::span<const TuneEntry> tuneCatalogue();

} // namespace corvandel::assets::audio
