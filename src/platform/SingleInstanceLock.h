// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lock that lets one copy of the game run on a data folder: a lock file that the system
// releases when its holder ends, however it ends, so a killed copy leaves nothing that refuses the
// next one, and a folder that can no longer be written still serves with the file it holds.

#include <filesystem>

namespace corvandel::platform {

class SingleInstanceLock
{
public:
    enum class Outcome
    {
        Held, // by this copy, until it ends
        HeldElsewhere, // by another living copy
        Unavailable // no lock file can be made or opened here
    };

    // The path is used as the system gives it, whatever its bytes.
    explicit SingleInstanceLock(std::filesystem::path file);
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;
    // Releases the lock and removes the file when it can.
    ~SingleInstanceLock();

    // Asked again while held, it stays held.
    [[nodiscard]] Outcome acquire();

private:
    std::filesystem::path m_file;
    int m_descriptor = -1;
};

} // namespace corvandel::platform
