// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ChoiceTools.h"

#include "shell/SoundEffects.h"
#include "shell/UtilitiesState.h"

#include <string>

namespace corvandel::shell {

// Puts the name in the shared SoundName first, because SonsHear takes no argument to say which
// sound.
void ChoiceTools::playSound(std::string_view name) const
{
    utilities.SoundName = std::string(name);
    sounds.SonsHear();
}

} // namespace corvandel::shell
