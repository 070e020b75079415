// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of an HTTP reply's head and of its chunks' framing.

#include <string_view>

namespace corvandel::platform {

inline constexpr std::string_view kHttpLineEnd = "\r\n";

// A line with a stray line break or another control byte (a tab aside) could be read as two
// lines by one reader and as one by another.
[[nodiscard]] bool hasControlBytes(std::string_view line);

} // namespace corvandel::platform
