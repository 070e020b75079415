// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BuiltInResources.h"

#include "EmbeddedResources.h"

namespace corvandel::platform {

std::optional<std::span<const unsigned char>> BuiltInResources::ReadResource(
    std::string_view name) const
{
    return assets::embeddedResource(name);
}

void BuiltInResources::releaseReadBytes() const
{
    assets::releaseReadEmbeddedPages();
}

} // namespace corvandel::platform
