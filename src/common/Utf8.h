// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks on UTF-8 text that comes from outside: whether it is UTF-8 at all, how many characters
// it holds, which they are, and whether any of them is a control character.

#include <cstddef>
#include <string>
#include <string_view>

namespace corvandel::common {

// Well-formed UTF-8: no stray or missing continuation bytes, no overlong forms, no surrogates,
// nothing above U+10FFFF.
[[nodiscard]] bool isUtf8(std::string_view text);
// The number of characters (code points) of well-formed UTF-8 text.
[[nodiscard]] std::size_t utf8Length(std::string_view text);
// The characters (code points) of well-formed UTF-8 text.
[[nodiscard]] std::u32string utf8CodePoints(std::string_view text);
// Whether well-formed UTF-8 text holds a control character (U+0000..U+001F, U+007F..U+009F).
[[nodiscard]] bool hasControlCharacter(std::string_view text);

} // namespace corvandel::common
