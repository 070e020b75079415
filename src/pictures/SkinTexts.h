// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The skin's colours on the texts that wear them, each shown as the colour nearest to it that
// reads on what lies under the text: the skin's bars, buttons, panels, board and screens, or a
// back colour. The tables give the colours; where one does not read on its ground, the nearest
// readable colour stands in for it.

#include "forms/Colour.h"
#include "pictures/SkinState.h"

namespace corvandel::windows {
class Form1;
class Form2;
class FormClient;
} // namespace corvandel::windows

namespace corvandel::pictures {

class SkinTexts
{
public:
    struct Windows
    {
        windows::Form1& form1;
        windows::Form2& form2;
        windows::FormClient& formClient;
    };

    SkinTexts(const SkinState& state, Windows windows);
    SkinTexts(const SkinTexts&) = delete;
    SkinTexts& operator=(const SkinTexts&) = delete;

    // The start window's title, boxes, choices, small print and PLAY.
    void startWindow();
    // The menu's entries, the panel buttons, BEGIN, Once More and the quit panel's Cancel.
    void menusAndButtons();
    // The titles on the game window's bars and the table's buttons.
    void gameWindowFrame();
    // The options panel, the score details and the marathon marker under its number.
    void optionsPanelAndHighlights();
    void boardLabels();
    // The statistics screen's title, headings, rows and totals, while the panel window is loaded.
    void statistics();
    // The own-picture chooser's texts, while the panel window is loaded.
    void chooser();
    // The lobby's table, boxes, request panel and buttons, while the lobby is loaded.
    void lobby();
    // Every skinned text again, on the grounds the windows show now.
    void all();

private:
    const SkinState& m_state;
    Windows m_windows;
};

} // namespace corvandel::pictures
