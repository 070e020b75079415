// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The notice that tells the player, once at start, that statistics and settings will not be kept,
// wholly in the player's language.

#include <string>

namespace corvandel::platform {
struct DataFolderProblem;
} // namespace corvandel::platform

namespace corvandel::shell {

// The notice's text; "" when the data folder keeps the files.
[[nodiscard]] std::string dataFolderNotice(const platform::DataFolderProblem& problem, bool french);

} // namespace corvandel::shell
