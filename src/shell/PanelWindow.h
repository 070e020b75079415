// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the panel window's screens share: showing one panel of the window and hiding the others.
// They place the window with `windows/PanelPlacement.h`.

namespace corvandel::windows {
class Form2;
} // namespace corvandel::windows

namespace corvandel::forms {
class Frame;
} // namespace corvandel::forms

namespace corvandel::shell {

// Hides every panel (frame) of the panel window but `keep`.
void hideOtherPanels(windows::Form2& form2, const forms::Frame& keep);

} // namespace corvandel::shell
