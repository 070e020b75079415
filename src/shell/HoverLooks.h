// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The changes that the mouse-move handlers make: each one only when the control does not show
// it already, since the handlers run at every movement of the mouse and a resting mouse must
// cause no repaint.

#include "forms/Colour.h"
#include "forms/Picture.h"

namespace corvandel::forms {
class Image;
class Label;
} // namespace corvandel::forms

namespace corvandel::windows {
class Form1;
} // namespace corvandel::windows

namespace corvandel::shell {

void setBoldWhenDifferent(forms::Label& label, bool bold);
void setForeColorWhenDifferent(forms::Label& label, forms::Colour colour);
// Pictures are compared by identity.
void setPictureWhenDifferent(forms::Image& image, const forms::PicturePtr& picture);
// A side screen's close box takes the main window's rest or hover close picture; those pictures
// are read only while the main window is loaded.
void showScreenCloseBox(const windows::Form1& form1, forms::Image& closeBox, bool hover);

} // namespace corvandel::shell
