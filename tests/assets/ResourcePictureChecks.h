// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers of the resource tests: the file kind a resource's bytes announce, decoding a picture, and
// the contact sheets that show a family of pictures side by side.

#include <QImage>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvandel::assets::testing {

enum class FileKind
{
    Gif,
    Jpeg,
    Bmp24,
    Png,
    Other,
};

// The kind by the file's magic bytes; a BMP counts only when it holds 24 bits a pixel.
[[nodiscard]] FileKind fileKindOf(std::span<const unsigned char> bytes);

[[nodiscard]] const char* fileKindName(FileKind kind);

// The embedded resource decoded as a picture (null when missing or not a picture).
[[nodiscard]] QImage decodedResource(std::string_view name);

// Lays the pictures out in rows on a grey sheet, under the build folder's test output, and
// returns whether the PNG was written.
[[nodiscard]] bool writeContactSheet(
    const std::string& fileName, const std::vector<QImage>& pictures);

} // namespace corvandel::assets::testing
