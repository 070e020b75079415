// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The captions beside a side's cards in the play ("GO", "Play", "Playing"): shown at their size,
// in black, or the colour nearest to black that reads on what lies under them at that moment
// (the table's pattern or a crib pile).

#include <string>

namespace corvandel::forms {
class Label;
} // namespace corvandel::forms

namespace corvandel::engine {

void showGoCaption(forms::Label& label, std::string caption, double sizePoints);

} // namespace corvandel::engine
