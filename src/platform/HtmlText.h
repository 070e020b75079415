// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a browser shows of a page as text: the markup dropped, the entities decoded.

#include <string>
#include <string_view>

namespace corvandel::platform {

// `html` as UTF-8; the result is UTF-8 with "\n" between blocks and lines.
[[nodiscard]] std::string htmlToPlainText(std::string_view html);

} // namespace corvandel::platform
