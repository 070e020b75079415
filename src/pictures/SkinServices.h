// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the skin asks of the rooms around it: sounds and music, the start-up's state and its end,
// the settings the picture names follow, whether a game runs, the table layout's screen values
// and backdrop words, the refusal pulse, the backdrop window's pattern and decorations (which the
// backdrop owns), and the own-picture chooser. The App wires each to its owner; tests give
// recording fakes.

#include <string>
#include <string_view>

namespace corvandel::pictures {

class SkinServices
{
public:
    virtual ~SkinServices() = default;

    virtual void SonsHear(std::string_view SoundName) = 0;
    // Starts the background music from freshly shuffled playlists.
    virtual void xMidiJoue() = 0;

    // `StartupState`: "PrepareCrib" while start-up builds its skin, "CribGameLoaded" after.
    [[nodiscard]] virtual std::string StartupState() const = 0;
    // The start-up skin is complete: the main window takes input and start-up is over.
    virtual void onStartupSkinFinished() = 0;

    [[nodiscard]] virtual bool LanguageIsFrench() const = 0;
    [[nodiscard]] virtual int BoardStyle() const = 0;
    [[nodiscard]] virtual bool SpeedGame() const = 0;
    // The board picture's resource name for the board style, game length, colour set and back.
    [[nodiscard]] virtual std::string BoardPictureName(int BoardStyle,
        bool SpeedGame,
        std::string_view CurrentColourSet,
        int CardBackIndex) const = 0;
    [[nodiscard]] virtual bool NoGameRunning() const = 0;

    [[nodiscard]] virtual bool LargeLayout() const = 0;
    [[nodiscard]] virtual bool ScreenHasMargin() const = 0;
    [[nodiscard]] virtual std::string MainWindowMode() const = 0;
    // `BackdropOn`: "ON" or "OFF", whether the backdrop's decorations cycle.
    [[nodiscard]] virtual std::string BackdropOn() const = 0;
    // `BackdropKind`: the `PatternKind` of the backdrop's pattern.
    [[nodiscard]] virtual std::string BackdropKind() const = 0;
    virtual void setBackdropKind(std::string_view BackdropKind) = 0;
    // `SplashBackdropFlag`: not "" until PLAY lays out the game window.
    [[nodiscard]] virtual std::string SplashBackdropFlag() const = 0;
    // Shows a refusal on the status line, pulsing red unless a pulse runs already.
    virtual void startRefusalPulse(std::string text) = 0;

    // Switches the backdrop's decoration timer on; its next tick goes on with the cycle.
    virtual void switchDecorationTimerOn() = 0;
    // The decorations of the game window with a margin, switched by a new random draw of the
    // backgrounds, and by a new desktop backdrop.
    virtual void switchDecorationsByBackgroundsChoice() = 0;
    virtual void switchDecorationsByDesktopBackdrop() = 0;
    // The backdrop window puts its pattern's tile into its pattern box and names its
    // `BackdropKind`.
    virtual void Montretoi() = 0;

    // Opens the own-picture chooser over the player's card area, modal.
    virtual void openOwnPictureChooser() = 0;
    // The chooser's frame shows on the panel window.
    [[nodiscard]] virtual bool ownPictureChooserShown() const = 0;
};

} // namespace corvandel::pictures
