// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The invisible utility window: the picture bank of card faces and the staged loading.

#include "forms/Window.h"
#include "windows/FrmPeriodBank.h"
#include "windows/FrmPeriodLoading.h"

namespace corvandel::windows {

class FrmPeriod : public forms::Window
{
public:
    explicit FrmPeriod(forms::Desktop& desktop);

    FrmPeriodLoading loading;
    FrmPeriodBank bank;
};

} // namespace corvandel::windows
