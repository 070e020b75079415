// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/FormServer.h"

namespace corvandel::windows {

// Builds a window measured in twips and puts the digit banks on it.
FormServer::FormServer(forms::Desktop& desktop)
    : forms::Window(desktop, "FormServer", forms::ScaleMode::Twips)
    , digits(*this)
{ }

} // namespace corvandel::windows
