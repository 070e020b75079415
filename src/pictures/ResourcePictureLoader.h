// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture requests: a caller names the destination with a picture-request key and asks for a
// resource; the picture lands in the key's slot, or the key's fallback picture when the resource
// is missing or no picture, and the key is cleared whatever happens.

#include "pictures/PicturesState.h"

#include <string>
#include <string_view>

namespace corvandel::platform {
class Resources;
} // namespace corvandel::platform

namespace corvandel::pictures {

class PictureSlots;

class ResourcePictureLoader
{
public:
    ResourcePictureLoader(
        PicturesState& state, const platform::Resources& resources, PictureSlots& pictureSlots);
    ResourcePictureLoader(const ResourcePictureLoader&) = delete;
    ResourcePictureLoader& operator=(const ResourcePictureLoader&) = delete;

    void setPictureRequestKey(std::string key);
    // Loads `resourceName` into the slot that `PictureRequestKey` names. Nothing happens while
    // no key is pending; a key of no slot only clears. A failure takes the key's fallback once;
    // a second failure, or none to take, leaves the slot's picture as it was.
    void LoadResourcePicture(std::string_view resourceName);
    // Both steps at once: the key, then the request.
    void requestPicture(std::string key, std::string_view resourceName);

private:
    PicturesState& m_state;
    const platform::Resources& m_resources;
    PictureSlots& m_slots;
};

} // namespace corvandel::pictures
