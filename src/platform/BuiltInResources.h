// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The resources embedded in the executable at build time.

#include "platform/Resources.h"

namespace corvandel::platform {

class BuiltInResources final : public Resources
{
public:
    [[nodiscard]] std::optional<std::span<const unsigned char>> ReadResource(
        std::string_view name) const override;
    // The pages of the program's file that reading mapped in are unmapped.
    void releaseReadBytes() const override;
};

} // namespace corvandel::platform
