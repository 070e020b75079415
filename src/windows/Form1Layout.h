// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game window's frame around the table: the title bar with its icon and boxes, the bottom
// bar with its bolts, the side bars, the game-length label, the hands' outline shapes, the hidden
// close-box and minimise-box pictures, and the timer of the pulsing status message.
//
// Units: the bars and the game-length label lie on the pixel-scaled play area; the outline shapes
// lie in the hand frames, in twips.

#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Shape.h"
#include "forms/Timer.h"

namespace corvandel::forms {
class Window;
} // namespace corvandel::forms

namespace corvandel::windows {

struct Form1Table;

struct Form1Layout
{
    Form1Layout(forms::Window& window, Form1Table& table);
    Form1Layout(const Form1Layout&) = delete;
    Form1Layout& operator=(const Form1Layout&) = delete;

    // The title bar and the window's boxes.
    forms::Image ImgTop2;
    forms::Image ImgIcoTtl2;
    forms::Image ImgCloseWndw2;
    forms::Image ImgCloseWndwMin;

    // The bottom bar and the side bars.
    forms::Image ImgBottom2;
    forms::Image ImgBoltLeft;
    forms::Image ImgBoltRight;
    forms::Image ImgLeft2;
    forms::Image ImgRight2;

    // "Game 121 Points" at the bottom right.
    forms::Label LblinfoPts;

    // The hands' outlines.
    forms::Shape ShapeFramePC;
    forms::Shape ShapeFramePlyr;

    // Hidden stores of the skin's box pictures, at rest (A) and under the mouse (B).
    forms::Image ImgXoutA;
    forms::Image ImgXoutB;
    forms::Image ImgXminA;
    forms::Image ImgXminB;

    // The pulse of the status message: 700 ms at design, off.
    forms::Timer TimerNotAllow;
};

} // namespace corvandel::windows
