// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ReplaceFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace corvandel::common {

namespace {

Error describe(const std::filesystem::path& path, int error)
{
    return failure(path.string() + ": " + std::strerror(error),
        std::error_code(error, std::generic_category()));
}

bool writeAll(int descriptor, std::span<const std::uint8_t> bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// As many links as the system follows in one path before it gives ELOOP.
constexpr int kMaximumLinks = 40;

// The file a chain of symbolic links ends at (the path itself when it is none), so that the new
// file replaces the link's target and the player's link stays. A link to a missing file ends
// there: the write creates it.
Result<std::filesystem::path> linkTarget(const std::filesystem::path& path)
{
    std::filesystem::path current = path;
    for (int links = 0; links <= kMaximumLinks; ++links) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(current, error))) {
            return current;
        }
        const std::filesystem::path next = std::filesystem::read_symlink(current, error);
        if (error) {
            return describe(current, error.value());
        }
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return describe(path, ELOOP);
}

} // namespace

Status replaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    const Result<std::filesystem::path> resolved = linkTarget(path);
    if (!resolved) {
        return failure(resolved.error(), resolved.errorCode());
    }
    const std::filesystem::path& target = resolved.value();
    std::filesystem::path temporary = target;
    temporary += ".new";
    const int descriptor =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        return describe(temporary, errno);
    }
    const bool written = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    const int writeError = errno;
    const bool closed = ::close(descriptor) == 0;
    const int closeError = errno;
    if (!written || !closed) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return describe(temporary, written ? closeError : writeError);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int renameError = errno;
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return describe(target, renameError);
    }
    // The rename itself reaches the disk with the folder.
    const int folder = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return success();
}

} // namespace corvandel::common
