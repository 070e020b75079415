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

// The picture of the resource `name`; an error when there is no such resource, when its bytes
// are no picture, or when the picture has no pixels (nothing may divide by its size).
[[nodiscard]] common::Result<forms::PicturePtr> decodeResourcePicture(
    const platform::Resources& resources, std::string_view name);
// The same, decoded when its pixels are first needed where its header tells enough (see
// `forms::Picture::fromBytesWhenNeeded`): a skin asks for many pictures and shows a few.
[[nodiscard]] common::Result<forms::PicturePtr> resourcePictureWhenNeeded(
    const platform::Resources& resources, std::string_view name);

} // namespace corvandel::pictures
