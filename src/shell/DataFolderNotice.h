// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The notices that tell the player, wholly in the player's language, that statistics and settings
// are not kept: at start when the data folder cannot keep them, and when the statistics of a game
// could not be saved.

#include <filesystem>
#include <string>
#include <system_error>

namespace corvandel::platform {
struct DataFolderProblem;
} // namespace corvandel::platform

namespace corvandel::shell {

// The notices' title.
[[nodiscard]] std::string noticeTitle(bool french);

// The notice's text; "" when the data folder keeps the files.
[[nodiscard]] std::string dataFolderNotice(const platform::DataFolderProblem& problem, bool french);

// The text telling that the statistics of the game just won could not be saved in `folder`, for
// the system's reason `error`.
[[nodiscard]] std::string statisticsNotSavedNotice(
    const std::filesystem::path& folder, const std::error_code& error, bool french);

// The text telling that the statistics of the game just won were saved but their spare copy in
// `folder` was not, for the system's reason `error`.
[[nodiscard]] std::string statisticsCopyNotSavedNotice(
    const std::filesystem::path& folder, const std::error_code& error, bool french);

} // namespace corvandel::shell
