// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/PictureSlots.h"

#include "forms/Image.h"
#include "forms/Window.h"

namespace corvandel::pictures {

namespace {

// Lets callers read or set a slot's picture without knowing whether an image or a window
// background stands behind it. The slot's numeric value is the index into m_targets, with no range
// check. Bindings are plain pointers, so a bound object must outlive its use here, and binding a
// slot again replaces the earlier target.
std::size_t indexOf(PictureSlot slot)
{
    return static_cast<std::size_t>(slot);
}

} // namespace

bool PictureSlots::isBound(PictureSlot slot) const
{
    return !std::holds_alternative<std::monostate>(target(slot));
}

forms::PicturePtr PictureSlots::picture(PictureSlot slot) const
{
    const Target& bound = target(slot);
    // std::get_if gives null when the other kind is held, so the kinds can be tried in turn
    // without an exception.
    if (const auto* image = std::get_if<forms::Image*>(&bound)) {
        return (*image)->picture();
    }
    if (const auto* window = std::get_if<forms::Window*>(&bound)) {
        return (*window)->picture();
    }
    return nullptr;
}

void PictureSlots::bind(PictureSlot slot, forms::Image& image)
{
    m_targets[indexOf(slot)] = &image;
}

void PictureSlots::bind(PictureSlot slot, forms::Window& windowBackground)
{
    m_targets[indexOf(slot)] = &windowBackground;
}

bool PictureSlots::put(PictureSlot slot, forms::PicturePtr picture)
{
    const Target& bound = target(slot);
    if (const auto* image = std::get_if<forms::Image*>(&bound)) {
        (*image)->setPicture(std::move(picture));
        return true;
    }
    if (const auto* window = std::get_if<forms::Window*>(&bound)) {
        (*window)->setPicture(std::move(picture));
        return true;
    }
    // An unbound slot drops the picture, and false is how the caller learns of it.
    return false;
}

const PictureSlots::Target& PictureSlots::target(PictureSlot slot) const
{
    return m_targets[indexOf(slot)];
}

} // namespace corvandel::pictures
