// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The nineteen picture requests of a skin, numbered 1..19 in the order the colour set's
// application makes them: the pattern tiles, the close and minimise boxes, the board picture for
// the boards that follow the skin, and four board thumbnails of the options panel.

#include "pictures/SkinState.h"

#include <optional>
#include <string>
#include <string_view>

namespace corvandel::pictures {

inline constexpr int kSkinPictureRequests = 19;

struct SkinPictureRequest
{
    // The picture-request key.
    std::string_view key;
    std::string resource;
    bool operator==(const SkinPictureRequest&) const = default;
};

// Request `number` 1..19 for the skin record; the board picture (15) only for boards 1, 3, 7 and
// 8, under the name the board's rule gives.
[[nodiscard]] std::optional<SkinPictureRequest> skinPictureRequest(
    int number, const SkinState& skin, int BoardStyle, std::string_view boardPictureName);

} // namespace corvandel::pictures
