// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The backgrounds of the game window and `LblBoardColor_Click`: after start-up the backgrounds
// entry opens the own-picture chooser; at the end of start-up, at the end of a skin change and
// for the chooser's automatic button it draws the table's pattern, card areas of another
// pattern, a deck backdrop of a third, the options panel's style and the table frame's colour,
// and ends the start-up or the skin change.

#include "pictures/PicturesState.h"
#include "pictures/SkinState.h"

namespace corvandel::platform {
class Random;
} // namespace corvandel::platform

namespace corvandel::windows {
class Form1;
class Form2;
class Form3;
} // namespace corvandel::windows

namespace corvandel::pictures {

class DesktopBackdrop;
class ResourcePictureLoader;
class SkinServices;
class SkinTexts;

class Backgrounds
{
public:
    struct Windows
    {
        windows::Form1& form1;
        windows::Form2& form2;
        windows::Form3& form3;
    };

    Backgrounds(SkinState& state,
        PicturesState& pictures,
        Windows windows,
        ResourcePictureLoader& loader,
        DesktopBackdrop& backdrop,
        SkinTexts& texts,
        platform::Random& random,
        SkinServices& services);
    Backgrounds(const Backgrounds&) = delete;
    Backgrounds& operator=(const Backgrounds&) = delete;
    ~Backgrounds();

    void LblBoardColor_Click();

private:
    // The Click of the backgrounds entry, refused while a skin change is under way.
    void backgroundsEntryClicked();
    // True for the casino tables that force 4-suits card areas.
    bool drawTable();
    void drawCardAreasAndDeck(bool casinoFourSuits);
    void drawOptionsPanelStyle();
    void endStartup();
    void endSkinChange();
    void switchBackdrop();

    SkinState& m_state;
    PicturesState& m_pictures;
    Windows m_windows;
    ResourcePictureLoader& m_loader;
    DesktopBackdrop& m_backdrop;
    SkinTexts& m_texts;
    platform::Random& m_random;
    SkinServices& m_services;
};

} // namespace corvandel::pictures
