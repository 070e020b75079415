// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `InfoImage`: the width, height and kind of a PNG, GIF, BMP or JPEG file told from its header
// alone, without decoding the picture, and the file's length. Sizes are the header's 16-bit
// fields read as signed numbers, as the chooser shows them: a side of 32768 to 65535 pixels
// reads negative, and PNG and BMP sides keep their low 16 bits.

#include "common/Result.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

namespace corvandel::pictures {

class HeaderBytes;

// `PictureType`: the kinds with their numbers; `Other` for any other content.
enum class PictureKind
{
    Other = 0,
    Gif = 1,
    Jpeg = 2,
    Png = 3,
    Bmp = 4,
};

struct PictureHeader
{
    int PictureWidth = 0;
    int PictureHeight = 0;
    PictureKind PictureType = PictureKind::Other;

    bool operator==(const PictureHeader&) const = default;
};

// Reads the header. Unknown content is no failure (kind `Other`, size 0 x 0); a header field
// that lies past the end of the bytes, or a failed read, is.
[[nodiscard]] common::Result<PictureHeader> readPictureHeader(HeaderBytes& bytes);
[[nodiscard]] common::Result<PictureHeader> readPictureHeader(std::span<const std::byte> bytes);

class InfoImage
{
public:
    InfoImage() = default;
    InfoImage(const InfoImage&) = delete;
    InfoImage& operator=(const InfoImage&) = delete;

    // The values of the last call. After a failure the size and kind are 0; the length is the
    // file's when it could be opened, else 0.
    [[nodiscard]] int PictureWidth() const { return m_header.PictureWidth; }
    [[nodiscard]] int PictureHeight() const { return m_header.PictureHeight; }
    [[nodiscard]] PictureKind PictureType() const { return m_header.PictureType; }
    [[nodiscard]] std::int64_t PictureFileLength() const { return m_length; }

    // Reads the header of a regular file (anything else, a folder or a pipe, is refused before
    // it is opened); only the bytes the header needs are read.
    [[nodiscard]] common::Status ReadPictureInfo(const std::filesystem::path& path);

private:
    PictureHeader m_header;
    std::int64_t m_length = 0;
};

} // namespace corvandel::pictures
