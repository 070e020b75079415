// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/ResourcePicture.h"

#include "platform/Resources.h"

#include <string>

namespace corvandel::pictures {

namespace {

using Decoder = common::Result<forms::PicturePtr> (*)(std::span<const std::byte>);

common::Result<forms::PicturePtr> resourcePicture(
    const platform::Resources& resources, std::string_view name, Decoder decode)
{
    const auto bytes = resources.ReadResource(name);
    if (!bytes) {
        return common::failure("no resource " + std::string(name));
    }
    auto decoded = decode(std::as_bytes(*bytes));
    if (!decoded) {
        return common::failure(std::string(name) + ": " + decoded.error());
    }
    const forms::PicturePtr& picture = decoded.value();
    if (picture->width().value <= 0 || picture->height().value <= 0) {
        return common::failure(std::string(name) + ": a picture without pixels");
    }
    return picture;
}

} // namespace

common::Result<forms::PicturePtr> decodeResourcePicture(
    const platform::Resources& resources, std::string_view name)
{
    return resourcePicture(resources, name, &forms::Picture::fromBytes);
}

common::Result<forms::PicturePtr> resourcePictureWhenNeeded(
    const platform::Resources& resources, std::string_view name)
{
    return resourcePicture(resources, name, &forms::Picture::fromBytesWhenNeeded);
}

} // namespace corvandel::pictures
