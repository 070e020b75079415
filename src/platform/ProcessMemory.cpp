// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProcessMemory.h"

#include <malloc.h>

namespace corvandel::platform {

namespace {

// Above the pictures of cards and buttons, below those of card areas and tables.
constexpr int kLargeBlockBytes = 256 * 1024;

} // namespace

void returnLargeBlocksToTheSystem()
{
    // A fixed threshold also stops the library from raising it after each large block freed.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

} // namespace corvandel::platform
