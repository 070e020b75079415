// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Form1Layout.h"

#include "forms/Window.h"
#include "windows/Form1Table.h"

#include <chrono>

namespace corvandel::windows {
namespace {

using namespace forms::literals;

// Places the frame around the table at design time. Most controls sit on the table's play area,
// the hand outlines lie in its two card frames, and the hidden stores and the timer belong to the
// window. The three helpers hold the settings that bars, outlines and stores share, and the
// constructor supplies the rest. The table must be fully built first, because its frames are
// passed on as containers in the initialiser list.
void designBar(forms::Image& bar,
    forms::Length left,
    forms::Length top,
    forms::Length width,
    forms::Length height)
{
    bar.setStretch(true);
    bar.move(left, top, width, height);
}

// Both hands use this one rectangle, so the two outlines stay the same size.
void designOutline(forms::Shape& outline)
{
    outline.setBorderColor(forms::rgb(128, 128, 128));
    outline.move(0_tw, 0_tw, 8580_tw, 4095_tw);
}

void designStore(forms::Image& store)
{
    store.setStretch(true);
    store.move(0_px, 0_px, 11_px, 11_px);
    store.setVisible(false);
}

} // namespace

Form1Layout::Form1Layout(forms::Window& window, Form1Table& table)
    : ImgTop2(table.PicturePobbin, "ImgTop2")
    , ImgIcoTtl2(table.PicturePobbin, "ImgIcoTtl2")
    , ImgCloseWndw2(table.PicturePobbin, "ImgCloseWndw2")
    , ImgCloseWndwMin(table.PicturePobbin, "ImgCloseWndwMin")
    , ImgBottom2(table.PicturePobbin, "ImgBottom2")
    , ImgBoltLeft(table.PicturePobbin, "ImgBoltLeft")
    , ImgBoltRight(table.PicturePobbin, "ImgBoltRight")
    , ImgLeft2(table.PicturePobbin, "ImgLeft2")
    , ImgRight2(table.PicturePobbin, "ImgRight2")
    , LblinfoPts(table.PicturePobbin, "LblinfoPts")
    , ShapeFramePC(table.FramePCCards, "ShapeFramePC")
    , ShapeFramePlyr(table.FramePlayerCards, "ShapeFramePlyr")
    , ImgXoutA(window, "ImgXoutA")
    , ImgXoutB(window, "ImgXoutB")
    , ImgXminA(window, "ImgXminA")
    , ImgXminB(window, "ImgXminB")
    , TimerNotAllow(window, "TimerNotAllow")
{
    designBar(ImgTop2, 0_px, 0_px, 800_px, 20_px);
    designBar(ImgIcoTtl2, 3_px, 2_px, 16_px, 16_px);
    // The box ends at 784 + 11 = 795, five pixels short of the bar's right end at 800.
    designBar(ImgCloseWndw2, 784_px, 4_px, 11_px, 11_px);
    // The way out of the game answers at every moment of it.
    ImgCloseWndw2.setAnswersWhileWindowDisabled(true);
    designBar(ImgCloseWndwMin, 760_px, 9_px, 14_px, 6_px);
    designBar(ImgBottom2, 0_px, 580_px, 800_px, 20_px);
    designBar(ImgBoltLeft, 1_px, 581_px, 18_px, 18_px);
    designBar(ImgBoltRight, 781_px, 581_px, 18_px, 18_px);
    // The side bars fill the gap between the top and bottom bars: 20 + 560 = 580, where ImgBottom2
    // begins.
    designBar(ImgLeft2, 0_px, 20_px, 20_px, 560_px);
    designBar(ImgRight2, 780_px, 20_px, 20_px, 560_px);
    // The bars are the frame's ground: the colour chips and labels on them stay above.
    for (forms::Image* bar : {&ImgTop2, &ImgBottom2, &ImgLeft2, &ImgRight2}) {
        // The icon, boxes and bolts are left out of this loop, because they must stay in front of
        // the bars.
        bar->sendToBack();
    }

    LblinfoPts.setBackStyle(forms::BackStyle::Transparent);
    LblinfoPts.setFont(forms::Font {"Arial", 8, true});
    LblinfoPts.move(640_px, 583_px, 130_px, 15_px);
    LblinfoPts.setCaption("Game 121 Points");

    designOutline(ShapeFramePC);
    designOutline(ShapeFramePlyr);

    designStore(ImgXoutA);
    designStore(ImgXoutB);
    designStore(ImgXminA);
    designStore(ImgXminB);

    TimerNotAllow.setEnabled(false);
    TimerNotAllow.setInterval(std::chrono::milliseconds {700});
}

} // namespace corvandel::windows
