// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table that the build generates from the resource folder: one entry per file, sorted by name,
// which is also the order in which their bytes lie, one after the other.

#include <span>
#include <string_view>

namespace corvandel::assets::detail {

struct ResourceEntry
{
    std::string_view name;
    const unsigned char* begin;
    const unsigned char* end;
};

extern const std::span<const ResourceEntry> kEmbeddedTable;

} // namespace corvandel::assets::detail
