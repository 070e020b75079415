// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns a generated picture into the bytes of its file and names the file after the resource.

#include "Picture.h"

#include <optional>
#include <string>
#include <vector>

namespace corvandel::assets {

// "gif", "jpg", "bmp" or "png".
[[nodiscard]] std::string fileExtension(PictureKind kind);

// The encoded file; nothing when the encoder fails. BMP is 24-bit, JPEG keeps fine detail.
[[nodiscard]] std::optional<std::vector<unsigned char>> encodePicture(const Picture& picture);

} // namespace corvandel::assets
