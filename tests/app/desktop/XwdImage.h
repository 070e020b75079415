// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads the screen dump that xwd writes of an X server 24 bits deep: 32 bits a pixel, or 24 when
// windows of other visuals show.

#include <QImage>

#include <string_view>

namespace corvandel::testing {

// The picture of an xwd dump; a null image for anything else.
[[nodiscard]] QImage imageFromXwd(std::string_view dump);

} // namespace corvandel::testing
