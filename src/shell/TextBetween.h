// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads a value out of a web reply or a message: the text between two marker words.

#include <string>
#include <string_view>

namespace corvandel::shell {

// The text after the first `openMarker`, cut before the next `openMarker` and then before the
// first `closeMarker` in what is left; without a `closeMarker` everything up to the next
// `openMarker` or the end. "" when `openMarker` is missing or empty, or nothing follows it.
// Exact comparison, no trimming.
[[nodiscard]] std::string TextBetween(
    std::string_view text, std::string_view openMarker, std::string_view closeMarker);

} // namespace corvandel::shell
