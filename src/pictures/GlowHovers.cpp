// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/GlowHovers.h"

#include "pictures/ButtonGlow.h"
#include "windows/Form1.h"

namespace corvandel::pictures {

// Ties the main window's three glowing buttons to mouse moves. Each button image is first bound to
// a name in the shared glow; the labels then start a glow by that name, while the surroundings
// stop it by image. The handlers capture `this`, so the destructor clears each one, and a handler
// added here needs its line there.
GlowHovers::GlowHovers(windows::Form1& form1, ButtonGlow& glow)
    : m_form1(form1)
    , m_glow(glow)
{
    windows::Form1Start& start = form1.start;
    windows::Form1Options& options = form1.options;
    windows::Form1Table& table = form1.table;
    m_glow.bindGlowTarget("OpenNow", start.ImgLtsPlay, form1);
    m_glow.bindGlowTarget("CribNow", options.ImgBegin, form1);
    m_glow.bindGlowTarget("NewGame", table.ImgNewGame, form1);

    start.LblLtsPlay.onMouseMove = [this](
                                       const forms::MouseEvent&) { m_glow.startGlow("OpenNow"); };
    options.LblBegin.onMouseMove = [this](
                                       const forms::MouseEvent&) { m_glow.startGlow("CribNow"); };
    table.LblNewGame.onMouseMove = [this](
                                       const forms::MouseEvent&) { m_glow.startGlow("NewGame"); };
    // Reaches the image through `m_form1`, because the constructor's local references are gone by
    // the time the mouse moves.
    const auto stopBegin = [this](const forms::MouseEvent&) {
        m_glow.stopGlow(m_form1.options.ImgBegin);
    };
    options.FrameCribOptions.onMouseMove = stopBegin;
    options.ImgOptionsBack.onMouseMove = stopBegin;
    const auto stopNewGame = [this](const forms::MouseEvent&) {
        m_glow.stopGlow(m_form1.table.ImgNewGame);
    };
    table.ImgBackPCcards.onMouseMove = stopNewGame;
    table.LblPtsTotalPC.onMouseMove = stopNewGame;
    // This handler also receives a card index, so `stopNewGame` does not fit its signature; the
    // index does not matter here.
    table.ImgCompCardPlayed.onMouseMove = [this](int, const forms::MouseEvent&) {
        m_glow.stopGlow(m_form1.table.ImgNewGame);
    };
}

GlowHovers::~GlowHovers()
{
    windows::Form1Options& options = m_form1.options;
    windows::Form1Table& table = m_form1.table;
    m_form1.start.LblLtsPlay.onMouseMove = nullptr;
    options.LblBegin.onMouseMove = nullptr;
    table.LblNewGame.onMouseMove = nullptr;
    options.FrameCribOptions.onMouseMove = nullptr;
    options.ImgOptionsBack.onMouseMove = nullptr;
    table.ImgBackPCcards.onMouseMove = nullptr;
    table.LblPtsTotalPC.onMouseMove = nullptr;
    table.ImgCompCardPlayed.onMouseMove = nullptr;
}

} // namespace corvandel::pictures
