// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A built-in picture decoded straight from the resource's bytes in memory.

#include "common/Result.h"
#include "forms/Picture.h"

#include <string_view>

namespace corvandel::platform {
class Resources;
} // namespace corvandel::platform

namespace corvandel::pictures {

// The picture of the resource `name`, decoded from the resource's own bytes when its pixels are
// first needed (see `forms::Picture::fromLastingBytesWhenNeeded`): a skin asks for many pictures
// and shows a few, and the program's windows hold hundreds that show only now and then. An
// error when there is no such resource, when its bytes are no picture, or when the picture has no
// pixels (nothing may divide by its size). The resources outlive the picture.
[[nodiscard]] common::Result<forms::PicturePtr> resourcePictureWhenNeeded(
    const platform::Resources& resources, std::string_view name);

} // namespace corvandel::pictures
