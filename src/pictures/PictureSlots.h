// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where each picture slot is: the image control, or the window whose background it is. Each area
// binds the slots of the controls it owns; a request into an unbound slot lands nowhere.

#include "forms/Picture.h"
#include "pictures/PictureTargetKey.h"

#include <array>
#include <variant>

namespace corvandel::forms {
class Image;
class Window;
} // namespace corvandel::forms

namespace corvandel::pictures {

class PictureSlots
{
public:
    PictureSlots() = default;
    PictureSlots(const PictureSlots&) = delete;
    PictureSlots& operator=(const PictureSlots&) = delete;

    [[nodiscard]] bool isBound(PictureSlot slot) const;
    // The slot's picture now; none when unbound or empty.
    [[nodiscard]] forms::PicturePtr picture(PictureSlot slot) const;

    void bind(PictureSlot slot, forms::Image& image);
    void bind(PictureSlot slot, forms::Window& windowBackground);
    // Puts the picture into the slot; false when the slot is unbound.
    bool put(PictureSlot slot, forms::PicturePtr picture);

private:
    using Target = std::variant<std::monostate, forms::Image*, forms::Window*>;

    const Target& target(PictureSlot slot) const;

    std::array<Target, kPictureSlotCount> m_targets;
};

} // namespace corvandel::pictures
