// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows' own pictures, as their design gives them: the card backs, pegs and board
// thumbnails of the crib-options panel, the hover boxes, the quit panel's clock and button, the
// crib piles of the utility window, and the about box's link buttons. Each is the built-in
// picture "DESIGN_<control>[_<element>]".

namespace corvandel::platform {
class Resources;
} // namespace corvandel::platform

namespace corvandel::windows {
class Form1;
class Form2;
class FrmPeriod;
} // namespace corvandel::windows

namespace corvandel::pictures {

// Gives each control its design picture; a control whose picture is missing stays empty.
void loadGameWindowDesignPictures(
    const platform::Resources& resources, windows::Form1& form1, windows::FrmPeriod& frmPeriod);
void loadPanelWindowDesignPictures(const platform::Resources& resources, windows::Form2& form2);

} // namespace corvandel::pictures
