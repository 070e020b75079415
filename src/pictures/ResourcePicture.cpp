// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/ResourcePicture.h"

#include "platform/Resources.h"

#include <string>

namespace corvandel::pictures {

// Looks a resource up by name, wraps its bytes as a picture without copying them here, and turns
// each way this can fail into an error text that carries the resource name.
common::Result<forms::PicturePtr> resourcePictureWhenNeeded(
    const platform::Resources& resources, std::string_view name)
{
    const auto bytes = resources.ReadResource(name);
    if (!bytes) {
        return common::failure("no resource " + std::string(name));
    }
    auto decoded = forms::Picture::fromLastingBytesWhenNeeded(std::as_bytes(*bytes));
    if (!decoded) {
        return common::failure(std::string(name) + ": " + decoded.error());
    }
    const forms::PicturePtr& picture = decoded.value();
    // One empty side is enough to refuse: a picture 20 wide and 0 high is an error, just like 0 by
    // 0.
    if (picture->width().value <= 0 || picture->height().value <= 0) {
        return common::failure(std::string(name) + ": a picture without pixels");
    }
    return picture;
}

} // namespace corvandel::pictures
