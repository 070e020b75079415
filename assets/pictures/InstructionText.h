// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of the three instruction pages in English and French: the rules of cribbage as the
// game plays them. Each page has a title and two columns of simple HTML.

#include <array>

namespace corvandel::assets {

struct InstructionPage
{
    const char* title;
    const char* leftColumn;
    const char* rightColumn;
};

extern const std::array<InstructionPage, 3> kEnglishInstructions;
extern const std::array<InstructionPage, 3> kFrenchInstructions;

} // namespace corvandel::assets
