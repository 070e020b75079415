// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the App hands the backdrop what other rooms own: whether a game runs and the colour set for
// the decorations, and, while the game wears its plain look, the backdrop step that the skin's
// tiler takes at the end of start-up.

#include "layout/DecorationServices.h"

namespace corvandel::engine {
class MatchEngine;
} // namespace corvandel::engine

namespace corvandel::layout {
class Layout;
class StatusPulseServices;
} // namespace corvandel::layout

namespace corvandel::pictures {
class ResourcePictureLoader;
} // namespace corvandel::pictures

namespace corvandel::windows {
class Form1;
class Form3;
} // namespace corvandel::windows

namespace corvandel::app {

class DecorationBridge final : public layout::DecorationServices
{
public:
    explicit DecorationBridge(const layout::StatusPulseServices& look);
    // The engine is built after the layout that reads it; the App hands it over once it stands.
    void setEngine(const engine::MatchEngine* engine) { m_engine = engine; }

    [[nodiscard]] bool NoGameRunning() const override;
    [[nodiscard]] std::string CurrentColourSet() const override;

private:
    const layout::StatusPulseServices& m_look;
    const engine::MatchEngine* m_engine = nullptr;
};

// The end of the plain start-up skin: the White pattern tiles, a pattern chosen by `Montretoi`
// and tiled over the backdrop window, which then shows behind the start window, and the
// decoration cycle started. The skin's tiler does this once it is built.
class PlainBackdrop
{
public:
    PlainBackdrop(pictures::ResourcePictureLoader& loader,
        layout::Layout& layout,
        windows::Form1& form1,
        windows::Form3& form3);
    PlainBackdrop(const PlainBackdrop&) = delete;
    PlainBackdrop& operator=(const PlainBackdrop&) = delete;

    void showStartupBackdrop();

private:
    void loadPatternTiles();
    void tilePattern();

    pictures::ResourcePictureLoader& m_loader;
    layout::Layout& m_layout;
    windows::Form1& m_form1;
    windows::Form3& m_form3;
};

} // namespace corvandel::app
