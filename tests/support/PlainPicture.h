// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture of one opaque colour, for tests that place pictures without looking at them closely.

#include "forms/Picture.h"

#include <QColor>

namespace corvandel::testing {

[[nodiscard]] forms::PicturePtr plainPicture(int width, int height, QColor colour);

} // namespace corvandel::testing
