// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture families of the resource catalogue, spelled out name by name: the expected kind and
// size of every picture name the game's rules can build.

#include "ResourcePictureChecks.h"

#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace corvandel::assets::testing {

struct Expected
{
    std::string name;
    FileKind kind;
    int width;
    int height;
    int maxSide = 0; // when above 0: a square whose side lies in width..maxSide
};

struct FamilyRow
{
    const char* name;
    std::vector<Expected> (*expected)();
};

[[nodiscard]] std::span<const FamilyRow> catalogueFamilies();

// Names a family in test output.
void PrintTo(const FamilyRow& row, std::ostream* out);

} // namespace corvandel::assets::testing
