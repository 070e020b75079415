// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Facts of the computer the game runs on, and its per-user data folder.

#include <filesystem>
#include <string>
#include <system_error>

namespace corvandel::platform {

struct ScreenSize
{
    int widthPx = 0;
    int heightPx = 0;
    bool operator==(const ScreenSize&) const = default;
};

// Why the data folder keeps nothing from one game to the next; the shell words it in the
// player's language.
struct DataFolderProblem
{
    enum class Kind
    {
        None, // the folder keeps the files
        NoHomeFolder,
        Unusable // it cannot be made or written, or the disk is full
    };
    Kind kind = Kind::None;
    std::filesystem::path folder; // the folder that cannot be used
    std::error_code error; // why it cannot
    bool operator==(const DataFolderProblem&) const = default;
};

class Machine
{
public:
    Machine() = default;
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;
    virtual ~Machine() = default;

    // The primary screen in logical pixels, measured at each call.
    [[nodiscard]] virtual ScreenSize screenSize() const = 0;
    // The computer's network name, "" when unknown.
    [[nodiscard]] virtual std::string computerName() const = 0;
    // The user's home folder, where browsing for the user's own files starts.
    [[nodiscard]] virtual std::filesystem::path homeFolder() const = 0;
    // Where the statistics, settings and lock file live; made on first use.
    [[nodiscard]] virtual const std::filesystem::path& dataFolder() = 0;
    // Why the data folder keeps nothing from one game to the next.
    [[nodiscard]] virtual DataFolderProblem dataFolderProblem() { return {}; }
    // True when no other copy of the game runs; this copy then holds the lock until it ends.
    // Asked again while held, it stays true.
    [[nodiscard]] virtual bool acquireSingleInstance() = 0;
};

} // namespace corvandel::platform
