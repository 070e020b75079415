// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lobby window and the connecting end of the peer link.

#include "forms/Window.h"
#include "windows/FormClientLobby.h"

namespace corvandel::windows {

class FormClient : public forms::Window
{
public:
    explicit FormClient(forms::Desktop& desktop);

    // Each area adds one member line here, constructed with the window in FormClient.cpp.
    FormClientLobby lobby;
};

} // namespace corvandel::windows
