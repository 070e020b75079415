// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every sound effect of the game: a caller puts the sound's resource name in SoundName and calls
// SonsHear. The sound plays from memory while the caller goes on; a sound that cannot be played
// is simply not heard.

#include "shell/UtilitiesState.h"

namespace corvandel::platform {
class Audio;
class Resources;
} // namespace corvandel::platform

namespace corvandel::shell {

class SoundEffects
{
public:
    SoundEffects(
        UtilitiesState& state, const platform::Resources& resources, platform::Audio& audio);
    SoundEffects(const SoundEffects&) = delete;
    SoundEffects& operator=(const SoundEffects&) = delete;

    // Plays SoundName, replacing the sound before it. It runs no other event before it returns,
    // so a caller's step is never split by a click or a timer tick.
    void SonsHear();

private:
    UtilitiesState& m_state;
    const platform::Resources& m_resources;
    platform::Audio& m_audio;
};

} // namespace corvandel::shell
