// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProcessMemory.h"

#include "support/Sanitizers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <malloc.h>

namespace corvandel::platform {
namespace {

// A table's background: 984 x 728 pixels of 4 bytes.
constexpr std::size_t kTablePicture = 984 * 728 * 4;

class ProcessMemoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (testing::kAddressSanitizer) {
            GTEST_SKIP() << "the address sanitizer has an allocator of its own";
        }
        keepPictureMemoryForReuse();
    }
};

// Without a fixed threshold the C library would, after freeing the larger block, take the next
// one from a grown heap, where freeing it returns nothing to the system. Both are larger than all
// the heap holds free, which the library would hand out first.
TEST_F(ProcessMemoryTest, ScreenSizedBlockGetsAMappingOfItsOwnAfterALargerOneWasFreed)
{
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

// The next skin's table picture takes the memory the last one left: the heap neither hands it
// back to the system nor grows for the new one.
TEST_F(ProcessMemoryTest, FreedTablePictureStaysInTheHeapForTheNextOne)
{
    const std::size_t mappings = mallinfo2().hblks;
    void* volatile last = std::malloc(kTablePicture);
    EXPECT_EQ(mallinfo2().hblks, mappings);
    const std::size_t heap = mallinfo2().arena;
    std::free(last);
    EXPECT_EQ(mallinfo2().arena, heap);
    void* volatile next = std::malloc(kTablePicture);
    EXPECT_EQ(mallinfo2().arena, heap);
    std::free(next);
}

} // namespace
} // namespace corvandel::platform
