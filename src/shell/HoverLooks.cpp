// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/HoverLooks.h"

#include "forms/Image.h"
#include "forms/Label.h"
#include "windows/Form1.h"

namespace corvandel::shell {

// Each setter reads the control's present value and writes only on a difference, so a repeated
// call ends at the comparison. showScreenCloseBox chooses a picture and hands it to
// setPictureWhenDifferent.
void setBoldWhenDifferent(forms::Label& label, bool bold)
{
    if (label.font().bold != bold) {
        label.setFontBold(bold);
    }
}

void setForeColorWhenDifferent(forms::Label& label, forms::Colour colour)
{
    if (label.foreColor() != colour) {
        label.setForeColor(colour);
    }
}

void setPictureWhenDifferent(forms::Image& image, const forms::PicturePtr& picture)
{
    if (image.picture() != picture) {
        image.setPicture(picture);
    }
}

void showScreenCloseBox(const windows::Form1& form1, forms::Image& closeBox, bool hover)
{
    // With the main window unloaded, the box keeps the picture it already has.
    if (!form1.loaded()) {
        return;
    }
    setPictureWhenDifferent(
        closeBox, hover ? form1.layout.ImgXoutB.picture() : form1.layout.ImgXoutA.picture());
}

} // namespace corvandel::shell
