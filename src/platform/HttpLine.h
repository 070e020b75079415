// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The framing of an HTTP reply: the lines of its head and of its chunks, and the bytes of a body
// or a chunk of a known length.

#include <cstdint>
#include <string_view>

namespace corvandel::platform {

inline constexpr std::string_view kHttpLineEnd = "\r\n";

// A line with a stray line break or another control byte (a tab aside) could be read as two
// lines by one reader and as one by another.
[[nodiscard]] bool hasControlBytes(std::string_view line);

// The first of `bytes`, `left` of them at most; `left` is lowered by as many.
[[nodiscard]] std::string_view takeCounted(std::string_view bytes, std::int64_t& left);

} // namespace corvandel::platform
