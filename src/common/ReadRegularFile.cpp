// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ReadRegularFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvandel::common {

// Opens the path, then checks the open descriptor, so the file tested is the very one read. It
// reads up to the size found at that moment or the limit, whichever is less.
std::optional<std::vector<std::uint8_t>> readRegularFile(
    const std::filesystem::path& path, std::size_t limit)
{
    // Not blocking: opening a pipe for reading would wait for a writer that never comes.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        return std::nullopt;
    }
    struct stat facts
    { };
    if (::fstat(descriptor, &facts) != 0 || !S_ISREG(facts.st_mode)) {
        ::close(descriptor);
        return std::nullopt;
    }
    // A longer file is cut without an error: 5000 bytes with a limit of 4096 give the first 4096.
    std::vector<std::uint8_t> bytes(
        std::min<std::size_t>(static_cast<std::size_t>(std::max<off_t>(facts.st_size, 0)), limit));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(descriptor, bytes.data() + done, bytes.size() - done);
        // A signal interrupted the read before any data came; try again.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            ::close(descriptor);
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    ::close(descriptor);
    // If the file shrank meanwhile, this drops the unread zero bytes at the end.
    bytes.resize(done);
    return bytes;
}

} // namespace corvandel::common
