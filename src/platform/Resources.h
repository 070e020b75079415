// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built-in resources (pictures, sounds, tunes) as bytes, looked up by their exact name.

#include <optional>
#include <span>
#include <string_view>

namespace corvandel::platform {

class Resources
{
public:
    Resources() = default;
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;
    virtual ~Resources() = default;

    // The bytes of `name` ("KXBSHUFFLE"), valid while this object lives; nothing when no resource
    // has that name.
    [[nodiscard]] virtual std::optional<std::span<const unsigned char>> ReadResource(
        std::string_view name) const = 0;
    // Gives back the memory that holding the bytes read so far takes, where they can be read
    // again: the spans handed out stay valid.
    virtual void releaseReadBytes() const { }
};

} // namespace corvandel::platform
