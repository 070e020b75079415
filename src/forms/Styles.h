// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small style choices that several controls share.

namespace corvandel::forms {

enum class Alignment
{
    Left,
    Right,
    Center,
};

enum class BackStyle
{
    Transparent,
    Opaque,
};

enum class BorderStyle
{
    None,
    FixedSingle,
};

} // namespace corvandel::forms
