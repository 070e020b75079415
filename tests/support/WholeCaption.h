// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a label shows its caption whole where it stands in its window: every line in the type
// it is shown in, as a label with all the room it wants draws them, and no letter under the
// window's side rims.

#include <gtest/gtest.h>

namespace corvandel::forms {
class Label;
} // namespace corvandel::forms

namespace corvandel::testing {

// Compares the ink of `label` in its window with the ink of the same caption in a label as wide,
// in the type `label` shows, and tall enough for any number of lines: they must be the same, with
// nothing of the roomy one below the height of `label`, and no ink within `rimPx` of the
// window's left and right edges.
[[nodiscard]] ::testing::AssertionResult showsWhole(forms::Label& label, int rimPx);

} // namespace corvandel::testing
