// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Slot places as "(left, top)" in the messages of failed checks.

#include "layout/DecorationArrangements.h"

#include <ostream>

namespace corvandel::layout {

inline void PrintTo(const SlotPlace& place, std::ostream* out)
{
    *out << "(" << place.left.value << ", " << place.top.value << ")";
}

} // namespace corvandel::layout
