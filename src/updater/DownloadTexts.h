// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the download panel's status bar shows: the size, the amounts and the speed, the share
// done and the elapsed time.

#include <cstdint>
#include <string>

namespace corvandel::updater {

// Bytes as whole kilobytes of 1000 bytes, to the nearest (halves to the even one).
[[nodiscard]] std::int64_t kilobytesOf(std::int64_t bytes);

// The size for kilobytes: below 1000 "500 KB", from there megabytes of 1024 kilobytes with two
// decimals, "2.00 MB"; French "500 KO", "2,00 MO", with the language's grouping of thousands.
[[nodiscard]] std::string sizeText(std::int64_t kilobytes, bool LanguageIsFrench);

// The speed as whole kilobytes a second: "125 KB/s", French "125 KO/s".
[[nodiscard]] std::string speedText(double bytesPerSecond, bool LanguageIsFrench);

// The share of `total` received, 0..100; 0 while the total is unknown.
[[nodiscard]] int percentDone(std::int64_t received, std::int64_t total);

// The elapsed time "MM : SS", each with a leading zero below 10; past 99 minutes the minutes
// take the digits they need ("125 : 07").
[[nodiscard]] std::string elapsedText(std::int32_t seconds);

} // namespace corvandel::updater
