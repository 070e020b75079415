// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real platform services of the program: real time, this computer, the embedded resources,
// SDL sound, the network and the desktop's browser.

#include "app/PlatformServices.h"

#include <filesystem>
#include <optional>
#include <ostream>

namespace corvandel::app {

// `dataFolder` holds the statistics and settings (none: nothing is kept); problems with it are
// told on `diagnostics`.
[[nodiscard]] PlatformServices desktopServices(
    std::optional<std::filesystem::path> dataFolder, std::ostream& diagnostics);

} // namespace corvandel::app
