// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lobby window and the connecting end of the peer link.

#include "forms/Window.h"

namespace corvandel::windows {

class FormClient : public forms::Window
{
public:
    explicit FormClient(forms::Desktop& desktop);
};

} // namespace corvandel::windows
