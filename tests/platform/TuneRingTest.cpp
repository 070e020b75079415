// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TuneRing.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace corvandel::platform {
namespace {

// Frames numbered from `first`: the left voice carries the number, the right its negative.
std::vector<std::int16_t> numberedFrames(int first, int count)
{
    std::vector<std::int16_t> stereo;
    for (int frame = first; frame < first + count; ++frame) {
        stereo.push_back(static_cast<std::int16_t>(frame));
        stereo.push_back(static_cast<std::int16_t>(-frame));
    }
    return stereo;
}

// The left voices of a stereo pull.
std::vector<int> leftVoices(const std::vector<std::int16_t>& stereo)
{
    std::vector<int> left;
    for (std::size_t at = 0; at < stereo.size(); at += 2) {
        left.push_back(stereo[at]);
    }
    return left;
}

std::vector<std::int16_t> pullStereo(TuneRing& ring, int frames, bool* ended = nullptr)
{
    std::vector<std::int16_t> stereo(static_cast<std::size_t>(frames) * 2, 99);
    const bool told = ring.pull(stereo.data(), frames, 2);
    if (ended != nullptr) {
        *ended = told;
    }
    return stereo;
}

TEST(TuneRingTest, FramesComeOutInTheirOrderAcrossTheWrap)
{
    TuneRing ring;
    ring.start(8, 4);
    ring.push(numberedFrames(1, 6));
    EXPECT_EQ(leftVoices(pullStereo(ring, 4)), (std::vector<int> {1, 2, 3, 4}));
    ring.push(numberedFrames(7, 5));
    EXPECT_EQ(ring.framesAhead(), 7U);
    const auto stereo = pullStereo(ring, 7);
    EXPECT_EQ(leftVoices(stereo), (std::vector<int> {5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(stereo[1], -5) << "the right voice keeps its frame";
    EXPECT_EQ(ring.underruns(), 0U);
}

TEST(TuneRingTest, PushBeyondTheCapacityIsDropped)
{
    TuneRing ring;
    ring.start(4, 2);
    ring.push(numberedFrames(1, 6));
    EXPECT_EQ(ring.framesAhead(), 4U);
    EXPECT_EQ(leftVoices(pullStereo(ring, 4)), (std::vector<int> {1, 2, 3, 4}));
}

struct ChannelRow
{
    const char* name;
    int channels;
    std::vector<std::int16_t> expected;
};

class TuneRingChannelsTest : public ::testing::TestWithParam<ChannelRow>
{ };

TEST_P(TuneRingChannelsTest, LeftAndRightGoToTheFirstTwoChannels)
{
    const ChannelRow& row = GetParam();
    TuneRing ring;
    ring.start(8, 4);
    ring.push(numberedFrames(1, 2));
    std::vector<std::int16_t> samples(static_cast<std::size_t>(row.channels) * 2, 7);
    ring.pull(samples.data(), 2, row.channels);
    EXPECT_EQ(samples, row.expected);
}

INSTANTIATE_TEST_SUITE_P(Layouts,
    TuneRingChannelsTest,
    ::testing::Values(ChannelRow {"Mono", 1, {-1, -2}},
        ChannelRow {"Stereo", 2, {1, -1, 2, -2}},
        ChannelRow {"Quad", 4, {1, -1, 7, 7, 2, -2, 7, 7}}),
    [](const ::testing::TestParamInfo<ChannelRow>& info) { return info.param.name; });

TEST(TuneRingTest, ShortfallPlaysSilenceAndCountsOneUnderrun)
{
    TuneRing ring;
    ring.start(8, 4);
    ring.push(numberedFrames(1, 3));
    EXPECT_EQ(leftVoices(pullStereo(ring, 5)), (std::vector<int> {1, 2, 3, 0, 0}));
    EXPECT_EQ(ring.underruns(), 1U);
    EXPECT_EQ(ring.missingFrames(), 2U);

    EXPECT_EQ(leftVoices(pullStereo(ring, 2)), (std::vector<int> {0, 0}));
    EXPECT_EQ(ring.underruns(), 2U);
    EXPECT_EQ(ring.missingFrames(), 4U);
}

TEST(TuneRingTest, SilenceBeforeTheFirstFramesIsNoUnderrun)
{
    TuneRing ring;
    ring.start(8, 4);
    EXPECT_EQ(leftVoices(pullStereo(ring, 3)), (std::vector<int> {0, 0, 0}));
    EXPECT_EQ(ring.underruns(), 0U);
}

TEST(TuneRingTest, EndIsToldOnceWithTheLastFrameAndSilenceFollowsUncounted)
{
    TuneRing ring;
    ring.start(8, 4);
    ring.push(numberedFrames(1, 5));
    EXPECT_FALSE(ring.endAhead());
    ring.markEnd();
    EXPECT_TRUE(ring.endAhead());
    bool ended = true;
    EXPECT_EQ(leftVoices(pullStereo(ring, 4, &ended)), (std::vector<int> {1, 2, 3, 4}));
    EXPECT_FALSE(ended) << "a frame of the tune is still to come";
    EXPECT_EQ(leftVoices(pullStereo(ring, 3, &ended)), (std::vector<int> {5, 0, 0}));
    EXPECT_TRUE(ended);
    pullStereo(ring, 3, &ended);
    EXPECT_FALSE(ended) << "the end is told once";
    EXPECT_EQ(ring.underruns(), 0U);
}

TEST(TuneRingTest, StopDropsTheFramesAndTheEnd)
{
    TuneRing ring;
    ring.start(8, 4);
    ring.push(numberedFrames(1, 5));
    ring.markEnd();
    ring.stop();
    bool ended = true;
    EXPECT_EQ(leftVoices(pullStereo(ring, 2, &ended)), (std::vector<int> {0, 0}));
    EXPECT_FALSE(ended);
    ring.push(numberedFrames(1, 2));
    EXPECT_EQ(ring.framesAhead(), 0U) << "a stopped ring takes no frames";
    EXPECT_EQ(ring.underruns(), 0U);
}

TEST(TuneRingTest, RendererIsAskedForABlockOnlyWhenItFits)
{
    TuneRing ring;
    ring.start(8, 4);
    EXPECT_EQ(ring.waitForRoom(), 1U) << "the first block is small, so the tune starts at once";
    ring.push(numberedFrames(1, 1));
    EXPECT_EQ(ring.waitForRoom(), 4U);
    ring.push(numberedFrames(2, 4));

    std::atomic<std::size_t> asked {99};
    std::thread renderer([&ring, &asked] { asked = ring.waitForRoom(); });
    pullStereo(ring, 1);
    EXPECT_EQ(ring.framesAhead(), 4U) << "four frames free now";
    renderer.join();
    EXPECT_EQ(asked.load(), 4U);
}

TEST(TuneRingTest, CloseReleasesAWaitingRenderer)
{
    TuneRing ring;
    std::atomic<std::size_t> asked {99};
    std::thread renderer([&ring, &asked] { asked = ring.waitForRoom(); });
    ring.close();
    renderer.join();
    EXPECT_EQ(asked.load(), 0U);
}

TEST(TuneRingTest, FramesPassBetweenThreadsInOrder)
{
    constexpr int kFrames = 20000;
    TuneRing ring;
    ring.start(512, 128);
    std::thread renderer([&ring] {
        int next = 1;
        while (next <= kFrames) {
            const auto frames = static_cast<int>(ring.waitForRoom());
            const int count = std::min(frames, kFrames + 1 - next);
            ring.push(numberedFrames(next, count));
            next += count;
        }
        ring.markEnd();
    });
    std::vector<int> heard;
    bool ended = false;
    while (!ended) {
        for (const int frame : leftVoices(pullStereo(ring, 100, &ended))) {
            if (frame != 0) {
                heard.push_back(frame);
            }
        }
    }
    renderer.join();
    ASSERT_EQ(heard.size(), static_cast<std::size_t>(kFrames));
    for (int frame = 1; frame <= kFrames; ++frame) {
        ASSERT_EQ(heard[static_cast<std::size_t>(frame - 1)], frame);
    }
}

} // namespace
} // namespace corvandel::platform
