// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/CharacterKind.h"

#include <algorithm>
#include <iterator>

namespace corvandel::common {
namespace {

// Sorts a code point into one of four kinds by asking the range tables in turn; what no table
// holds is visible. Each table is searched by halving, so its ranges must be in ascending order
// without overlap, both ends included.
struct CodePointRange
{
    char32_t first;
    char32_t last;
};

#include "common/CharacterKindTables.inc"

template <std::size_t N> bool holds(const CodePointRange (&ranges)[N], char32_t codePoint)
{
    // The first range that does not end before the code point.
    const auto* const range = std::lower_bound(
        std::begin(ranges), std::end(ranges), codePoint, [](const CodePointRange& r, char32_t c) {
            return r.last < c;
        });
    // The range found may start after the code point: with 10-20 and 30-40, 25 finds 30-40 and is
    // refused here.
    return range != std::end(ranges) && range->first <= codePoint;
}

bool isControl(char32_t codePoint)
{
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

} // namespace

CharacterKind characterKind(char32_t codePoint)
{
    // The order decides: a code point in two tables gets the earlier kind.
    if (isControl(codePoint) || holds(kInvisible, codePoint)) {
        return CharacterKind::Invisible;
    }
    if (holds(kBlank, codePoint)) {
        return CharacterKind::Blank;
    }
    if (holds(kCombiningMarks, codePoint)) {
        return CharacterKind::CombiningMark;
    }
    return CharacterKind::Visible;
}

} // namespace corvandel::common
