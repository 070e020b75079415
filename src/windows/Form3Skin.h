// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The backdrop window's hidden picture stores of the skin: the table and card-area backgrounds
// tiled from the pattern tiles, the window bars and skin buttons of every colour family, and the
// quit panel's backgrounds.

#include "forms/ControlArray.h"
#include "forms/Image.h"

namespace corvandel::forms {
class Window;
} // namespace corvandel::forms

namespace corvandel::windows {

struct Form3Skin
{
    explicit Form3Skin(forms::Window& w);
    Form3Skin(const Form3Skin&) = delete;
    Form3Skin& operator=(const Form3Skin&) = delete;

    // The lying bar of a `FrameBarIndex` 1..13.
    [[nodiscard]] forms::Image& barPicture(int FrameBarIndex);

    // `TableBackgrounds`.
    forms::Image ImgMainTubes;
    forms::Image ImgMainVelour;
    forms::Image ImgMainSuits;
    forms::Image ImgMainShell;
    forms::Image ImgMainThatch;
    forms::Image ImgMainNeon;
    forms::Image ImgMainCasino;
    forms::Image ImgMainTessel;
    forms::Image ImgMainPlaid;

    // `CardAreaBackgrounds`.
    forms::Image ImgPlyrzVelour;
    forms::Image ImgPlyrz4Suits;
    forms::Image ImgPlyrzTubesH;
    forms::Image ImgPlyrzTubesV;
    forms::Image ImgPlyrzTessel;
    forms::Image ImgPlyrzMarble;
    forms::Image ImgPlyrzPlaid;
    forms::Image ImgPlyrzThatch;

    // The lying bars, bar index 1..13 in this order, and the standing bars by the same index.
    forms::Image ImgBarBlu1;
    forms::Image ImgBarBlu2;
    forms::Image ImgBarGold1;
    forms::Image ImgBarGold2;
    forms::Image ImgBarOrng1;
    forms::Image ImgBarOrng2;
    forms::Image ImgBarOrng3;
    forms::Image ImgBarPink;
    forms::Image ImgBarPpl1;
    forms::Image ImgBarPpl2;
    forms::Image ImgBarGrn;
    forms::Image ImgBarWht1;
    forms::Image ImgBarWht2;
    forms::ControlArray<forms::Image> ImgBarV; // 1..13

    // The skin buttons of every colour family.
    forms::Image ImgBlubig1;
    forms::Image ImgBlubig2;
    forms::Image ImgBlubig3;
    forms::Image ImgBlubig4;
    forms::Image ImgBlubig5;
    forms::Image ImgGldbig1;
    forms::Image ImgGldbig2;
    forms::Image ImgGrnbig1;
    forms::Image ImgGrnbig2;
    forms::Image ImgOrngbig1;
    forms::Image ImgOrngbig2;
    forms::Image ImgOrngbig3;
    forms::Image ImgPnkbig1;
    forms::Image ImgPnkbig2;
    forms::Image ImgPplbig1;
    forms::Image ImgPplbig2;
    forms::Image ImgPplbig3;
    forms::Image ImgChrbig;
    forms::Image ImgSlvrbig;
    forms::Image ImgWhtbig;

    // The quit panel's backgrounds: Blue, Gold, Green, Orange, Pink, Purple, White.
    forms::ControlArray<forms::Image> ImgBckQuit; // 1..7
};

} // namespace corvandel::windows
