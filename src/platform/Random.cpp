// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Random.h"

namespace corvandel::platform {

int Random::roll(int faces)
{
    return int(faces * u()) + 1;
}

} // namespace corvandel::platform
