// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The updater window.

#include "forms/Window.h"

namespace corvandel::windows {

class frmUpdate : public forms::Window
{
public:
    explicit frmUpdate(forms::Desktop& desktop);
};

} // namespace corvandel::windows
