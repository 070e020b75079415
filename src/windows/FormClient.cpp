// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/FormClient.h"

namespace corvandel::windows {

FormClient::FormClient(forms::Desktop& desktop)
    : forms::Window(desktop, "FormClient", forms::ScaleMode::Twips)
{ }

} // namespace corvandel::windows
