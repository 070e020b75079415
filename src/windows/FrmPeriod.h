// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The invisible utility window: the picture bank of card faces, the staged loading and the
// button glow.

#include "forms/Window.h"
#include "windows/FrmPeriodBank.h"
#include "windows/FrmPeriodGlow.h"
#include "windows/FrmPeriodLoading.h"

namespace corvandel::windows {

class FrmPeriod : public forms::Window
{
public:
    explicit FrmPeriod(forms::Desktop& desktop);

    FrmPeriodLoading loading;
    FrmPeriodBank bank;
    FrmPeriodGlow glow;
};

} // namespace corvandel::windows
