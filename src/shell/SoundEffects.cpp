// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SoundEffects.h"

#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace corvandel::shell {

SoundEffects::SoundEffects(
    UtilitiesState& state, const platform::Resources& resources, platform::Audio& audio)
    : m_state(state)
    , m_resources(resources)
    , m_audio(audio)
{ }

// Neither failure reaches the caller: each one ends as a warning in the log.
void SoundEffects::SonsHear()
{
    const auto sound = m_resources.ReadResource(m_state.SoundName);
    // Without the resource there is nothing to hand to playSound, so the method leaves here and
    // whatever played before is not touched by it.
    if (!sound) {
        platform::logWarning("no sound named \"" + m_state.SoundName + "\"");
        return;
    }
    if (const auto played = m_audio.playSound(*sound); !played) {
        platform::logWarning("sound \"" + m_state.SoundName + "\" not played: " + played.error());
    }
}

} // namespace corvandel::shell
