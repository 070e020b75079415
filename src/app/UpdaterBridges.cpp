// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UpdaterBridges.h"

#include "pictures/PictureSlots.h"
#include "pictures/ResourcePictureLoader.h"
#include "pictures/Skin.h"
#include "shell/ShellState.h"
#include "shell/SoundEffects.h"
#include "shell/UtilitiesState.h"
#include "windows/Form1.h"
#include "windows/Form3.h"
#include "windows/frmUpdate.h"

#include <string>

namespace corvandel::app {

// Answers the updater's questions from state that other parts own, and passes its requests on to
// them. The shell bridge reads the language and version at each call and plays sounds by name; the
// look bridge reads the skin, the backdrop window's pictures and the button glow. Both hold
// references, so the objects handed in must outlive them. The look's constructor binds the glow
// name that startUpdaterGlow later uses.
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
    // The sound player's call takes no argument, so the name has to be in the shared utilities
    // state before it.
    m_utilities.SoundName = SoundName;
    m_sounds.SonsHear();
}

SkinUpdaterLook::SkinUpdaterLook(pictures::Skin& skin,
    Windows windows,
    pictures::ResourcePictureLoader& loader,
    const pictures::PictureSlots& pictureSlots)
    : m_skin(skin)
    , m_windows(windows)
    , m_loader(loader)
    , m_slots(pictureSlots)
{
    // The name bound here must stay the same as the one startUpdaterGlow passes.
    m_skin.glow().bindGlowTarget("Update", m_windows.frmUpdate.ImgUpdater, m_windows.frmUpdate);
}

updater::UpdaterSkin SkinUpdaterLook::updaterSkin() const
{
    const pictures::SkinState& state = m_skin.state();
    // Values are matched by position: two neighbours of the same type, such as the colours, could
    // be swapped without a compile error.
    return {m_skin.CurrentColourSet(),
        state.picks.TubeVariant,
        state.picks.ButtonVariant,
        state.verticalTubeName,
        state.velourName,
        state.SkinTextColour,
        state.SkinAccentColour,
        state.SkinPanelColour,
        state.derived.TubeFrameColour,
        state.derived.StatsTextColour,
        state.derived.TitleColour};
}

bool SkinUpdaterLook::backdropWindowLoaded() const
{
    return m_windows.form3.loaded();
}

forms::PicturePtr SkinUpdaterLook::tubesHorizontalBackground() const
{
    return m_windows.form3.skin.ImgPlyrzTubesH.picture();
}

forms::PicturePtr SkinUpdaterLook::tubesVerticalBackground() const
{
    return m_windows.form3.skin.ImgPlyrzTubesV.picture();
}

forms::PicturePtr SkinUpdaterLook::velourBackground() const
{
    return m_windows.form3.skin.ImgPlyrzVelour.picture();
}

forms::PicturePtr SkinUpdaterLook::smallSuitPicture(int number) const
{
    const forms::ControlArray<forms::Image>& suits = m_windows.form3.backdrop.ImgsmSuits;
    // A number the control array does not hold gives a null picture.
    return suits.contains(number) ? suits[number].picture() : nullptr;
}

forms::PicturePtr SkinUpdaterLook::scoreBoardBackdrop(std::string_view resourceName)
{
    // The request must come first: the slot read below would otherwise give what it held before.
    m_loader.requestPicture("SBB-pic", resourceName);
    return m_slots.picture(pictures::PictureSlot::ImgScoreBoardBck);
}

bool SkinUpdaterLook::buttonGlowRunning() const
{
    return m_skin.glow().running();
}

void SkinUpdaterLook::startUpdaterGlow()
{
    m_skin.glow().startGlow("Update");
}

void SkinUpdaterLook::stopButtonGlow()
{
    // Stopping goes by the button's image, not by the bound name.
    m_skin.glow().stopGlowOutsideMainWindow(m_windows.frmUpdate.ImgUpdater);
}

} // namespace corvandel::app
