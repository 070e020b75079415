// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replaces a file's whole contents so that a crash or a full disk never leaves it torn: a new
// file beside it, flushed to the disk, then renamed over it.

#include "common/Result.h"

#include <cstdint>
#include <filesystem>
#include <span>

namespace corvandel::common {

// The target holds either its old bytes or all the new ones; on failure the new file is gone and
// the error names the file and the reason. A target that is a symbolic link stays one: the file it
// leads to is replaced, beside which the new file is written.
[[nodiscard]] Status replaceFile(
    const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

} // namespace corvandel::common
