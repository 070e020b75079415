// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the updater asks of the rooms around it: the language, the program's version and the
// sounds of the shell, and the skin that its look copies.

#include "forms/Colour.h"
#include "forms/Picture.h"

#include <string>
#include <string_view>

namespace corvandel::updater {

class UpdaterServices
{
public:
    virtual ~UpdaterServices() = default;

    [[nodiscard]] virtual bool LanguageIsFrench() const = 0;
    [[nodiscard]] virtual std::string ProgramVersion() const = 0;
    // Plays a sound effect by its resource name, as SoundName and SonsHear do.
    virtual void SonsHear(std::string_view SoundName) = 0;
};

// The skin as the updater's look reads it when the window opens.
struct UpdaterSkin
{
    // "Blue" .. "White"; "" while no colour set is applied.
    std::string CurrentColourSet;
    int TubeVariant = 0;
    int ButtonVariant = 0;
    // The skin's vertical tube name ("TUBEBLU1") and velour name ("BCKBLU1").
    std::string tubeName;
    std::string velourName;
    forms::Colour SkinTextColour;
    forms::Colour SkinAccentColour;
    forms::Colour SkinPanelColour;
    forms::Colour TubeFrameColour;
    forms::Colour StatsTextColour;
    forms::Colour TitleColour;
};

class UpdaterLook
{
public:
    virtual ~UpdaterLook() = default;

    [[nodiscard]] virtual UpdaterSkin updaterSkin() const = 0;
    // The backdrop window, which holds the skin's card-area backgrounds and the small suits.
    [[nodiscard]] virtual bool backdropWindowLoaded() const = 0;
    // The card-area backgrounds the skin has built; null when there is none.
    [[nodiscard]] virtual forms::PicturePtr tubesHorizontalBackground() const = 0;
    [[nodiscard]] virtual forms::PicturePtr tubesVerticalBackground() const = 0;
    [[nodiscard]] virtual forms::PicturePtr velourBackground() const = 0;
    // The small suit picture 1..52 of the backdrop window; null when there is none.
    [[nodiscard]] virtual forms::PicturePtr smallSuitPicture(int number) const = 0;
    // Requests the score-board backdrop `resourceName` ("SCRBCKBLU") into the panel window's
    // picture with the key "SBB-pic", and gives what landed there.
    [[nodiscard]] virtual forms::PicturePtr scoreBoardBackdrop(std::string_view resourceName) = 0;

    // The glow of the updater's button picture: started only while none runs, with the glow
    // style the about box keeps and the target "Update"; stopped only while one runs.
    [[nodiscard]] virtual bool buttonGlowRunning() const = 0;
    virtual void startUpdaterGlow() = 0;
    virtual void stopButtonGlow() = 0;
};

} // namespace corvandel::updater
