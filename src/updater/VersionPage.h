// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The version that the site's version page announces, and how two versions compare.

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace corvandel::updater {

// The page's version: the text from its 9th character ("Version 4.80" gives "4.80") up to the
// first blank or the end. Nothing when that is no version in its strict form: digits, a dot,
// digits, 16 characters at most.
[[nodiscard]] std::optional<std::string> readSiteVersion(std::string_view pageText);

[[nodiscard]] bool isStrictVersion(std::string_view version);

// Compares two strict versions as the decimal numbers they read as, so "4.780" is "4.78" and
// "4.8" is above "4.78". Nothing when either is not strict.
[[nodiscard]] std::optional<std::strong_ordering> compareVersions(
    std::string_view left, std::string_view right);

// True only when `site` is strictly above `own`.
[[nodiscard]] bool isNewerVersion(std::string_view site, std::string_view own);

} // namespace corvandel::updater
