// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PanelWindow.h"

#include "forms/Frame.h"
#include "windows/Form2.h"

namespace corvandel::shell {

void hideOtherPanels(windows::Form2& form2, const forms::Frame& keep)
{
    for (forms::Control* child : form2.children()) {
        auto* panel = dynamic_cast<forms::Frame*>(child);
        // Panels are compared by address, and only direct children are visited. The kept panel is
        // not shown here; that is left to the caller.
        if (panel != nullptr && panel != &keep && panel->visible()) {
            panel->setVisible(false);
        }
    }
}

} // namespace corvandel::shell
