// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Font.h"

#include <QFontMetrics>
#include <QString>

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace corvandel::forms {

namespace {

struct FamilyRow
{
    std::string_view name;
    std::string_view family;
};

constexpr std::array kFamilies {
    FamilyRow {"times new roman", "Liberation Serif"},
    FamilyRow {"times", "Liberation Serif"},
    FamilyRow {"ms serif", "Liberation Serif"},
    FamilyRow {"courier new", "Liberation Mono"},
    FamilyRow {"courier", "Liberation Mono"},
    FamilyRow {"arial", "Liberation Sans"},
    FamilyRow {"ms sans serif", "Liberation Sans"},
    FamilyRow {"microsoft sans serif", "Liberation Sans"},
    FamilyRow {"tahoma", "Liberation Sans"},
    FamilyRow {"verdana", "Liberation Sans"},
};

constexpr std::string_view kDefaultFamily = "Liberation Sans";

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return static_cast<char>(std::tolower(c));
    });
    return text;
}

} // namespace

std::string installedFamilyFor(const std::string& name)
{
    const std::string key = lowerCase(name);
    const auto row = std::find_if(
        kFamilies.begin(), kFamilies.end(), [&](const FamilyRow& r) { return r.name == key; });
    return std::string(row == kFamilies.end() ? kDefaultFamily : row->family);
}

QFont toQFont(const Font& font)
{
    QFont result(QString::fromStdString(installedFamilyFor(font.name)));
    // Points at 96 dots per inch, as the windows were designed; pixel size keeps painting
    // independent of the paint device's resolution.
    result.setPixelSize(std::max(1, static_cast<int>(font.sizePoints * 96.0 / 72.0 + 0.5)));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    // Whole-pixel advances, as the window system the windows were designed on measures text:
    // the designs' widths were chosen for them, and a blank is then as wide there as here.
    result.setHintingPreference(QFont::PreferFullHinting);
    return result;
}

Pixels textWidth(const Font& font, std::string_view text)
{
    const QFontMetrics metrics(toQFont(font));
    return Pixels {metrics.horizontalAdvance(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())))};
}

} // namespace corvandel::forms
