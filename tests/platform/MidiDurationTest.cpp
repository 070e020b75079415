// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MidiDuration.h"

#include "support/AudioSamples.h"

#include <gtest/gtest.h>

namespace corvandel::platform {
namespace {

using testing::Bytes;
using testing::midiFile;

const Bytes kEndOfTrack = {0x00, 0xFF, 0x2F, 0x00};

Bytes track(Bytes events)
{
    events.insert(events.end(), kEndOfTrack.begin(), kEndOfTrack.end());
    return events;
}

struct MidiDurationRow
{
    const char* name;
    Bytes midi;
    std::optional<long> expectedMs;
};

// 96 ticks a beat; the default tempo is 120 beats a minute, 500 ms a beat.
const MidiDurationRow kMidiDurationRows[] = {
    {"OneNoteOfHalfABeat", testing::oneNoteMidi(), 250},
    {"TwoBeatsInOneDelta", midiFile(0, 96, {track({0x81, 0x40, 0x90, 60, 100})}), 1000},
    {"RunningStatusNotes",
        midiFile(0, 96, {track({0x00, 0x90, 60, 100, 96, 62, 100, 96, 60, 0})}),
        1000},
    {"SlowerTempoFromTheStart",
        midiFile(0, 96, {track({0x00, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40, 96, 0x90, 60, 0})}),
        1000},
    {"TempoChangeHalfway",
        midiFile(1,
            96,
            {track({96, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40}),
                track({0x00, 0x90, 60, 100, 0x81, 0x40, 0x80, 60, 0})}),
        1500},
    {"LongestTrackCounts",
        midiFile(1, 96, {track({48, 0x90, 60, 0}), track({0x83, 0x00, 0x90, 60, 0})}),
        2000},
    {"ProgramChangeHasOneDataByte",
        midiFile(0, 96, {track({0x00, 0xC0, 5, 96, 0x90, 60, 0})}),
        500},
    {"SystemExclusiveIsSkipped",
        midiFile(0, 96, {track({0x00, 0xF0, 0x03, 0x7E, 0x09, 0xF7, 96, 0x90, 60, 0})}),
        500},
    {"TimeCodeDivision", midiFile(0, 0xE728, {track({0x81, 0x7A, 0x90, 60, 0})}), 250},
    {"EmptyBytes", {}, std::nullopt},
    {"NotMidi", testing::toneWav(10), std::nullopt},
    {"TrackCutShort", midiFile(0, 96, {{0x00, 0x90, 60}}), std::nullopt},
    {"DataWithoutStatus", midiFile(0, 96, {track({0x00, 60, 100})}), std::nullopt},
    {"FewerTracksThanAnnounced",
        [] {
            Bytes midi = testing::oneNoteMidi();
            midi[11] = 2;
            return midi;
        }(),
        std::nullopt},
};

class MidiDurationTest : public ::testing::TestWithParam<MidiDurationRow>
{ };

TEST_P(MidiDurationTest, ReadsThePlayingTime)
{
    const MidiDurationRow& row = GetParam();
    const auto duration = midiDuration(row.midi);
    if (row.expectedMs) {
        ASSERT_TRUE(duration.has_value());
        EXPECT_EQ(duration->count(), *row.expectedMs);
    } else {
        EXPECT_FALSE(duration.has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MidiDurationTest, ::testing::ValuesIn(kMidiDurationRows), [](const auto& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace corvandel::platform
