// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the App hands the updater what other rooms own: the shell's language, version and sounds,
// and the skin its look copies while the game wears its plain look.

#include "updater/UpdaterServices.h"

namespace corvandel::pictures {
class PictureSlots;
class ResourcePictureLoader;
} // namespace corvandel::pictures

namespace corvandel::shell {
class SoundEffects;
struct ShellState;
struct UtilitiesState;
} // namespace corvandel::shell

namespace corvandel::windows {
class Form3;
} // namespace corvandel::windows

namespace corvandel::app {

class UpdaterShellBridge final : public updater::UpdaterServices
{
public:
    UpdaterShellBridge(const shell::ShellState& shell,
        shell::UtilitiesState& utilities,
        shell::SoundEffects& sounds);

    [[nodiscard]] bool LanguageIsFrench() const override;
    [[nodiscard]] std::string ProgramVersion() const override;
    void SonsHear(std::string_view SoundName) override;

private:
    const shell::ShellState& m_shell;
    shell::UtilitiesState& m_utilities;
    shell::SoundEffects& m_sounds;
};

// The skin as the updater sees it while the game wears its plain look: no colour set, no
// card-area backgrounds, no small suits and no glow yet. The score-board backdrop comes through
// the picture request, into the panel window's slot once that is bound.
class PlainUpdaterLook final : public updater::UpdaterLook
{
public:
    PlainUpdaterLook(const windows::Form3& form3,
        pictures::ResourcePictureLoader& loader,
        const pictures::PictureSlots& pictureSlots);

    [[nodiscard]] updater::UpdaterSkin updaterSkin() const override { return {}; }
    [[nodiscard]] bool backdropWindowLoaded() const override;
    [[nodiscard]] forms::PicturePtr tubesHorizontalBackground() const override { return nullptr; }
    [[nodiscard]] forms::PicturePtr tubesVerticalBackground() const override { return nullptr; }
    [[nodiscard]] forms::PicturePtr velourBackground() const override { return nullptr; }
    [[nodiscard]] forms::PicturePtr smallSuitPicture(int) const override { return nullptr; }
    [[nodiscard]] forms::PicturePtr scoreBoardBackdrop(std::string_view resourceName) override;
    [[nodiscard]] bool buttonGlowRunning() const override { return false; }
    void startUpdaterGlow() override { }
    void stopButtonGlow() override { }

private:
    const windows::Form3& m_form3;
    pictures::ResourcePictureLoader& m_loader;
    const pictures::PictureSlots& m_slots;
};

} // namespace corvandel::app
