// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Form3Skin.h"

#include "forms/Window.h"

#include <array>
#include <stdexcept>

namespace corvandel::windows {

namespace {

// Creates a large set of named pictures on the window and hides every one, so that they serve as
// stores and not as visible controls. Single pictures are hidden from a written list, numbered
// ones by index. The thirteen lying bars are single members too, but `barPicture` gives them an
// index, which the constructor uses to hide each together with the standing bar of the same
// number.
void hideStore(forms::Image& store)
{
    store.setVisible(false);
}

} // namespace

Form3Skin::Form3Skin(forms::Window& w)
    : ImgMainTubes(w, "ImgMainTubes")
    , ImgMainVelour(w, "ImgMainVelour")
    , ImgMainSuits(w, "ImgMainSuits")
    , ImgMainShell(w, "ImgMainShell")
    , ImgMainThatch(w, "ImgMainThatch")
    , ImgMainNeon(w, "ImgMainNeon")
    , ImgMainCasino(w, "ImgMainCasino")
    , ImgMainTessel(w, "ImgMainTessel")
    , ImgMainPlaid(w, "ImgMainPlaid")
    , ImgPlyrzVelour(w, "ImgPlyrzVelour")
    , ImgPlyrz4Suits(w, "ImgPlyrz4Suits")
    , ImgPlyrzTubesH(w, "ImgPlyrzTubesH")
    , ImgPlyrzTubesV(w, "ImgPlyrzTubesV")
    , ImgPlyrzTessel(w, "ImgPlyrzTessel")
    , ImgPlyrzMarble(w, "ImgPlyrzMarble")
    , ImgPlyrzPlaid(w, "ImgPlyrzPlaid")
    , ImgPlyrzThatch(w, "ImgPlyrzThatch")
    , ImgBarBlu1(w, "ImgBarBlu1")
    , ImgBarBlu2(w, "ImgBarBlu2")
    , ImgBarGold1(w, "ImgBarGold1")
    , ImgBarGold2(w, "ImgBarGold2")
    , ImgBarOrng1(w, "ImgBarOrng1")
    , ImgBarOrng2(w, "ImgBarOrng2")
    , ImgBarOrng3(w, "ImgBarOrng3")
    , ImgBarPink(w, "ImgBarPink")
    , ImgBarPpl1(w, "ImgBarPpl1")
    , ImgBarPpl2(w, "ImgBarPpl2")
    , ImgBarGrn(w, "ImgBarGrn")
    , ImgBarWht1(w, "ImgBarWht1")
    , ImgBarWht2(w, "ImgBarWht2")
    , ImgBarV(w, 1, 13, "ImgBarV")
    , ImgBlubig1(w, "ImgBlubig1")
    , ImgBlubig2(w, "ImgBlubig2")
    , ImgBlubig3(w, "ImgBlubig3")
    , ImgBlubig4(w, "ImgBlubig4")
    , ImgBlubig5(w, "ImgBlubig5")
    , ImgGldbig1(w, "ImgGldbig1")
    , ImgGldbig2(w, "ImgGldbig2")
    , ImgGrnbig1(w, "ImgGrnbig1")
    , ImgGrnbig2(w, "ImgGrnbig2")
    , ImgOrngbig1(w, "ImgOrngbig1")
    , ImgOrngbig2(w, "ImgOrngbig2")
    , ImgOrngbig3(w, "ImgOrngbig3")
    , ImgPnkbig1(w, "ImgPnkbig1")
    , ImgPnkbig2(w, "ImgPnkbig2")
    , ImgPplbig1(w, "ImgPplbig1")
    , ImgPplbig2(w, "ImgPplbig2")
    , ImgPplbig3(w, "ImgPplbig3")
    , ImgChrbig(w, "ImgChrbig")
    , ImgSlvrbig(w, "ImgSlvrbig")
    , ImgWhtbig(w, "ImgWhtbig")
    , ImgBckQuit(w, 1, 7, "ImgBckQuit")
{
    // This list leaves out the lying bars, which the next loop reaches through `barPicture`. A new
    // single picture must be entered here to be hidden.
    for (forms::Image* store : {&ImgMainTubes,
             &ImgMainVelour,
             &ImgMainSuits,
             &ImgMainShell,
             &ImgMainThatch,
             &ImgMainNeon,
             &ImgMainCasino,
             &ImgMainTessel,
             &ImgMainPlaid,
             &ImgPlyrzVelour,
             &ImgPlyrz4Suits,
             &ImgPlyrzTubesH,
             &ImgPlyrzTubesV,
             &ImgPlyrzTessel,
             &ImgPlyrzMarble,
             &ImgPlyrzPlaid,
             &ImgPlyrzThatch,
             &ImgBlubig1,
             &ImgBlubig2,
             &ImgBlubig3,
             &ImgBlubig4,
             &ImgBlubig5,
             &ImgGldbig1,
             &ImgGldbig2,
             &ImgGrnbig1,
             &ImgGrnbig2,
             &ImgOrngbig1,
             &ImgOrngbig2,
             &ImgOrngbig3,
             &ImgPnkbig1,
             &ImgPnkbig2,
             &ImgPplbig1,
             &ImgPplbig2,
             &ImgPplbig3,
             &ImgChrbig,
             &ImgSlvrbig,
             &ImgWhtbig}) {
        hideStore(*store);
    }
    // Calling a member function is fine at this point, since all the pictures have been
    // constructed before the body runs.
    for (int index = 1; index <= 13; ++index) {
        hideStore(barPicture(index));
        hideStore(ImgBarV[index]);
    }
    for (int index = 1; index <= 7; ++index) {
        hideStore(ImgBckQuit[index]);
    }
}

// Turns a bar index into the matching member by its place in a table built on each call. Index 8,
// for example, reads entry 7 and gives `ImgBarPink`. The result refers to the member itself, so
// changes made through it alter the stored picture.
forms::Image& Form3Skin::barPicture(int FrameBarIndex)
{
    // The order is the numbering: swapping two entries would pair lying bars with the wrong
    // standing bars in `ImgBarV`.
    const std::array<forms::Image*, 13> bars {&ImgBarBlu1,
        &ImgBarBlu2,
        &ImgBarGold1,
        &ImgBarGold2,
        &ImgBarOrng1,
        &ImgBarOrng2,
        &ImgBarOrng3,
        &ImgBarPink,
        &ImgBarPpl1,
        &ImgBarPpl2,
        &ImgBarGrn,
        &ImgBarWht1,
        &ImgBarWht2};
    // The check has to come before the lookup, because `operator[]` tests no bounds and index 0
    // would turn into a huge unsigned value after the subtraction.
    if (FrameBarIndex < 1 || FrameBarIndex > 13) {
        throw std::out_of_range("no bar picture of that index");
    }
    return *bars[static_cast<std::size_t>(FrameBarIndex - 1)];
}

} // namespace corvandel::windows
