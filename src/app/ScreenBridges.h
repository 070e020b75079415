// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the App hands the side screens, the music, the quit countdown and the hover feedback what
// other rooms own: the skin's colours, glow and quit panel backgrounds, the layout, the engine's
// record and the updater. Until the backdrop window keeps its own stores, the small suit pictures
// are the window's design pictures; until the lobby stands, nobody is listed in it.

#include "forms/Picture.h"
#include "shell/ScreenServices.h"

#include <map>
#include <string>

namespace corvandel::engine {
class MatchEngine;
struct OnlineMailbox;
} // namespace corvandel::engine

namespace corvandel::layout {
class Layout;
} // namespace corvandel::layout

namespace corvandel::pictures {
class ResourcePictureLoader;
class Skin;
} // namespace corvandel::pictures

namespace corvandel::platform {
class Resources;
} // namespace corvandel::platform

namespace corvandel::updater {
class Updater;
} // namespace corvandel::updater

namespace corvandel::windows {
class Form3;
} // namespace corvandel::windows

namespace corvandel::app {

class ScreenBridge final : public shell::PanelScreenServices,
                           public shell::MusicServices,
                           public shell::QuitServices,
                           public shell::ButtonGlow
{
public:
    struct Parts
    {
        pictures::ResourcePictureLoader& loader;
        const platform::Resources& resources;
        const layout::Layout& layout;
        // Bound before the engine is built; asked only once the game runs.
        const engine::MatchEngine& engine;
        engine::OnlineMailbox& online;
        // Bound before the updater is built; asked only from the about box.
        updater::Updater& updater;
        pictures::Skin& skin;
        windows::Form3& form3;
    };

    explicit ScreenBridge(Parts parts);

    void LoadResourcePicture(
        std::string_view PictureRequestKey, std::string_view resourceName) override;
    [[nodiscard]] std::string CurrentColourSet() const override;
    [[nodiscard]] std::string TubeColourName() const override;
    [[nodiscard]] std::string TubeTipColourName() const override;
    [[nodiscard]] bool LargeLayout() const override;
    [[nodiscard]] const engine::Statistics& statistics() const override;
    [[nodiscard]] forms::PicturePtr smallSuitPicture(int index) const override;
    void openUpdater() override;
    void colourStatisticsTexts() override;

    [[nodiscard]] bool NoGameRunning() const override;

    [[nodiscard]] forms::PicturePtr quitPanelBackground(int index) const override;
    [[nodiscard]] bool ListedInLobby() const override;
    [[nodiscard]] std::string MyIp() const override { return {}; }
    void lobbyRemovalDone(const std::string& reply) override;

    void startGlow(std::string_view GlowTarget) override;
    void stopGlow(forms::Image& still) override;

private:
    // The design picture of that name, decoded once so that every caller shares one picture.
    forms::PicturePtr designPicture(const std::string& name) const;

    Parts m_parts;
    mutable std::map<std::string, forms::PicturePtr> m_designPictures;
};

} // namespace corvandel::app
