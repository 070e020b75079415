// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/FormClient.h"

namespace corvandel::windows {

using namespace forms::literals;

FormClient::FormClient(forms::Desktop& desktop)
    : forms::Window(desktop, "FormClient", forms::ScaleMode::Twips)
    , lobby(*this)
{
    // A square panel without border over the game window, never in the task bar.
    setBackColor(forms::colours::kBlack);
    setShowInTaskbar(false);
    setWidth(5540_tw);
    setHeight(5540_tw);
}

} // namespace corvandel::windows
