// SPDX-License-Identifier: GPL-3.0-or-later
#include "EmbeddedResources.h"

namespace corvandel::assets {

// Acts as an empty table: each lookup finds nothing and the name list is empty.
std::optional<std::span<const unsigned char>> embeddedResource(std::string_view)
{
    return std::nullopt;
}

std::vector<std::string_view> embeddedResourceNames()
{
    return {};
}

} // namespace corvandel::assets
