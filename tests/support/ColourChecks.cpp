// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ColourChecks.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace corvandel::forms {

void PrintTo(const Colour& colour, std::ostream* out)
{
    *out << "RGB(" << int(colour.red) << ", " << int(colour.green) << ", " << int(colour.blue)
         << ")";
}

} // namespace corvandel::forms

namespace corvandel::testing {
namespace {

// Whether `shown` lies on the line from `from` to `end` (each channel rounded to a whole number).
bool onTheWayTo(forms::Colour shown, forms::Colour from, forms::Colour end)
{
    const std::array<int, 3> a {from.red, from.green, from.blue};
    const std::array<int, 3> b {end.red, end.green, end.blue};
    const std::array<int, 3> s {shown.red, shown.green, shown.blue};
    std::size_t widest = 0;
    for (std::size_t c = 1; c < 3; ++c) {
        if (std::abs(b[c] - a[c]) > std::abs(b[widest] - a[widest])) {
            widest = c;
        }
    }
    if (b[widest] == a[widest]) {
        return false;
    }
    const double share = double(s[widest] - a[widest]) / (b[widest] - a[widest]);
    // Not the end itself: a text shown in plain black or white stands in for any colour.
    if (share <= 0.0 || share >= 0.98) {
        return false;
    }
    for (std::size_t c = 0; c < 3; ++c) {
        if (std::abs(a[c] + (b[c] - a[c]) * share - s[c]) > 1.5) {
            return false;
        }
    }
    return true;
}

} // namespace

bool showsOrStandsIn(forms::Colour shown, forms::Colour wanted)
{
    return shown == wanted || onTheWayTo(shown, wanted, forms::colours::kBlack)
        || onTheWayTo(shown, wanted, forms::colours::kWhite);
}

} // namespace corvandel::testing
