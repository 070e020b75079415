// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UpdaterBridges.h"

#include "pictures/PictureSlots.h"
#include "pictures/ResourcePictureLoader.h"
#include "shell/ShellState.h"
#include "shell/SoundEffects.h"
#include "shell/UtilitiesState.h"
#include "windows/Form3.h"

namespace corvandel::app {

UpdaterShellBridge::UpdaterShellBridge(
    const shell::ShellState& shell, shell::UtilitiesState& utilities, shell::SoundEffects& sounds)
    : m_shell(shell)
    , m_utilities(utilities)
    , m_sounds(sounds)
{ }

bool UpdaterShellBridge::LanguageIsFrench() const
{
    return m_shell.LanguageIsFrench;
}

std::string UpdaterShellBridge::ProgramVersion() const
{
    return m_shell.ProgramVersion;
}

void UpdaterShellBridge::SonsHear(std::string_view SoundName)
{
    m_utilities.SoundName = SoundName;
    m_sounds.SonsHear();
}

PlainUpdaterLook::PlainUpdaterLook(const windows::Form3& form3,
    pictures::ResourcePictureLoader& loader,
    const pictures::PictureSlots& pictureSlots)
    : m_form3(form3)
    , m_loader(loader)
    , m_slots(pictureSlots)
{ }

bool PlainUpdaterLook::backdropWindowLoaded() const
{
    return m_form3.loaded();
}

forms::PicturePtr PlainUpdaterLook::scoreBoardBackdrop(std::string_view resourceName)
{
    m_loader.requestPicture("SBB-pic", resourceName);
    return m_slots.picture(pictures::PictureSlot::ImgScoreBoardBck);
}

} // namespace corvandel::app
