// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ChoiceTools.h"

#include "shell/FileUtilities.h"
#include "shell/SoundEffects.h"
#include "shell/UtilitiesState.h"

#include <filesystem>
#include <string>

namespace corvandel::shell {

void ChoiceTools::playSound(std::string_view name) const
{
    utilities.SoundName = std::string(name);
    sounds.SonsHear();
}

bool ChoiceTools::pictureFileReady() const
{
    const std::filesystem::path path = files.dataFile("QVXmix.tmp");
    files.EnsureFileExists(path);
    if (utilities.FileCheckResult == "Again") {
        files.EnsureFileExists(path);
    }
    return utilities.FileCheckResult == "YES";
}

} // namespace corvandel::shell
