// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bounds of a download, so that no server can fill the memory or the disk or keep a transfer
// alive for ever. An update file is a few megabytes.

#include <chrono>
#include <cstdint>

namespace corvandel::platform {

struct DownloadLimits
{
    // The longest wait for the next bytes.
    std::chrono::milliseconds stallTimeout = std::chrono::seconds(30);
    // The whole transfer.
    std::chrono::milliseconds deadline = std::chrono::minutes(30);
    // The most bytes written.
    std::int64_t maxBytes = std::int64_t {64} * 1024 * 1024;
    // The most bytes read ahead of the file. It bounds the memory a fast server can take, and
    // keeps each write to the file short, so the windows go on repainting while a fast transfer
    // runs. It stays below the size from which a block gets a mapping of its own
    // (ProcessMemory.h): the socket's buffer is taken and given back at every read, and a mapping
    // made and dropped each time made the download several times slower.
    std::int64_t readBufferBytes = 128 * 1024;
    // The slowest pace kept up: a transfer that brings fewer bytes than this a second, averaged
    // over a span of `rateWindow`, ends, as a drip would otherwise run to the deadline.
    std::int64_t minBytesPerSecond = 1024;
    std::chrono::milliseconds rateWindow = std::chrono::seconds(30);
    // How often, in real time, a running transfer is held to the limits on time when no bytes come.
    std::chrono::milliseconds checkInterval = std::chrono::seconds(1);
};

} // namespace corvandel::platform
