// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table of resources embedded in the executable, looked up by exact name.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace corvandel::assets {

// The bytes of the embedded resource `name` (for example "KXBSHUFFLE"), or nothing.
[[nodiscard]] std::optional<std::span<const unsigned char>> embeddedResource(std::string_view name);

// Every embedded name, sorted.
[[nodiscard]] std::vector<std::string_view> embeddedResourceNames();

// Unmaps the pages of the resources' bytes that were read: they stay readable, and come back
// from the program's file (mostly from the system's cache of it) when next read. Reading one
// resource maps its neighbours' pages too, and none of them is held once read.
void releaseReadEmbeddedPages();

} // namespace corvandel::assets
