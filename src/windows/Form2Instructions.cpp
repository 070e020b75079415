// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Form2Instructions.h"

#include "forms/Window.h"

namespace corvandel::windows {

// Builds a hidden frame in which the background and three page pictures fill one and the same
// rectangle, so which page shows depends on visibility alone. Page 1 starts visible, in step with
// the label's "Page 1/3".
Form2Instructions::Form2Instructions(forms::Window& w)
    : FrameInstruct(w, "FrameInstruct")
    , ImgInstructBck(FrameInstruct, "ImgInstructBck")
    , ImgInstructPix1(FrameInstruct, "ImgInstructPix1")
    , ImgInstructPix2(FrameInstruct, "ImgInstructPix2")
    , ImgInstructPix3(FrameInstruct, "ImgInstructPix3")
    , LblInstructPage(FrameInstruct, "LblInstructPage")
    , ImgHideInstruct(FrameInstruct, "ImgHideInstruct")
{
    using namespace forms::literals;

    FrameInstruct.setBorderStyle(forms::BorderStyle::None);
    FrameInstruct.move(0_tw, 0_tw, 10350_tw, 8340_tw);
    FrameInstruct.setVisible(false);

    ImgInstructBck.move(0_tw, 0_tw, 10350_tw, 8340_tw);
    // Hides the pages as a group first; page 1 is switched on after the loop, which would
    // otherwise hide it again.
    for (forms::Image* page : pages()) {
        page->move(0_tw, 0_tw, 10350_tw, 8340_tw);
        page->setVisible(false);
    }
    ImgInstructPix1.setVisible(true);

    LblInstructPage.setBackStyle(forms::BackStyle::Transparent);
    LblInstructPage.setFont(forms::Font {"Tahoma", 8.25, false});
    LblInstructPage.setForeColor(forms::colours::kBlack);
    LblInstructPage.setAlignment(forms::Alignment::Center);
    LblInstructPage.move(4500_tw, 8085_tw, 1350_tw, 220_tw);
    LblInstructPage.setCaption("Page 1/3");

    ImgHideInstruct.setStretch(true);
    ImgHideInstruct.move(10160_tw, 40_tw, 165_tw, 165_tw);
    ImgHideInstruct.setToolTipText("hide help");
}

// Returns pointers to this object's own members, so they hold only while it lives. Element 0 is
// page 1.
std::array<forms::Image*, 3> Form2Instructions::pages()
{
    return {&ImgInstructPix1, &ImgInstructPix2, &ImgInstructPix3};
}

} // namespace corvandel::windows
