// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Form2Chooser.h"

#include "forms/Window.h"

namespace corvandel::windows {

namespace {

using namespace forms::literals;

// The chooser's texts as designed, before the skin gives them its colours.
constexpr forms::Colour kTextColour = forms::rgb(32, 32, 32);

// Gives a label the shared font, back, colour and place. Alignment and word wrap are not touched,
// so they may be set before or after this call; bold must be set after it, because the font is
// replaced whole.
void designChooserText(forms::Label& label,
    forms::Length left,
    forms::Length top,
    forms::Length width,
    forms::Length height)
{
    label.setFont(forms::Font {"Arial", 8, false});
    label.setBackStyle(forms::BackStyle::Transparent);
    label.setForeColor(kTextColour);
    label.move(left, top, width, height);
}

} // namespace

// The other controls sit on FramePuzzleOps, so the frame has to be constructed before them, and
// its visibility governs the whole chooser.
Form2Chooser::Form2Chooser(forms::Window& w)
    : FramePuzzleOps(w, "FramePuzzleOps")
    , ImgVaImageBck(FramePuzzleOps, "ImgVaImageBck")
    , LblChoixPuzPix(FramePuzzleOps, "LblChoixPuzPix")
    , ImgHidePuzz(FramePuzzleOps, "ImgHidePuzz")
    , Dir1(FramePuzzleOps, "Dir1")
    , Drive1(FramePuzzleOps, "Drive1")
    , File1(FramePuzzleOps, "File1")
    , LabelWidth(FramePuzzleOps, "LabelWidth")
    , LabelHeight(FramePuzzleOps, "LabelHeight")
    , LabelISize(FramePuzzleOps, "LabelISize")
    , Shape4(FramePuzzleOps, "Shape4")
    , Image2(FramePuzzleOps, "Image2")
    , ImgPickFile(FramePuzzleOps, "ImgPickFile")
    , LblPickFile(FramePuzzleOps, "LblPickFile")
    , ImgPickDone(FramePuzzleOps, "ImgPickDone")
    , LblPickDone(FramePuzzleOps, "LblPickDone")
    , LblBcksChx(FramePuzzleOps, 0, 3, "LblBcksChx")
{
    FramePuzzleOps.setBorderStyle(forms::BorderStyle::None);
    FramePuzzleOps.move(0_tw, 0_tw, 6540_tw, 4450_tw);
    FramePuzzleOps.setVisible(false);

    ImgVaImageBck.setStretch(true);
    ImgVaImageBck.move(0_tw, 0_tw, 6525_tw, 4425_tw);

    // Two pixels below the window's top: at its top the letters would touch the window's rim.
    designChooserText(LblChoixPuzPix, 120_tw, 30_tw, 6135_tw, 240_tw);
    LblChoixPuzPix.setFontBold(true);
    LblChoixPuzPix.setAlignment(forms::Alignment::Center);
    ImgHidePuzz.setStretch(true);
    // The title ends at 120 + 6135 = 6255, so the close mark at 6330 stays clear of it.
    ImgHidePuzz.move(6330_tw, 30_tw, 165_tw, 165_tw);

    Dir1.move(320_tw, 280_tw, 2920_tw, 3015_tw);
    Drive1.move(320_tw, 3360_tw, 2920_tw, 315_tw);
    File1.move(3380_tw, 280_tw, 2840_tw, 1650_tw);

    // Wrap and alignment survive the designChooserText calls below, which is why they can be set
    // first.
    for (forms::Label* number : {&LabelWidth, &LabelHeight}) {
        number->setWordWrap(true);
        number->setAlignment(forms::Alignment::Center);
    }
    designChooserText(LabelWidth, 3380_tw, 2280_tw, 645_tw, 375_tw);
    designChooserText(LabelHeight, 3380_tw, 2640_tw, 645_tw, 375_tw);
    designChooserText(LabelISize, 3300_tw, 3100_tw, 820_tw, 375_tw);
    LabelISize.setWordWrap(true);
    LabelISize.setAlignment(forms::Alignment::Center);

    Shape4.move(4160_tw, 2000_tw, 1840_tw, 1840_tw);
    // Hidden apart from the frame, like Image2 below, so that opening the chooser does not show an
    // empty preview box; both have to be shown on their own.
    Shape4.setVisible(false);
    // Just the corner is given, 40 twips inside Shape4 both ways. The same margin on the far sides
    // leaves 1840 - 80 = 1760 twips for the preview.
    Image2.move(4200_tw, 2040_tw);
    Image2.setVisible(false);

    ImgPickFile.setStretch(true);
    ImgPickFile.move(380_tw, 3840_tw, 1200_tw, 270_tw);
    designChooserText(LblPickFile, 380_tw, 3880_tw, 1200_tw, 210_tw);
    ImgPickDone.setStretch(true);
    ImgPickDone.move(2000_tw, 3840_tw, 1200_tw, 270_tw);
    designChooserText(LblPickDone, 2000_tw, 3890_tw, 1200_tw, 210_tw);
    for (forms::Label* button : {&LblPickFile, &LblPickDone}) {
        button->setAlignment(forms::Alignment::Center);
    }

    // Index order is not screen order: 1 stands on the left at 3480, 0 in the middle at 4360 and 2
    // on the right at 5520, with 40 twips between them. Code that goes through the array by index
    // must not take it as left to right.
    designChooserText(LblBcksChx[1], 3480_tw, 3920_tw, 840_tw, 210_tw);
    designChooserText(LblBcksChx[0], 4360_tw, 3920_tw, 1120_tw, 210_tw);
    designChooserText(LblBcksChx[2], 5520_tw, 3920_tw, 840_tw, 210_tw);

    // As designed; the captions of the chosen language replace them.
    LblChoixPuzPix.setCaption("Use your own image as background or a random game image");
    LblPickFile.setCaption("Apply Image");
    LblPickDone.setCaption("Automatic");
    LblBcksChx[0].setCaption("Backgrounds");
    LblBcksChx[1].setCaption("Main");
    LblBcksChx[2].setCaption("Players");
    // The two outer entries get the hint to click; the heading at index 0 gets none.
    LblBcksChx[1].setToolTipText("click");
    LblBcksChx[2].setToolTipText("click");
    LblPickFile.setToolTipText("test image");
    LblPickDone.setToolTipText("random image");
    ImgHidePuzz.setToolTipText("close");
    Image2.setToolTipText("preview");
}

} // namespace corvandel::windows
