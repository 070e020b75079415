// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The listening end of the peer link, and the digit banks of the count display.

#include "forms/Window.h"
#include "windows/FormServerDigits.h"

namespace corvandel::windows {

class FormServer : public forms::Window
{
public:
    explicit FormServer(forms::Desktop& desktop);

    FormServerDigits digits;
};

} // namespace corvandel::windows
