// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/FrmPeriodGlow.h"

#include "forms/Window.h"

#include <chrono>

namespace corvandel::windows {

// Builds the button pictures stretched and hidden, and their timer set but not running.
FrmPeriodGlow::FrmPeriodGlow(forms::Window& w)
    : ImgBtnz(w, 2, 67, "ImgBtnz")
    , TimerButonAnim(w, "TimerButonAnim")
{
    // The array starts at 2, not 0, so the bounds are asked of it.
    for (int element = ImgBtnz.firstIndex(); element <= ImgBtnz.lastIndex(); ++element) {
        ImgBtnz[element].setStretch(true);
        ImgBtnz[element].setVisible(false);
    }
    TimerButonAnim.setInterval(std::chrono::milliseconds {140});
    TimerButonAnim.setEnabled(false);
}

} // namespace corvandel::windows
