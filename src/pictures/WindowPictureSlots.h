// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Binds the picture slots that lie on the main window, the panel window's about box and own
// background, and the utility window's spare face; and the backdrop window's pattern tiles.

namespace corvandel::windows {
class Form1;
class Form2;
class Form3;
class FrmPeriod;
} // namespace corvandel::windows

namespace corvandel::pictures {

class PictureSlots;

void bindWindowPictureSlots(PictureSlots& pictureSlots,
    windows::Form1& form1,
    windows::Form2& form2,
    windows::FrmPeriod& frmPeriod);

// Binds the backdrop window's pattern tiles, which the skin fills.
void bindBackdropPictureSlots(PictureSlots& pictureSlots, windows::Form3& form3);

} // namespace corvandel::pictures
