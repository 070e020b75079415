// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HttpLine.h"

#include <algorithm>

namespace corvandel::platform {

bool hasControlBytes(std::string_view line)
{
    return std::ranges::any_of(line, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t') || byte == 0x7F;
    });
}

} // namespace corvandel::platform
