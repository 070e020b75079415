// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProcessMemory.h"

#include "support/Sanitizers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <malloc.h>

namespace corvandel::platform {
namespace {

// Without a fixed threshold the C library would, after freeing the larger block, take the next
// one from a grown heap, where freeing it returns nothing to the system. Both are larger than all
// the heap holds free, which the library would hand out first.
TEST(ProcessMemoryTest, LargeBlockGetsAMappingOfItsOwnAfterALargerOneWasFreed)
{
    if (testing::kAddressSanitizer) {
        GTEST_SKIP() << "the address sanitizer has an allocator of its own";
    }
    returnLargeBlocksToTheSystem();
    const std::size_t heapFree = mallinfo2().fordblks;
    void* volatile larger = std::malloc(heapFree + (16 << 20));
    std::free(larger);
    const std::size_t before = mallinfo2().hblks;
    void* volatile block = std::malloc(heapFree + (8 << 20));
    const std::size_t during = mallinfo2().hblks;
    std::free(block);
    EXPECT_EQ(during, before + 1);
    EXPECT_EQ(mallinfo2().hblks, before);
}

} // namespace
} // namespace corvandel::platform
