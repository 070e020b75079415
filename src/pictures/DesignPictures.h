// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game window's own pictures, as its design gives them: the card backs, pegs and board
// thumbnails of the crib-options panel, the hover boxes, and the crib piles of the utility
// window. Each is the built-in picture "DESIGN_<control>[_<element>]".

namespace corvandel::platform {
class Resources;
} // namespace corvandel::platform

namespace corvandel::windows {
class Form1;
class FormClient;
class FrmPeriod;
} // namespace corvandel::windows

namespace corvandel::pictures {

// Gives each control its design picture; a control whose picture is missing stays empty.
void loadGameWindowDesignPictures(
    const platform::Resources& resources, windows::Form1& form1, windows::FrmPeriod& frmPeriod);
// The lobby window's background and the board frame behind its table.
void loadLobbyDesignPictures(const platform::Resources& resources, windows::FormClient& formClient);

} // namespace corvandel::pictures
