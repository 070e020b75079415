// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProcessMemory.h"

#include <malloc.h>

namespace corvandel::platform {

namespace {

// Above the pictures of tables (984 x 728 x 4 bytes) and card areas, below a screen's.
constexpr int kOwnMappingBytes = 4 * 1024 * 1024;
// The free memory the heap keeps at its top rather than returning it: the pictures one skin
// change makes and drops.
constexpr int kKeptFreeBytes = 16 * 1024 * 1024;

} // namespace

void keepPictureMemoryForReuse()
{
    // Fixed thresholds also stop the library from raising them after each large block freed.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
}

} // namespace corvandel::platform
