// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finds a control of a window by its name, through frames and picture boxes; array elements are
// named "Name(index)".

#include <string_view>

namespace corvandel::forms {
class Container;
class Control;
} // namespace corvandel::forms

namespace corvandel::shell {

[[nodiscard]] forms::Control* findControl(forms::Container& container, std::string_view name);

} // namespace corvandel::shell
