// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/DesignPictures.h"

#include "forms/ControlArray.h"
#include "pictures/ResourcePicture.h"
#include "platform/Log.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/Form3.h"
#include "windows/FormClient.h"
#include "windows/FormServer.h"
#include "windows/FrmPeriod.h"

#include <array>
#include <string>
#include <utility>

namespace corvandel::pictures {

namespace {

// Fills the image controls of several windows with pictures from the program's resources. The
// loaders below each serve one group of controls and pass them, singly or as whole arrays, down to
// this function. A resource name is "DESIGN_" and a control name, followed for array elements by
// an underscore and the index, so the strings here must match the resource names exactly. A
// picture that cannot be had is logged and its image left as it was, so one failure does not stop
// the rest of a group.
void giveDesignPicture(
    const platform::Resources& resources, forms::Image& image, const std::string& name)
{
    auto picture = resourcePictureWhenNeeded(resources, name);
    if (!picture) {
        platform::logWarning("design picture missing: " + picture.error());
        return;
    }
    image.setPicture(picture.value());
}

// Both ends are included, and a last index below the first loads nothing. The index in the name is
// the element's own, not a count from the start of the range: "ImgBtnz" from 6 to 9 asks for
// "DESIGN_ImgBtnz_6" up to "DESIGN_ImgBtnz_9".
void giveDesignPictures(const platform::Resources& resources,
    forms::ControlArray<forms::Image>& images,
    const std::string& control,
    int first,
    int last)
{
    for (int index = first; index <= last; ++index) {
        giveDesignPicture(
            resources, images[index], "DESIGN_" + control + "_" + std::to_string(index));
    }
}

// Takes the range from the array's own bounds, so it suits arrays with a picture for each index;
// an index without one costs a logged warning.
void giveDesignPictures(const platform::Resources& resources,
    forms::ControlArray<forms::Image>& images,
    const std::string& control)
{
    giveDesignPictures(resources, images, control, images.firstIndex(), images.lastIndex());
}

} // namespace

// Fills controls of two windows, since the crib pictures are kept in the bank of the second one.
void loadGameWindowDesignPictures(
    const platform::Resources& resources, windows::Form1& form1, windows::FrmPeriod& frmPeriod)
{
    windows::Form1Options& options = form1.options;
    giveDesignPictures(resources, options.imgCardBack, "imgCardBack");
    giveDesignPictures(resources, options.ImgPegChoix, "ImgPegChoix");
    giveDesignPictures(resources, options.ImgBoardsPix, "ImgBoardsPix");
    giveDesignPicture(resources, form1.layout.ImgXoutB, "DESIGN_ImgXoutB");
    giveDesignPicture(resources, form1.layout.ImgXminB, "DESIGN_ImgXminB");
    giveDesignPictures(resources, frmPeriod.bank.ImgCribPix, "ImgCribPix");
    giveDesignPictures(resources, frmPeriod.bank.ImgCribPix2, "ImgCribPix2");
    giveDesignPicture(resources, form1.quit.ImgCDtime, "DESIGN_ImgCDtime");
    // The Cancel button wears a green skin button until a skin gives it the skin's own.
    giveDesignPicture(resources, form1.quit.ImgCancel, "DESIGN_ImgGrnbig1");
}

void loadPanelWindowDesignPictures(const platform::Resources& resources, windows::Form2& form2)
{
    // The three images share one resource, so the name is fixed here instead of being built from
    // each control's name.
    for (forms::Image* button :
        {&form2.about.ImgUpdater, &form2.about.ImgUpdater2, &form2.about.ImgUpdater3}) {
        giveDesignPicture(resources, *button, "DESIGN_ImgUpdater");
    }
}

// The two arrays belong to different windows, so both windows must exist before the call.
void loadDecorationDesignPictures(
    const platform::Resources& resources, windows::Form2& form2, windows::Form3& form3)
{
    giveDesignPictures(resources, form3.backdrop.ImgsmSuits, "ImgsmSuits");
    giveDesignPictures(resources, form2.decorations.Imgsm1, "Imgsm1");
}

void loadLobbyDesignPictures(const platform::Resources& resources, windows::FormClient& formClient)
{
    giveDesignPicture(resources, formClient.lobby.ImgFrameOppoBck, "DESIGN_ImgFrameOppoBck");
    giveDesignPicture(resources, formClient.lobby.ImgOppoBoardBck, "DESIGN_ImgOppoBoardBck");
}

// Fills the stores a skin is put together from: bars, buttons, glow frames, thermometer parts and
// digits, spread over four windows. It only loads them and does not choose among them.
void loadSkinDesignPictures(const platform::Resources& resources,
    windows::Form2& form2,
    windows::Form3& form3,
    windows::FrmPeriod& frmPeriod,
    windows::FormServer& formServer)
{
    windows::Form3Skin& skin = form3.skin;
    // The size must equal the number of rows. With fewer rows the remaining pairs would hold null
    // pointers, which the loop below would dereference; with more, the code would not compile.
    const std::array<std::pair<forms::Image*, const char*>, 33> named {{
        {&skin.ImgBarBlu1, "ImgBarBlu1"},
        {&skin.ImgBarBlu2, "ImgBarBlu2"},
        {&skin.ImgBarGold1, "ImgBarGold1"},
        {&skin.ImgBarGold2, "ImgBarGold2"},
        {&skin.ImgBarOrng1, "ImgBarOrng1"},
        {&skin.ImgBarOrng2, "ImgBarOrng2"},
        {&skin.ImgBarOrng3, "ImgBarOrng3"},
        {&skin.ImgBarPink, "ImgBarPink"},
        {&skin.ImgBarPpl1, "ImgBarPpl1"},
        {&skin.ImgBarPpl2, "ImgBarPpl2"},
        {&skin.ImgBarGrn, "ImgBarGrn"},
        {&skin.ImgBarWht1, "ImgBarWht1"},
        {&skin.ImgBarWht2, "ImgBarWht2"},
        {&skin.ImgBlubig1, "ImgBlubig1"},
        {&skin.ImgBlubig2, "ImgBlubig2"},
        {&skin.ImgBlubig3, "ImgBlubig3"},
        {&skin.ImgBlubig4, "ImgBlubig4"},
        {&skin.ImgBlubig5, "ImgBlubig5"},
        {&skin.ImgGldbig1, "ImgGldbig1"},
        {&skin.ImgGldbig2, "ImgGldbig2"},
        {&skin.ImgGrnbig1, "ImgGrnbig1"},
        {&skin.ImgGrnbig2, "ImgGrnbig2"},
        {&skin.ImgOrngbig1, "ImgOrngbig1"},
        {&skin.ImgOrngbig2, "ImgOrngbig2"},
        {&skin.ImgOrngbig3, "ImgOrngbig3"},
        {&skin.ImgPnkbig1, "ImgPnkbig1"},
        {&skin.ImgPnkbig2, "ImgPnkbig2"},
        {&skin.ImgPplbig1, "ImgPplbig1"},
        {&skin.ImgPplbig2, "ImgPplbig2"},
        {&skin.ImgPplbig3, "ImgPplbig3"},
        {&skin.ImgChrbig, "ImgChrbig"},
        {&skin.ImgSlvrbig, "ImgSlvrbig"},
        {&skin.ImgWhtbig, "ImgWhtbig"},
    }};
    for (const auto& [image, control] : named) {
        // One operand must be a std::string, because two plain character pointers cannot be added.
        giveDesignPicture(resources, *image, std::string("DESIGN_") + control);
    }
    giveDesignPictures(resources, skin.ImgBarV, "ImgBarV");
    giveDesignPictures(resources, skin.ImgBckQuit, "ImgBckQuit");

    // The still buttons and glow frames; the elements between the families hold nothing.
    forms::ControlArray<forms::Image>& buttons = frmPeriod.glow.ImgBtnz;
    // The ranges are given by hand to step over the gaps: 2 alone, 6 to 9 and 34 to 68 make 1 + 4
    // + 35 = 40 pictures. The overload without a range would also ask for names such as
    // "DESIGN_ImgBtnz_10".
    giveDesignPictures(resources, buttons, "ImgBtnz", 2, 2);
    giveDesignPictures(resources, buttons, "ImgBtnz", 6, 9);
    giveDesignPictures(resources, buttons, "ImgBtnz", 34, 68);

    giveDesignPictures(resources, form2.pictures.ImgThermoBar, "ImgThermoBar");
    giveDesignPictures(resources, form2.pictures.ImgThermoBulb, "ImgThermoBulb");

    windows::FormServerDigits& digits = formServer.digits;
    // The banks are whole arrays, so the table holds pointers to arrays and each bank is loaded
    // over its own bounds. The size must match the rows here too.
    const std::array<std::pair<forms::ControlArray<forms::Image>*, const char*>, 8> banks {{
        {&digits.ImgNumBlue, "ImgNumBlue"},
        {&digits.ImgNumGreen, "ImgNumGreen"},
        {&digits.ImgNumOrng, "ImgNumOrng"},
        {&digits.ImgNumPink, "ImgNumPink"},
        {&digits.ImgNumPurple, "ImgNumPurple"},
        {&digits.ImgNumRed, "ImgNumRed"},
        {&digits.ImgNumWhite, "ImgNumWhite"},
        {&digits.ImgNumGold, "ImgNumGold"},
    }};
    for (const auto& [bank, control] : banks) {
        giveDesignPictures(resources, *bank, control);
    }
}

} // namespace corvandel::pictures
