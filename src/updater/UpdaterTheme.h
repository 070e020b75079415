// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The updater window's look: at each opening `ApplyUpdaterTheme` copies the skin of the game
// window, draws a backdrop and the text colour that reads on it, draws a card-suit picture in the
// colour set's colours and writes the captions of the language; the window's mouse moves switch
// the close box and start and stop the glow of the button picture.

#include "forms/Picture.h"
#include "updater/UpdaterServices.h"

#include <string>

namespace corvandel::platform {
class Random;
} // namespace corvandel::platform

namespace corvandel::windows {
class Form1;
class frmUpdate;
} // namespace corvandel::windows

namespace corvandel::updater {

struct UpdaterOpening;

// The window's own pictures, shown where the skin gives none.
struct UpdaterDesignPictures
{
    forms::PicturePtr backdrop;
    forms::PicturePtr button;
    forms::PicturePtr closeBox;
    forms::PicturePtr closeBoxHover;
    forms::PicturePtr cardSuit;
};

class UpdaterTheme
{
public:
    struct Context
    {
        windows::frmUpdate& form;
        const windows::Form1& form1;
        UpdaterServices& services;
        UpdaterLook& look;
        platform::Random& random;
        const std::string& WebSiteHost;
    };

    UpdaterTheme(Context context, UpdaterOpening& opening, UpdaterDesignPictures design);
    UpdaterTheme(const UpdaterTheme&) = delete;
    UpdaterTheme& operator=(const UpdaterTheme&) = delete;
    ~UpdaterTheme();

    void ApplyUpdaterTheme();

private:
    void restoreDesignLook();
    void copySkin();
    void drawBackdrop();
    void colourTexts(const UpdaterSkin& skin);
    void drawCardSuit(const UpdaterSkin& skin);
    void writeTexts();

    void stopGlow();
    void showCloseBox(const forms::PicturePtr& picture);
    [[nodiscard]] forms::PicturePtr mainWindowPicture(
        const forms::PicturePtr& picture, const forms::PicturePtr& design) const;

    Context m_context;
    UpdaterOpening& m_opening;
    UpdaterDesignPictures m_design;
};

} // namespace corvandel::updater
