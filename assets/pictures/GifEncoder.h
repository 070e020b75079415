// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes a picture as a GIF89a file: at most 256 colours, chosen exactly when the picture has few
// enough, otherwise by median cut; pixels under half opacity become the one transparent colour.

#include <QImage>

#include <optional>
#include <vector>

namespace corvandel::assets {

[[nodiscard]] std::optional<std::vector<unsigned char>> encodeGif(const QImage& image);

} // namespace corvandel::assets
