// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProcessMemory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <malloc.h>

namespace corvandel::platform {
namespace {

// Without a fixed threshold the C library would, after freeing the large block, take the next
// smaller one from its heap, where freeing it returns nothing to the system.
TEST(ProcessMemoryTest, LargeBlockGetsAMappingOfItsOwnAfterALargerOneWasFreed)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer has an allocator of its own";
#endif
    returnLargeBlocksToTheSystem();
    void* volatile larger = std::malloc(8 << 20);
    std::free(larger);
    const std::size_t before = mallinfo2().hblks;
    void* volatile block = std::malloc(1 << 20);
    const std::size_t during = mallinfo2().hblks;
    std::free(block);
    EXPECT_EQ(during, before + 1);
    EXPECT_EQ(mallinfo2().hblks, before);
}

} // namespace
} // namespace corvandel::platform
