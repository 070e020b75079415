// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Spreads a skin over the loaded windows: its button, bar and close pictures into the picture
// controls, its key and derived colours into labels, frames and shapes, the card back onto every
// card-back picture while no game runs, and the play area's frame for the layout's size. Each
// group runs at its point of the colour set's application.

#include "pictures/PicturesState.h"
#include "pictures/SkinState.h"

namespace corvandel::platform {
class Random;
} // namespace corvandel::platform

namespace corvandel::windows {
class Form1;
class Form2;
class Form3;
class FormClient;
class FrmPeriod;
} // namespace corvandel::windows

namespace corvandel::pictures {

class SkinServices;
class SkinTexts;

class SkinPropagation
{
public:
    struct Windows
    {
        windows::Form1& form1;
        windows::Form2& form2;
        windows::Form3& form3;
        windows::FrmPeriod& frmPeriod;
        windows::FormClient& formClient;
    };

    SkinPropagation(const SkinState& state,
        const PicturesState& pictures,
        Windows windows,
        SkinTexts& texts,
        platform::Random& random,
        SkinServices& services);
    SkinPropagation(const SkinPropagation&) = delete;
    SkinPropagation& operator=(const SkinPropagation&) = delete;

    void menusAndButtons();
    void startTitleBar();
    void startCornersAndSides();
    void closeBoxes();
    void minimiseBox();
    // The panel window's statistics screen and own-picture chooser, while it is loaded.
    void panelWindowScreens();
    // The lobby's table, boxes, request panel and buttons, while the lobby is loaded.
    void lobbyWindow();
    void gameWindowFrame();
    void cardBacks();
    void playAreaFrame();
    void optionsPanelBoardAndHighlights();
    void optionsMenu();

private:
    const SkinState& m_state;
    const PicturesState& m_pictures;
    Windows m_windows;
    SkinTexts& m_texts;
    platform::Random& m_random;
    SkinServices& m_services;
};

} // namespace corvandel::pictures
