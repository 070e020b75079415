// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows' own pictures, as their design gives them. Each is the built-in picture
// "DESIGN_<control>[_<element>]".

namespace corvandel::platform {
class Resources;
} // namespace corvandel::platform

namespace corvandel::windows {
class Form1;
class Form2;
class Form3;
class FormClient;
class FormServer;
class FrmPeriod;
} // namespace corvandel::windows

namespace corvandel::pictures {

// Gives each control its design picture; a control whose picture is missing stays empty.
void loadGameWindowDesignPictures(
    const platform::Resources& resources, windows::Form1& form1, windows::FrmPeriod& frmPeriod);
void loadPanelWindowDesignPictures(const platform::Resources& resources, windows::Form2& form2);

// Gives the backdrop's decorations their suit pictures: 40 pixels on the backdrop window, 60 on
// the panel window.
void loadDecorationDesignPictures(
    const platform::Resources& resources, windows::Form2& form2, windows::Form3& form3);

// The lobby window's background and the board frame behind its table.
void loadLobbyDesignPictures(const platform::Resources& resources, windows::FormClient& formClient);

// The skin's design pictures: the backdrop window's bars, buttons and quit-panel backgrounds,
// the utility window's still buttons and glow frames, the panel window's thermometers, and the
// listening window's digit banks.
void loadSkinDesignPictures(const platform::Resources& resources,
    windows::Form2& form2,
    windows::Form3& form3,
    windows::FrmPeriod& frmPeriod,
    windows::FormServer& formServer);

} // namespace corvandel::pictures
