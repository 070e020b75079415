// SPDX-License-Identifier: GPL-3.0-or-later
#include "EmbeddedResources.h"

#include "EmbeddedResourceTable.h"

#include <algorithm>

namespace corvandel::assets {

std::optional<std::span<const unsigned char>> embeddedResource(std::string_view name)
{
    const auto table = detail::kEmbeddedTable;
    const auto it = std::lower_bound(table.begin(),
        table.end(),
        name,
        [](const detail::ResourceEntry& entry, std::string_view key) { return entry.name < key; });
    if (it == table.end() || it->name != name) {
        return std::nullopt;
    }
    return std::span<const unsigned char>(it->begin, it->end);
}

std::vector<std::string_view> embeddedResourceNames()
{
    std::vector<std::string_view> names;
    names.reserve(detail::kEmbeddedTable.size());
    for (const detail::ResourceEntry& entry : detail::kEmbeddedTable) {
        names.push_back(entry.name);
    }
    return names;
}

} // namespace corvandel::assets
