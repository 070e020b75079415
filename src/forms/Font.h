// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A control's font as the windows describe it: a face name, a size in points and the styles.

#include "forms/Units.h"

#include <QFont>

#include <string>
#include <string_view>

namespace corvandel::forms {

struct Font
{
    std::string name = "MS Sans Serif";
    double sizePoints = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const Font&) const = default;
};

// The installed face that stands in for a named one: Liberation Serif for "Times New Roman",
// Liberation Sans for "Arial" and the sans-serif system faces, Liberation Mono for "Courier New".
std::string installedFamilyFor(const std::string& name);

// The Qt font to draw with, sized for painting at 96 dots per inch.
QFont toQFont(const Font& font);

// How wide `text` draws on one line in the font.
Pixels textWidth(const Font& font, std::string_view text);

} // namespace corvandel::forms
