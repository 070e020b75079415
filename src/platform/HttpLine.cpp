// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HttpLine.h"

#include <algorithm>

namespace corvandel::platform {

// Screens a reply's status and header lines before they are parsed, and cuts a body at its
// announced length while the caller's count carries over from piece to piece.
bool hasControlBytes(std::string_view line)
{
    return std::ranges::any_of(line, [](char c) {
        // Where char is signed, bytes from 0x80 up would be negative and wrongly pass for control
        // bytes.
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t') || byte == 0x7F;
    });
}

std::string_view takeCounted(std::string_view bytes, std::int64_t& left)
{
    // With 10 left and 4 bytes here, all 4 are taken and 6 stay due; with 3 left, the fourth byte
    // stays with the caller.
    const auto size = static_cast<std::size_t>(
        std::min<std::int64_t>(left, static_cast<std::int64_t>(bytes.size())));
    left -= static_cast<std::int64_t>(size);
    return bytes.substr(0, size);
}

} // namespace corvandel::platform
