// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the pack, back, board and peg choices of the crib-options panel share: their sound and the
// App's chance.

#include <string_view>

namespace corvandel::platform {
class Random;
} // namespace corvandel::platform

namespace corvandel::shell {

class SoundEffects;
struct UtilitiesState;

struct ChoiceTools
{
    UtilitiesState& utilities;
    SoundEffects& sounds;
    platform::Random& random;

    // A sound request: SoundName, then SonsHear.
    void playSound(std::string_view name) const;
};

} // namespace corvandel::shell
