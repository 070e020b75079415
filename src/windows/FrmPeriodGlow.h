// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The utility window's button pictures: per colour family a still button and four glow frames,
// and the timer that steps a glowing button through its frames.

#include "forms/ControlArray.h"
#include "forms/Image.h"
#include "forms/Timer.h"

namespace corvandel::forms {
class Window;
} // namespace corvandel::forms

namespace corvandel::windows {

struct FrmPeriodGlow
{
    explicit FrmPeriodGlow(forms::Window& w);
    FrmPeriodGlow(const FrmPeriodGlow&) = delete;
    FrmPeriodGlow& operator=(const FrmPeriodGlow&) = delete;

    // 2..68; the elements 3..5 and 10..33 hold no picture.
    forms::ControlArray<forms::Image> ImgBtnz;
    // 140 ms, off at rest: it runs exactly while a button glows.
    forms::Timer TimerButonAnim;
};

} // namespace corvandel::windows
