// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/StartWindowColours.h"

#include "windows/Form1Start.h"

namespace corvandel::pictures {

// Sets the colours exactly as given, with no check that they read on their ground;
// `SkinTexts::startWindow` makes that adjustment for the texts. The small print and the language
// link are left out, because `StartupSkin::paintStartWindow` colours them by the velour's rule.
void colourStartWindow(windows::Form1Start& start,
    forms::Colour StartTextColour,
    forms::Colour SkinTextColour,
    const forms::PicturePtr& SkinButtonPicture)
{
    start.Shape3.setBorderColor(StartTextColour);
    for (forms::Line* line : {&start.Line2a, &start.Line2b, &start.Line2c}) {
        line->setBorderColor(StartTextColour);
    }
    for (forms::Label* label : {&start.LblWarning, &start.Lbl1Right, &start.Lbl2Left}) {
        label->setForeColor(StartTextColour);
    }
    start.Option1Agree.setForeColor(StartTextColour);
    start.Option2Disagree.setForeColor(StartTextColour);
    start.LblLtsPlay.setForeColor(SkinTextColour);
    start.ImgIcoTtl.setPicture(SkinButtonPicture);
}

} // namespace corvandel::pictures
