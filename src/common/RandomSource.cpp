// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/RandomSource.h"

namespace corvandel::common {

int die(RandomSource& random, int faces)
{
    const int face = static_cast<int>(faces * random.u()) + 1;
    // A source that strays to 1.0 or below 0 must still give a face of the die.
    if (face < 1) {
        return 1;
    }
    return face > faces ? faces : face;
}

} // namespace corvandel::common
