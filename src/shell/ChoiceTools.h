// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the pack, back, board and peg choices of the crib-options panel share: their sound, the
// temporary picture file made ready before a picture request, and the App's chance.

#include <string_view>

namespace corvandel::platform {
class Random;
} // namespace corvandel::platform

namespace corvandel::shell {

class FileUtilities;
class SoundEffects;
struct UtilitiesState;

struct ChoiceTools
{
    UtilitiesState& utilities;
    SoundEffects& sounds;
    FileUtilities& files;
    platform::Random& random;

    // A sound request: SoundName, then SonsHear.
    void playSound(std::string_view name) const;
    // "QVXmix.tmp" made sure of for a picture request (asked twice on "Again"); true on "YES".
    [[nodiscard]] bool pictureFileReady() const;
};

} // namespace corvandel::shell
