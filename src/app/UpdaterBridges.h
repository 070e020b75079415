// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the App hands the updater what other rooms own: the shell's language, version and sounds,
// and the skin its look copies.

#include "updater/UpdaterServices.h"

namespace corvandel::pictures {
class PictureSlots;
class ResourcePictureLoader;
class Skin;
} // namespace corvandel::pictures

namespace corvandel::platform {
class Resources;
} // namespace corvandel::platform

namespace corvandel::shell {
class SoundEffects;
struct ShellState;
struct UtilitiesState;
} // namespace corvandel::shell

namespace corvandel::windows {
class Form1;
class Form3;
class frmUpdate;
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

// The skin as the updater's look reads it: the colour set, its picks and colours, the card-area
// backgrounds the tiler built on the backdrop window, and the glow of the updater's button. The
// score-board backdrop comes through the picture request, into the panel window's slot.
class SkinUpdaterLook final : public updater::UpdaterLook
{
public:
    struct Windows
    {
        const windows::Form1& form1;
        const windows::Form3& form3;
        windows::frmUpdate& frmUpdate;
    };

    SkinUpdaterLook(pictures::Skin& skin,
        Windows windows,
        pictures::ResourcePictureLoader& loader,
        const pictures::PictureSlots& pictureSlots,
        const platform::Resources& resources);

    [[nodiscard]] updater::UpdaterSkin updaterSkin() const override;
    [[nodiscard]] bool backdropWindowLoaded() const override;
    [[nodiscard]] forms::PicturePtr tubesHorizontalBackground() const override;
    [[nodiscard]] forms::PicturePtr tubesVerticalBackground() const override;
    [[nodiscard]] forms::PicturePtr velourBackground() const override;
    // The backdrop window keeps no small suits yet: the picture comes from its design resource.
    [[nodiscard]] forms::PicturePtr smallSuitPicture(int number) const override;
    [[nodiscard]] forms::PicturePtr scoreBoardBackdrop(std::string_view resourceName) override;
    [[nodiscard]] bool buttonGlowRunning() const override;
    void startUpdaterGlow() override;
    void stopButtonGlow() override;

private:
    pictures::Skin& m_skin;
    Windows m_windows;
    pictures::ResourcePictureLoader& m_loader;
    const pictures::PictureSlots& m_slots;
    const platform::Resources& m_resources;
};

} // namespace corvandel::app
