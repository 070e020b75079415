// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the side screens, the music, the quit countdown and the hover feedback ask of the rooms
// around the shell: the pictures and the skin's values (pictures and skins), the small
// decorations of the backdrop window, the statistics in memory and whether a game runs (the
// engine), the layout, the glow of the picture buttons, the updater window and the lobby. The App
// wires each to its real owner; tests give recording fakes.

#include "engine/Statistics.h"
#include "forms/Picture.h"

#include <string>
#include <string_view>

namespace corvandel::forms {
class Image;
} // namespace corvandel::forms

namespace corvandel::shell {

// The statistics, about and instructions screens of the panel window.
class PanelScreenServices
{
public:
    virtual ~PanelScreenServices() = default;
    // A picture request: the resource lands in the slot that the key names.
    virtual void LoadResourcePicture(
        std::string_view PictureRequestKey, std::string_view resourceName) = 0;
    // The skin's colour set ("Blue" .. "White", "" before a skin) and tube colour names
    // ("Blue1" .. "White3", "" when none).
    [[nodiscard]] virtual std::string CurrentColourSet() const = 0;
    [[nodiscard]] virtual std::string TubeColourName() const = 0;
    [[nodiscard]] virtual std::string TubeTipColourName() const = 0;
    [[nodiscard]] virtual bool LargeLayout() const = 0;
    // The totals and histories in memory.
    [[nodiscard]] virtual const engine::Statistics& statistics() const = 0;
    // One of the backdrop window's 52 small suit pictures, 1..52.
    [[nodiscard]] virtual forms::PicturePtr smallSuitPicture(int index) const = 0;
    // Shows the updater window modally; its load hides the about box.
    virtual void openUpdater() = 0;
    // The skin's colours on the statistics screen's texts, readable on its pictures.
    virtual void colourStatisticsTexts() = 0;
};

// The music's question to the engine.
class MusicServices
{
public:
    virtual ~MusicServices() = default;
    // `NoGameRunning`: the idle tunes play then, the in-game tunes otherwise.
    [[nodiscard]] virtual bool NoGameRunning() const = 0;
};

// The quit countdown's neighbours.
class QuitServices
{
public:
    virtual ~QuitServices() = default;
    [[nodiscard]] virtual std::string CurrentColourSet() const = 0;
    // The backdrop window's store of quit panel backgrounds, 1..7 (Blue .. White).
    [[nodiscard]] virtual forms::PicturePtr quitPanelBackground(int index) const = 0;
    // Whether the player is listed in the online lobby (`ListedFlag` not "").
    [[nodiscard]] virtual bool ListedInLobby() const = 0;
    // `MyIp`: the player's address as the lobby reported it.
    [[nodiscard]] virtual std::string MyIp() const = 0;
    // The lobby's remove request was sent: its reply ("" when none came) goes to the lobby's
    // reply box, the player is no longer listed and the notify box is unticked.
    virtual void lobbyRemovalDone(const std::string& reply) = 0;
};

// The glow of the large picture buttons (PLAY, BEGIN, Once More), which the skin animates.
class ButtonGlow
{
public:
    virtual ~ButtonGlow() = default;
    // Starts the glow of "OpenNow", "CribNow" or "NewGame" unless a glow runs already.
    virtual void startGlow(std::string_view GlowTarget) = 0;
    // Stops a running glow and gives `still` the still button picture.
    virtual void stopGlow(forms::Image& still) = 0;
};

} // namespace corvandel::shell
