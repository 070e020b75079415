// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mailbox words of the shell's sound request and small utilities, under their given names.

#include <string>

namespace corvandel::shell {

struct UtilitiesState
{
    // The sound resource that SonsHear plays; callers set it right before the call, nothing
    // clears it.
    std::string SoundName;
    // The answer of EnsureFileExists: "YES", "Again" or "NO".
    std::string FileCheckResult;
    // "noCreate" while a caller wants EnsureFileExists to test only; "" lets it create.
    std::string FileCreateBlock;
    // "Change" when CheckScreenResolution found another screen size than the last measure.
    std::string ScreenChanged;
};

} // namespace corvandel::shell
