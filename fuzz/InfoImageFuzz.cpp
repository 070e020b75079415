// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the picture-file header reader: the bytes are read in memory at once, through windows of
// a few bytes, and from a real file; the three must agree, and none may read out of bounds.

#include "pictures/HeaderBytes.h"
#include "pictures/InfoImage.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <unistd.h>

namespace {

using corvandel::common::Result;
using corvandel::pictures::HeaderBytes;
using corvandel::pictures::InfoImage;
using corvandel::pictures::PictureHeader;

bool same(const Result<PictureHeader>& a, const Result<PictureHeader>& b)
{
    return a.ok() == b.ok() && (!a.ok() || a.value() == b.value());
}

const std::filesystem::path& scratchFile()
{
    // Memory-backed where there is such a folder: a file is written for every input.
    static const std::filesystem::path folder = std::filesystem::is_directory("/dev/shm")
        ? std::filesystem::path("/dev/shm")
        : std::filesystem::temp_directory_path();
    static const std::filesystem::path path =
        folder / ("info-image-fuzz-" + std::to_string(::getpid()) + ".bin");
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto bytes = std::as_bytes(std::span(data, size));
    const Result<PictureHeader> whole = corvandel::pictures::readPictureHeader(bytes);

    // A window of 1 to 7 bytes, chosen by the input, makes every field straddle windows.
    HeaderBytes windowed(bytes, size == 0 ? 1 : 1 + data[0] % 7);
    if (!same(whole, corvandel::pictures::readPictureHeader(windowed))) {
        std::abort();
    }

    {
        std::ofstream out(scratchFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    InfoImage info;
    const bool read = info.ReadPictureInfo(scratchFile()).ok();
    if (read != whole.ok() || info.PictureFileLength() != static_cast<std::int64_t>(size)) {
        std::abort();
    }
    if (read
        && (info.PictureWidth() != whole.value().PictureWidth
            || info.PictureHeight() != whole.value().PictureHeight
            || info.PictureType() != whole.value().PictureType)) {
        std::abort();
    }
    return 0;
}
