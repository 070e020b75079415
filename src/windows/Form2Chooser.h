// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The panel window's own-picture chooser: the drive, folder and file lists, the picked picture's
// numbers and preview, the three target tabs, the apply and automatic buttons and the close box,
// over the chooser's backdrop picture. Everything is placed in twips inside its frame.

#include "forms/ControlArray.h"
#include "forms/DirListBox.h"
#include "forms/DriveListBox.h"
#include "forms/FileListBox.h"
#include "forms/Frame.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Shape.h"

namespace corvandel::forms {
class Window;
} // namespace corvandel::forms

namespace corvandel::windows {

struct Form2Chooser
{
    explicit Form2Chooser(forms::Window& w);
    Form2Chooser(const Form2Chooser&) = delete;
    Form2Chooser& operator=(const Form2Chooser&) = delete;

    forms::Frame FramePuzzleOps;
    forms::Image ImgVaImageBck; // the chooser's backdrop
    forms::Label LblChoixPuzPix; // title and message line
    forms::Image ImgHidePuzz; // close box
    forms::DirListBox Dir1;
    forms::DriveListBox Drive1;
    forms::FileListBox File1;
    forms::Label LabelWidth;
    forms::Label LabelHeight;
    forms::Label LabelISize;
    forms::Shape Shape4; // the preview's frame, hidden
    forms::Image Image2; // the preview
    forms::Image ImgPickFile; // apply button
    forms::Label LblPickFile;
    forms::Image ImgPickDone; // automatic button
    forms::Label LblPickDone;
    forms::ControlArray<forms::Label> LblBcksChx; // 0 card backs, 1 the table, 2 the card areas
};

} // namespace corvandel::windows
