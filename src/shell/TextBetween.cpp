// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TextBetween.h"

namespace corvandel::shell {

// Cuts one value out of a text by narrowing a view, first at the next opening marker and then at
// the closing one, and copies only the final piece.
std::string TextBetween(
    std::string_view text, std::string_view openMarker, std::string_view closeMarker)
{
    if (openMarker.empty()) {
        return "";
    }
    const auto open = text.find(openMarker);
    if (open == std::string_view::npos) {
        return "";
    }
    const auto start = open + openMarker.size();
    const auto nextOpen = text.find(openMarker, start);
    std::string_view piece = text.substr(
        start, nextOpen == std::string_view::npos ? std::string_view::npos : nextOpen - start);
    if (!closeMarker.empty()) {
        // When closeMarker is not found, find gives npos and substr keeps the whole piece.
        piece = piece.substr(0, piece.find(closeMarker));
    }
    return std::string(piece);
}

} // namespace corvandel::shell
