// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ControlLookup.h"

#include "forms/Container.h"
#include "forms/Control.h"

namespace corvandel::shell {

// Searches depth first in child order: a child's own name is tested before its contents, the first
// match wins, and nullptr means none. The starting container itself is not tested.
forms::Control* findControl(forms::Container& container, std::string_view name)
{
    for (forms::Control* child : container.children()) {
        if (child->name() == name) {
            return child;
        }
        if (auto* inner = dynamic_cast<forms::Container*>(child)) {
            if (forms::Control* found = findControl(*inner, name)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace corvandel::shell
