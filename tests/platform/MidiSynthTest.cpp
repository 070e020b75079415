// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MidiSynth.h"

#include "support/AudioSamples.h"
#include "support/Deadline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace corvandel::platform {
namespace {

constexpr int kRate = 22050;
constexpr int kCallFrames = 1024;
constexpr std::size_t kHalfSecond = kRate / 2;

// These tests take the audio calls' part themselves: they wait only for the rendering thread,
// never for real audio time.
class MidiSynthTest : public ::testing::Test
{
protected:
    // One audio call, once the renderer has `ahead` frames ready or the tune's end.
    bool call(std::vector<std::int16_t>& samples, std::size_t ahead = kCallFrames)
    {
        EXPECT_TRUE(testing::waitUntil(
            [&] { return synth.framesAhead() >= ahead || synth.endAhead() || ended; }));
        samples.assign(static_cast<std::size_t>(kCallFrames) * 2, 0);
        ended = synth.render(samples.data(), kCallFrames, 2) || ended;
        return ended;
    }

    MidiSynth synth {MidiSynth::systemSoundFont()};
    bool ended = false;
};

TEST_F(MidiSynthTest, RendererStaysHalfASecondAhead)
{
    ASSERT_TRUE(synth.start(testing::oneNoteMidi(), kRate));
    ASSERT_TRUE(testing::waitUntil([this] { return synth.framesAhead() >= kHalfSecond; }));
    std::vector<std::int16_t> samples;
    for (int calls = 0; calls < 8; ++calls) {
        call(samples, kHalfSecond);
    }
    EXPECT_GE(synth.framesAhead(), kHalfSecond);
}

TEST_F(MidiSynthTest, TunePlaysItsNoteAndTellsItsEndOnce)
{
    ASSERT_TRUE(synth.start(testing::oneNoteMidi(), kRate));
    std::vector<std::int16_t> samples;
    int loudest = 0;
    int calls = 0;
    int endsTold = 0;
    // The synthesizer finds the end two or three seconds after the last note.
    for (; calls < 10 * kRate / kCallFrames && endsTold == 0; ++calls) {
        ended = false;
        endsTold += call(samples) ? 1 : 0;
        for (const std::int16_t sample : samples) {
            loudest = std::max(loudest, std::abs(int(sample)));
        }
    }
    EXPECT_EQ(endsTold, 1);
    EXPECT_GT(loudest, 1000) << "the note sounds";
    ended = false;
    EXPECT_FALSE(synth.render(samples.data(), kCallFrames, 2)) << "the end is told once";
    EXPECT_EQ(std::count(samples.begin(), samples.end(), 0), std::ssize(samples))
        << "silence follows the end";
    EXPECT_EQ(synth.underruns(), 0U);
}

TEST_F(MidiSynthTest, SlowedRendererStillKeepsAhead)
{
    synth.slowRendering(3);
    ASSERT_TRUE(synth.start(testing::oneNoteMidi(), kRate));
    ASSERT_TRUE(testing::waitUntil([this] { return synth.framesAhead() >= kHalfSecond; }));
    std::vector<std::int16_t> samples;
    while (!call(samples)) { }
    EXPECT_EQ(synth.underruns(), 0U);
}

TEST_F(MidiSynthTest, StopSilencesWhatWasRenderedAhead)
{
    ASSERT_TRUE(synth.start(testing::oneNoteMidi(), kRate));
    ASSERT_TRUE(testing::waitUntil([this] { return synth.framesAhead() >= kHalfSecond; }));
    synth.stop();
    EXPECT_EQ(synth.framesAhead(), 0U);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(kCallFrames) * 2, 5);
    EXPECT_FALSE(synth.render(samples.data(), kCallFrames, 2));
    EXPECT_EQ(std::count(samples.begin(), samples.end(), 0), std::ssize(samples));
    EXPECT_EQ(synth.underruns(), 0U) << "a stopped tune misses nothing";
}

TEST_F(MidiSynthTest, CallsFasterThanTheRendererCountUnderruns)
{
    synth.slowRendering(50);
    ASSERT_TRUE(synth.start(testing::oneNoteMidi(), kRate));
    ASSERT_TRUE(testing::waitUntil([this] { return synth.framesAhead() > 0; }));
    // Far more than the renderer can have made in the meantime.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(kRate) * 4 * 2);
    synth.render(samples.data(), kRate * 4, 2);
    EXPECT_GE(synth.underruns(), 1U);
}

} // namespace
} // namespace corvandel::platform
