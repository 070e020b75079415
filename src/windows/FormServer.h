// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The listening end of the peer link.

#include "forms/Window.h"

namespace corvandel::windows {

class FormServer : public forms::Window
{
public:
    explicit FormServer(forms::Desktop& desktop);
};

} // namespace corvandel::windows
