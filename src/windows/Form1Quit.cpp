// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Form1Quit.h"

#include "forms/Window.h"
#include "windows/Form1Table.h"

#include <chrono>

namespace corvandel::windows {

// Builds the quit panel on the table's play area, hidden, and its countdown timer on the window,
// stopped. Only the frame itself is set invisible; the controls inside keep their own setting. The
// frame is declared before its contents, because it is passed to them as their container.
Form1Quit::Form1Quit(forms::Window& window, Form1Table& table)
    : FrameQuit(table.PicturePobbin, "FrameQuit")
    , ImgBckQuit(FrameQuit, "ImgBckQuit")
    , ImgCDtime(FrameQuit, "ImgCDtime")
    , LblCntDwnEnd(FrameQuit, "LblCntDwnEnd")
    , ImgCancel(FrameQuit, "ImgCancel")
    , LblCancel(FrameQuit, "LblCancel")
    , TimerEndMe(window, "TimerEndMe")
{
    using namespace forms::literals;

    FrameQuit.setBorderStyle(forms::BorderStyle::None);
    FrameQuit.setBackColor(forms::colours::kWhite);
    // The units are mixed: the top is in pixels and the size in twips. At 15 twips to the pixel
    // the panel is about 69 pixels high, so it ends near 569, above the bottom bar at 580.
    FrameQuit.move(0_tw, 500_px, 1040_tw, 1040_tw);
    FrameQuit.setVisible(false);
    // Cancel answers whatever the game is busy with: the deal, the computer's play, a wait for
    // the other player.
    FrameQuit.setAnswersWhileWindowDisabled(true);

    ImgBckQuit.setStretch(true);
    // Slightly larger than the 1040-twip frame, so no white edge shows around the picture.
    ImgBckQuit.move(0_tw, 0_tw, 1050_tw, 1050_tw);
    ImgCDtime.setStretch(true);
    ImgCDtime.move(300_tw, 170_tw, 480_tw, 480_tw);

    LblCntDwnEnd.setBackStyle(forms::BackStyle::Transparent);
    LblCntDwnEnd.setFont(forms::Font {"Arial", 15.75, true});
    LblCntDwnEnd.setForeColor(forms::rgb(255, 0, 0));
    LblCntDwnEnd.setAlignment(forms::Alignment::Center);
    // The digit's box lies wholly inside the clock picture, which spans 300 to 780 across and 170
    // to 650 down.
    LblCntDwnEnd.move(360_tw, 260_tw, 375_tw, 375_tw);
    LblCntDwnEnd.setCaption("5");

    ImgCancel.setStretch(true);
    ImgCancel.move(120_tw, 720_tw, 795_tw, 270_tw);
    LblCancel.setBackStyle(forms::BackStyle::Transparent);
    LblCancel.setFont(forms::Font {"Arial", 8, false});
    LblCancel.setForeColor(forms::colours::kWhite);
    LblCancel.setAlignment(forms::Alignment::Center);
    LblCancel.move(200_tw, 765_tw, 640_tw, 195_tw);
    LblCancel.setCaption("Cancel");
    LblCancel.setToolTipText("do not exit");

    TimerEndMe.setEnabled(false);
    TimerEndMe.setInterval(std::chrono::milliseconds {1000});
}

} // namespace corvandel::windows
