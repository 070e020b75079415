// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/DownloadTexts.h"

#include <algorithm>
#include <cmath>

namespace corvandel::updater {
namespace {

// A no-break space: French groups thousands with it, and the group never breaks apart.
constexpr const char* kFrenchGroupSeparator = "\u00a0";

// Writes a separator wherever the digits still to come are a multiple of three: 1234567 gets one
// before the 2 and one before the 5. A minus sign would be counted as a digit, so the number must
// not be negative.
std::string grouped(std::int64_t number, bool french)
{
    const std::string digits = std::to_string(number);
    const std::string separator = french ? kFrenchGroupSeparator : ",";
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += separator;
        }
        text += digits[i];
    }
    return text;
}

std::string twoDigits(std::int64_t number)
{
    return number < 10 ? "0" + std::to_string(number) : std::to_string(number);
}

} // namespace

std::int64_t kilobytesOf(std::int64_t bytes)
{
    const std::int64_t whole = bytes / 1000;
    const std::int64_t rest = bytes % 1000;
    // An exact half goes to the even neighbour: 2500 bytes give 2 and 3500 give 4, while 2501 give
    // 3.
    if (rest > 500 || (rest == 500 && whole % 2 != 0)) {
        return whole + 1;
    }
    return whole;
}

std::string sizeText(std::int64_t kilobytes, bool LanguageIsFrench)
{
    const char* unit = LanguageIsFrench ? " MO" : " MB";
    if (kilobytes < 1000) {
        return grouped(std::max<std::int64_t>(kilobytes, 0), LanguageIsFrench)
            + (LanguageIsFrench ? " KO" : " KB");
    }
    // Rounding to whole hundredths before the split lets a carry reach the megabytes: 1023 KB is
    // 99.9 hundredths, becomes 100 and shows as 1.00 MB.
    const auto hundredths = static_cast<std::int64_t>(std::llround(double(kilobytes) * 100 / 1024));
    return grouped(hundredths / 100, LanguageIsFrench) + (LanguageIsFrench ? "," : ".")
        + twoDigits(hundredths % 100) + unit;
}

std::string speedText(double bytesPerSecond, bool LanguageIsFrench)
{
    // Halves go up here, unlike in kilobytesOf: 2500 bytes a second show as 3. A negative speed
    // counts as 0.
    const auto kilobytes =
        static_cast<std::int64_t>(std::llround(std::max(bytesPerSecond, 0.0) / 1000));
    return grouped(kilobytes, LanguageIsFrench) + (LanguageIsFrench ? " KO/s" : " KB/s");
}

int percentDone(std::int64_t received, std::int64_t total)
{
    if (total <= 0 || received <= 0) {
        return 0;
    }
    if (received >= total) {
        return 100;
    }
    // Truncated, so that 100 stands for a whole file only.
    return std::min(99, static_cast<int>(double(received) * 100 / double(total)));
}

std::string elapsedText(std::int32_t seconds)
{
    // A negative time shows as 00 : 00; 75 seconds show as 01 : 15.
    const std::int32_t shown = std::max(seconds, 0);
    return twoDigits(shown / 60) + " : " + twoDigits(shown % 60);
}

} // namespace corvandel::updater
