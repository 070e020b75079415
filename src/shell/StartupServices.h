// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the start-up, the start panel and the quit ask of the rooms around the shell: the skin,
// the picture requests, the screen layout, the music, the engine's statistics and marathon
// markers, and the end of the program. The App wires each to its real owner; tests give
// recording fakes.

#include "common/Card.h"
#include "engine/Statistics.h"
#include "forms/Picture.h"
#include "platform/Machine.h"

#include <string>
#include <string_view>

namespace corvandel::shell {

// The start-up skin and the colour set. The shell marks `StartupSkinDone` and
// `LoadingGameMarker` itself around the calls; the skin reports the end of its staged tiling
// through StartupChain::onStartupSkinFinished.
class StartupSkin
{
public:
    virtual ~StartupSkin() = default;
    // Draws the start-up skin and starts the music; called once, at the fifth set-up tick.
    virtual void PickStartupSkin() = 0;
    // Applies the colour set and starts the staged tiling of the backgrounds.
    virtual void ApplyColourSet() = 0;
};

class StartupPictures
{
public:
    virtual ~StartupPictures() = default;
    // Loads a resource picture into the slot that the picture-request key names; returns once it
    // is in place or given up.
    virtual void LoadResourcePicture(
        std::string_view PictureRequestKey, std::string_view resourceName) = 0;
    // Fills the picture bank with the 52 faces of `CardPackName`.
    virtual void LoadCardPack() = 0;
    // The face of a card in the picture bank.
    [[nodiscard]] virtual forms::PicturePtr cardFace(common::CardNumber card) const = 0;
};

// The screen measures and the main window's mode, which the table layout owns.
class StartupLayout
{
public:
    virtual ~StartupLayout() = default;
    // The first measure: `ScreenWidthPx`, `ScreenHeightPx`, `LargeLayout` and `ScreenHasMargin`
    // by the start-up rule.
    virtual void measureScreenAtStart() = 0;
    // The screen at the last measure, in pixels.
    [[nodiscard]] virtual platform::ScreenSize lastScreenMeasure() const = 0;
    [[nodiscard]] virtual bool LargeLayout() const = 0;
    // "" at start, "Agree" once the terms are accepted, "Play" once PLAY laid the game window out.
    [[nodiscard]] virtual std::string MainWindowMode() const = 0;
    virtual void setMainWindowMode(std::string_view mode) = 0;
    // Measures the screen again and adapts the windows to it.
    virtual void EcranResize() = 0;
};

class StartupMusic
{
public:
    virtual ~StartupMusic() = default;
    // Starts the background music from freshly shuffled playlists; the start-up skin calls it.
    virtual void xMidiJoue() = 0;
    // Closes the music device when it is open; the panel window's unload asks it.
    virtual void closeMusicDevice() = 0;
};

// The engine's side of the values read at start.
class StartupEngine
{
public:
    virtual ~StartupEngine() = default;
    // The totals and histories read from the statistics file, and the marathon in progress.
    virtual void restoreStatistics(
        const engine::Statistics& statistics, int PlayerMarathonWins, int ComputerMarathonWins) = 0;
    // Puts the marathon markers on the board for the wins of the marathon in progress.
    virtual void PlaceMarathonMarkers() = 0;
};

class ProgramEnd
{
public:
    virtual ~ProgramEnd() = default;
    // Ends the program once the running handler has returned.
    virtual void endProgram() = 0;
};

} // namespace corvandel::shell
