// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options menu that "Options" drops down over the play area, and the crib-options panel
// where the next game is set up and started with BEGIN.
//
// Units: the "Options" label and both frames lie on the pixel-scaled play area; everything inside
// a frame is in twips.

#include "forms/ControlArray.h"
#include "forms/Frame.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Shape.h"
#include "forms/Timer.h"

#include <array>

namespace corvandel::windows {

struct Form1Table;

struct Form1Options
{
    explicit Form1Options(Form1Table& table);
    Form1Options(const Form1Options&) = delete;
    Form1Options& operator=(const Form1Options&) = delete;

    // The eight entry labels of the menu, top to bottom.
    std::array<forms::Label*, 8> menuEntries();
    // The eight entry pictures, in the same order.
    std::array<forms::Image*, 8> menuEntryPictures();

    forms::Label LblMainOps;

    // The options menu.
    forms::Frame FrameOptions;
    forms::Shape ShapeRight;
    forms::Shape Shape2right;
    forms::Label LabelBckColor2;
    forms::Image ImgBoardColor;
    forms::Image ImgSetColor;
    forms::Image ImgShowCribOptions;
    forms::Image ImgInstruct;
    forms::Image ImgHighScores;
    forms::Image ImgMusic;
    forms::Image ImgAboutPix;
    forms::Image ImgCancelGame;
    forms::Label LblBoardColor;
    forms::Label LblSetColor;
    forms::Label LblShowCribOptions;
    forms::Label LblInstruct;
    forms::Label LblHighScores;
    forms::Label LblMusic;
    forms::Label LblAboutPix;
    forms::Label LblCancelGame;
    forms::Image ImgHideOptions;

    // The crib-options panel.
    forms::Frame FrameCribOptions;
    forms::Image ImgOptionsBack;
    forms::Label LblCribOptionsTtl;
    forms::Image ImgHideCribOptions;
    forms::ControlArray<forms::Label> LblPaquets; // 0 the row's caption, 1..4 the packs
    forms::ControlArray<forms::Label> LblSpeedGameYN; // 0 a game of 121, 1 a game of 61
    forms::ControlArray<forms::Image> imgCardBack; // 0 the user's own (hidden), 1..8
    forms::ControlArray<forms::Image> ImgPegChoix; // 1..8
    forms::Image ImgBegin;
    forms::Label LblBegin;
    forms::Label LblSkunk;
    forms::ControlArray<forms::Label> LblSkunkYN; // 0 yes, 1 no
    forms::Label LblSkunkX;
    forms::Label LblMarathon;
    forms::Shape ShapeMarathon;
    forms::ControlArray<forms::Label> LblColorNumero; // 1..10, the marathon lengths
    forms::Image ImgWebOpponent;
    forms::Label LblWebOpponent;
    forms::ControlArray<forms::Image> ImgBoardsPix; // 1..12
    forms::Image ImageTest; // the card-pack preview
    forms::Timer TimerDeckChoice; // 2500 ms, off at rest: ends the pack preview
};

} // namespace corvandel::windows
