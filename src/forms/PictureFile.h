// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Picture files from outside the game, read with care: the natural size comes from the file's
// header, and a picture is decoded straight at the size it will be shown at. A picture larger
// than a pixel budget is decoded only by a decoder that can decode it scaled down; others are
// refused before any pixel is decoded.

#include "common/Result.h"
#include "forms/Picture.h"
#include "forms/Units.h"

#include <cstdint>
#include <string>

namespace corvandel::forms {

// About 128 MB of pixels: ordinary photographs decode in full, and larger JPEG files still
// decode scaled down.
inline constexpr std::int64_t kPictureFilePixelBudget = 32'000'000;

// The natural size of a regular picture file, read from its header.
[[nodiscard]] common::Result<Size> pictureFileSize(const std::string& path);

// Decodes a regular picture file at `width` x `height` pixels, scaled from its natural size.
[[nodiscard]] common::Result<PicturePtr> decodePictureFile(const std::string& path,
    Pixels width,
    Pixels height,
    std::int64_t pixelBudget = kPictureFilePixelBudget);

} // namespace corvandel::forms
