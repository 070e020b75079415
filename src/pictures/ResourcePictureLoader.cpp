// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/ResourcePictureLoader.h"

#include "pictures/PictureSlots.h"
#include "pictures/PictureTargetKey.h"
#include "pictures/ResourcePicture.h"
#include "platform/Log.h"

namespace corvandel::pictures {

// Carries out picture requests in two steps: setPictureRequestKey stores the destination word in
// the shared PicturesState, then LoadResourcePicture uses it up and fills the slot. requestPicture
// does both in order. Since the state holds a single pending word, a second key set before the
// load replaces the first.
ResourcePictureLoader::ResourcePictureLoader(
    PicturesState& state, const platform::Resources& resources, PictureSlots& pictureSlots)
    : m_state(state)
    , m_resources(resources)
    , m_slots(pictureSlots)
{ }

void ResourcePictureLoader::setPictureRequestKey(std::string key)
{
    m_state.PictureRequestKey = std::move(key);
}

void ResourcePictureLoader::LoadResourcePicture(std::string_view resourceName)
{
    if (m_state.PictureRequestKey.empty()) {
        return;
    }
    const std::optional<PictureTargetKey> key = findPictureTargetKey(m_state.PictureRequestKey);
    // Cleared before any loading, so each later exit leaves no key pending. The entry found above
    // stays usable, as its texts do not live in this string.
    m_state.PictureRequestKey.clear();
    if (!key) {
        return;
    }
    auto picture = resourcePictureWhenNeeded(m_resources, resourceName);
    // For example, a failed request under Marble tries MARBLEWHT; Form2About has an empty fallback
    // and goes straight to the final check.
    if (!picture && !key->fallbackResource.empty()) {
        platform::logWarning(picture.error() + "; taking " + std::string(key->fallbackResource));
        picture = resourcePictureWhenNeeded(m_resources, key->fallbackResource);
    }
    if (!picture) {
        platform::logWarning(picture.error());
        return;
    }
    if (!m_slots.put(key->slot, picture.value())) {
        platform::logWarning("picture slot of " + std::string(key->key) + " is not bound");
    }
    // No key names ImgPlyrzMarble, so this is where it gets its picture: the marble tile goes to
    // both slots.
    if (key->slot == PictureSlot::ImgisMarble) {
        m_slots.put(PictureSlot::ImgPlyrzMarble, picture.value());
    }
}

void ResourcePictureLoader::requestPicture(std::string key, std::string_view resourceName)
{
    setPictureRequestKey(std::move(key));
    LoadResourcePicture(resourceName);
}

} // namespace corvandel::pictures
