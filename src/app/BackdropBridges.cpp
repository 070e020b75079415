// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BackdropBridges.h"

#include "engine/MatchEngine.h"
#include "layout/Layout.h"
#include "layout/StatusPulse.h"
#include "pictures/ResourcePictureLoader.h"
#include "windows/Form1.h"
#include "windows/Form3.h"

#include <array>
#include <utility>

namespace corvandel::app {

DecorationBridge::DecorationBridge(const layout::StatusPulseServices& look)
    : m_look(look)
{ }

bool DecorationBridge::NoGameRunning() const
{
    return m_engine == nullptr || m_engine->state().NoGameRunning;
}

std::string DecorationBridge::CurrentColourSet() const
{
    return m_look.CurrentColourSet();
}

PlainBackdrop::PlainBackdrop(pictures::ResourcePictureLoader& loader,
    layout::Layout& layout,
    windows::Form1& form1,
    windows::Form3& form3)
    : m_loader(loader)
    , m_layout(layout)
    , m_form1(form1)
    , m_form3(form3)
{ }

void PlainBackdrop::showStartupBackdrop()
{
    if (!m_form3.loaded() || m_layout.state().SplashBackdropFlag.empty()) {
        return;
    }
    loadPatternTiles();
    m_layout.backdrop().Montretoi();
    tilePattern();
    if (m_layout.state().BackdropOn == "ON") {
        m_form3.show();
    }
    if (m_form1.loaded()) {
        m_form1.bringToFront();
    }
    m_layout.decorations().switchTimerOn();
}

void PlainBackdrop::loadPatternTiles()
{
    constexpr std::array<std::pair<const char*, const char*>, 11> kWhiteTiles {{
        {"Velour", "BCKSLVR5"},
        {"pixthatch", "THATCHWHT"},
        {"pixTessel", "TESSELWHT"},
        {"NewThatch", "THNEWWHT"},
        {"Marble", "MARBLEWHT"},
        {"shellfan", "SHELLFANWHT1A"},
        {"starneon", "STARNEONWHT1"},
        {"CasinoRoyale", "CASINOWHT"},
        {"TubeVert", "TUBEWHT2"},
        {"TubeHor", "TUBEWHT2H"},
        {"FourSuitz", "SUITZWHT"},
    }};
    for (const auto& [key, name] : kWhiteTiles) {
        m_loader.requestPicture(key, name);
    }
}

void PlainBackdrop::tilePattern()
{
    forms::DrawingSurface& surface = m_form3.surface();
    surface.clear();
    const forms::PicturePtr& tile = m_form3.backdrop.PixSoorce.picture();
    if (!tile || tile->width().value <= 0 || tile->height().value <= 0) {
        return;
    }
    const int tileWidth = tile->width().value;
    const int tileHeight = tile->height().value;
    const int width = m_form3.width().pixels().value;
    const int height = m_form3.height().pixels().value;
    for (int left = 0; left < width; left += tileWidth) {
        for (int top = 0; top < height; top += tileHeight) {
            surface.drawPicture(*tile, forms::Point {forms::Pixels {left}, forms::Pixels {top}});
        }
    }
}

} // namespace corvandel::app
