// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads a data file whole, and only when it is a regular file: a pipe, a device or a folder put in
// its place must neither hang nor feed the reader.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace corvandel::common {

// The file's bytes, at most `limit` of them; none when the path names no regular file (symbolic
// links followed) or it cannot be opened or read. Never blocks on what stands in the file's place.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> readRegularFile(
    const std::filesystem::path& path, std::size_t limit);

} // namespace corvandel::common
