// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Form2About.h"

#include "forms/Window.h"

#include <chrono>

namespace corvandel::windows {

namespace {

// The about box's texts as designed, before the skin gives them its colour.
constexpr forms::Colour kAboutRestColour = forms::rgb(94, 94, 94);

// Replaces font, alignment, back style and colour, so a label's own look must be set after this
// call, as for the bold black Label30. Place and caption are left alone.
void styleText(forms::Label& label)
{
    label.setFont(forms::Font {"Times New Roman", 8.25, false, false, false});
    label.setAlignment(forms::Alignment::Center);
    label.setBackStyle(forms::BackStyle::Transparent);
    label.setForeColor(kAboutRestColour);
    label.setWordWrap(true);
}

} // namespace

// The frame is the parent of the pictures and labels, so FrameAbout's visibility governs the whole
// box and the children need no hiding of their own. The timer hangs on the window instead, so
// hiding the frame does not stop it; it has to be switched off separately.
Form2About::Form2About(forms::Window& w)
    : FrameAbout(w, "FrameAbout")
    , ImgFrameAboutBckpic(FrameAbout, "ImgFrameAboutBckpic")
    , ImgNow(FrameAbout, "ImgNow")
    , ImgAbtTop(FrameAbout, "ImgAbtTop")
    , Label30(FrameAbout, "Label30")
    , LblVersionQ(FrameAbout, "LblVersionQ")
    , ImgUpdater(FrameAbout, "ImgUpdater")
    , LabelGetVer(FrameAbout, "LabelGetVer")
    , LblAcknowledge(FrameAbout, "LblAcknowledge")
    , LblCreditsList(FrameAbout, "LblCreditsList")
    , ImgUpdater2(FrameAbout, "ImgUpdater2")
    , LblWebsitehome(FrameAbout, "LblWebsitehome")
    , ImgUpdater3(FrameAbout, "ImgUpdater3")
    , LblSupport(FrameAbout, "LblSupport")
    , Label34(FrameAbout, "Label34")
    , TimerAbout(w, "TimerAbout")
{
    using namespace forms::literals;

    FrameAbout.move(200_tw, 200_tw, 2960_tw, 3220_tw);
    FrameAbout.setBorderStyle(forms::BorderStyle::None);
    FrameAbout.setVisible(false);

    for (forms::Image* picture : {&ImgFrameAboutBckpic, &ImgNow, &ImgAbtTop}) {
        picture->setStretch(true);
    }
    ImgFrameAboutBckpic.move(0_tw, 0_tw, 2960_tw, 3220_tw);
    ImgNow.move(210_tw, 160_tw, 2570_tw, 2880_tw);
    ImgAbtTop.move(190_tw, 170_tw, 2550_tw, 300_tw);
    // Each of these three pictures lies behind one label. LabelGetVer runs from 600 to 2400 and
    // ImgUpdater from 620 to 2380, 20 twips less on each side, so the centred text falls on the
    // button's middle. Move a picture and its label together.
    ImgUpdater.move(620_tw, 820_tw, 1760_tw, 315_tw);
    ImgUpdater2.move(620_tw, 2000_tw, 1760_tw, 315_tw);
    ImgUpdater3.move(620_tw, 2400_tw, 1755_tw, 315_tw);
    for (forms::Image* button : {&ImgUpdater, &ImgUpdater2, &ImgUpdater3}) {
        button->setStretch(true);
    }

    for (forms::Label* label : {&Label30,
             &LblVersionQ,
             &LabelGetVer,
             &LblAcknowledge,
             &LblCreditsList,
             &LblWebsitehome,
             &LblSupport,
             &Label34}) {
        styleText(*label);
    }
    // These two settings must follow the loop; placed before it, they would be overwritten by the
    // plain grey style.
    Label30.setFontBold(true);
    Label30.setForeColor(forms::colours::kBlack);
    Label30.move(190_tw, 200_tw, 2550_tw, 255_tw);
    LblVersionQ.move(760_tw, 520_tw, 1440_tw, 195_tw);
    LabelGetVer.move(600_tw, 860_tw, 1800_tw, 195_tw);
    LblAcknowledge.move(280_tw, 1230_tw, 2445_tw, 200_tw);
    LblCreditsList.move(180_tw, 1440_tw, 2560_tw, 495_tw);
    LblWebsitehome.move(600_tw, 2020_tw, 1800_tw, 210_tw);
    LblSupport.move(600_tw, 2440_tw, 1800_tw, 210_tw);
    Label34.move(120_tw, 2800_tw, 2740_tw, 220_tw);

    // As designed; the captions of the chosen language replace them once the settings are read.
    Label30.setCaption("About Corvandel Cribbage");
    LblVersionQ.setCaption("Version  4.78");
    LabelGetVer.setCaption("Verify Recent Version");
    LblAcknowledge.setCaption("Acknowledgements - Graphics :");
    LblCreditsList.setCaption("kde.org - debian.org - qt.io - freedesktop.org");
    LblSupport.setCaption("Support this Crib Game");
    Label34.setCaption("(C) 2026 Corvandel Cribbage");

    // Off until the box needs it. With the two ticks described in the header, the box closes 2 *
    // 3500 = 7000 ms after the timer is switched on.
    TimerAbout.setEnabled(false);
    TimerAbout.setInterval(std::chrono::milliseconds {3500});
}

} // namespace corvandel::windows
