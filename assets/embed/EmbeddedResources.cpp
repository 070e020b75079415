// SPDX-License-Identifier: GPL-3.0-or-later
#include "EmbeddedResources.h"

#include "EmbeddedResourceTable.h"

#include <algorithm>
#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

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

void releaseReadEmbeddedPages()
{
    const auto table = detail::kEmbeddedTable;
    if (table.empty()) {
        return;
    }
    // The table lists the resources in the order they lie: only whole pages between the first
    // one's start and the last one's end, which hold nothing else.
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(table.front().begin);
    const auto last = reinterpret_cast<std::uintptr_t>(table.back().end);
    const std::uintptr_t begin = (first + page - 1) / page * page;
    const std::uintptr_t end = last / page * page;
    if (begin < end) {
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
    }
}

} // namespace corvandel::assets
