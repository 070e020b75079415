// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SingleInstanceLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvandel::platform {
namespace {

// Not blocking: something other than a file in its place must not hang the start.
int openLockFile(const std::filesystem::path& file)
{
    const int descriptor =
        ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
    if (descriptor >= 0 || (errno != EACCES && errno != EROFS && errno != EPERM)) {
        return descriptor;
    }
    // A folder that cannot be written may still hold the file of an earlier copy: a lock needs
    // no more than reading it.
    return ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
}

bool namesTheSameFile(int descriptor, const std::filesystem::path& file)
{
    struct stat opened
    { };
    struct stat named
    { };
    return ::fstat(descriptor, &opened) == 0 && ::stat(file.c_str(), &named) == 0
        && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

} // namespace

SingleInstanceLock::SingleInstanceLock(std::filesystem::path file)
    : m_file(std::move(file))
{ }

SingleInstanceLock::~SingleInstanceLock()
{
    if (m_descriptor >= 0) {
        // Removed while still locked, so no copy can lock the file on its way out.
        ::unlink(m_file.c_str());
        ::close(m_descriptor);
    }
}

SingleInstanceLock::Outcome SingleInstanceLock::acquire()
{
    if (m_descriptor >= 0) {
        return Outcome::Held;
    }
    // A copy that ends removes its file: a lock taken on the removed file is taken again on the
    // file the path names now. Twice is enough unless copies keep starting and ending meanwhile.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int descriptor = openLockFile(m_file);
        if (descriptor < 0) {
            return Outcome::Unavailable;
        }
        if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(descriptor);
            return error == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::Unavailable;
        }
        if (namesTheSameFile(descriptor, m_file)) {
            m_descriptor = descriptor;
            return Outcome::Held;
        }
        ::close(descriptor);
    }
    return Outcome::Unavailable;
}

} // namespace corvandel::platform
