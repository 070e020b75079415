// SPDX-License-Identifier: GPL-3.0-or-later
// The strict readers used by the resource tests: they must measure good files right and turn
// broken ones away, or the resource tests would prove nothing.

#include "AudioFileReader.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace corvandel::assets::testing {
namespace {

using Bytes = std::vector<unsigned char>;

// A format 1 header chunk whose division is 0x01E0, 480 ticks to a quarter note. The count fills
// only the low byte, so it can state at most 255 tracks.
Bytes header(int tracks)
{
    return {
        'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, static_cast<unsigned char>(tracks), 0x01, 0xE0};
}

// Only the last byte of the big-endian 32-bit chunk length is filled, so the events must stay
// within 255 bytes or the stated length wraps.
Bytes track(const Bytes& events)
{
    Bytes out = {'M', 'T', 'r', 'k', 0, 0, 0, static_cast<unsigned char>(events.size())};
    out.insert(out.end(), events.begin(), events.end());
    return out;
}

// The header's count comes from the list itself, so it agrees with the chunks after it; a case
// that needs a wrong count calls header directly.
Bytes midiOf(const std::vector<Bytes>& tracks)
{
    Bytes out = header(static_cast<int>(tracks.size()));
    for (const Bytes& t : tracks) {
        const Bytes chunk = track(t);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

// Tempo 120 (500000 us) for 960 ticks (one second), then 60 (1000000 us) for 480 ticks (one
// more second): two seconds in all.
const Bytes kConductor = {0x00,
    0xFF,
    0x51,
    0x03,
    0x07,
    0xA1,
    0x20,
    0x87,
    0x40,
    0xFF,
    0x51,
    0x03,
    0x0F,
    0x42,
    0x40,
    0x83,
    0x60,
    0xFF,
    0x2F,
    0x00};
// Program 73 on channel 0, then a note held 480 ticks using running status for its release.
const Bytes kFluteNote = {
    0x00, 0xC0, 73, 0x00, 0x90, 60, 100, 0x83, 0x60, 60, 0, 0x00, 0xFF, 0x2F, 0x00};

// The end tick comes from the conductor track, 960 + 480 = 1440; the flute track ends at 480. The
// flute's release is a second note-on with velocity 0, which MIDI treats as a note-off, so noteOns
// is 1 and not 2.
TEST(AudioFileReaderTest, MeasuresTempoChangesProgramsAndRunningStatus)
{
    const auto parsed = readMidi(midiOf({kConductor, kFluteNote}));
    // The streamed std::get runs only when the assertion fails, so it doesn't throw on a good
    // parse.
    ASSERT_TRUE(std::holds_alternative<MidiSummary>(parsed)) << std::get<std::string>(parsed);
    const MidiSummary& midi = std::get<MidiSummary>(parsed);
    EXPECT_EQ(midi.format, 1);
    EXPECT_EQ(midi.trackCount, 2);
    EXPECT_EQ(midi.endTick, 1440U);
    EXPECT_DOUBLE_EQ(midi.seconds, 2.0);
    EXPECT_DOUBLE_EQ(midi.firstTempo, 120.0);
    EXPECT_EQ(midi.noteOns, 1);
    EXPECT_EQ(midi.programsWithNotes, std::vector<int> {73});
}

struct BrokenMidi
{
    std::string_view name;
    Bytes bytes;
};

class BrokenMidiTest : public ::testing::TestWithParam<BrokenMidi>
{ };

TEST_P(BrokenMidiTest, IsRejected)
{
    EXPECT_TRUE(std::holds_alternative<std::string>(readMidi(GetParam().bytes)));
}

// MetaPastTrackEnd claims 0x20 = 32 bytes of text where 5 remain in the track. NotMidi is 14 bytes
// long, the same as a real header chunk, so its length alone can't give it away.
INSTANTIATE_TEST_SUITE_P(AudioFileReaderTest,
    BrokenMidiTest,
    ::testing::Values(
        BrokenMidi {"NoEndOfTrack", midiOf({{0x00, 0x90, 60, 100, 0x10, 0x80, 60, 0}})},
        BrokenMidi {
            "EventsAfterEndOfTrack", midiOf({{0x00, 0xFF, 0x2F, 0x00, 0x00, 0x90, 60, 100}})},
        BrokenMidi {"NoteNeverReleased", midiOf({{0x00, 0x90, 60, 100, 0x10, 0xFF, 0x2F, 0x00}})},
        BrokenMidi {"DataByteAbove127",
            midiOf({{0x00, 0x90, 60, 200, 0x10, 0x80, 60, 0, 0x00, 0xFF, 0x2F, 0x00}})},
        BrokenMidi {"DataWithoutStatus", midiOf({{0x00, 60, 100, 0x00, 0xFF, 0x2F, 0x00}})},
        BrokenMidi {
            "MetaPastTrackEnd", midiOf({{0x00, 0xFF, 0x03, 0x20, 'x', 0x00, 0xFF, 0x2F, 0x00}})},
        BrokenMidi {"MissingTrack", header(2)},
        BrokenMidi {"NotMidi", Bytes {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 0, 0}}),
    [](const ::testing::TestParamInfo<BrokenMidi>& info) { return std::string(info.param.name); });

// Both sizes are passed apart from the data so that a case can make them disagree. A truthful
// riffSize is 36 plus the data bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the data chunk's
// header.
Bytes wavOf(std::uint32_t riffSize, std::uint16_t bits, std::uint32_t dataSize, const Bytes& data)
{
    auto le = [](Bytes& out, std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) {
            out.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
        }
    };
    Bytes out = {'R', 'I', 'F', 'F'};
    le(out, riffSize, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    le(out, 16, 4);
    le(out, 1, 2);
    le(out, 1, 2);
    le(out, 22050, 4);
    // Bytes per second and bytes per frame follow from bits: 44100 and 2 for 16 bits, 22050 and 1
    // for 8. The EightBit case therefore has a consistent header.
    le(out, 22050U * bits / 8, 4);
    le(out, bits / 8U, 2);
    le(out, bits, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    le(out, dataSize, 4);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

TEST(AudioFileReaderTest, ReadsSixteenBitSamples)
{
    // Samples are little-endian: 00 80 is 0x8000 = -32768 and FF 7F is 0x7FFF = 32767. These ends
    // of the range show up a byte swap or a lost sign.
    const auto parsed = readWav(wavOf(40, 16, 4, {0x00, 0x80, 0xFF, 0x7F}));
    ASSERT_TRUE(std::holds_alternative<WavSummary>(parsed)) << std::get<std::string>(parsed);
    const WavSummary& wav = std::get<WavSummary>(parsed);
    EXPECT_EQ(wav.sampleRate, 22050);
    EXPECT_EQ(wav.samples, (std::vector<std::int16_t> {-32768, 32767}));
}

struct BrokenWav
{
    std::string_view name;
    Bytes bytes;
};

class BrokenWavTest : public ::testing::TestWithParam<BrokenWav>
{ };

TEST_P(BrokenWavTest, IsRejected)
{
    EXPECT_TRUE(std::holds_alternative<std::string>(readWav(GetParam().bytes)));
}

// HalfFrame has matching sizes, 36 + 3 = 39, but three bytes don't divide into 2-byte frames.
// DataPastEnd has the right RIFF size and claims 8 data bytes where 4 follow.
INSTANTIATE_TEST_SUITE_P(AudioFileReaderTest,
    BrokenWavTest,
    ::testing::Values(BrokenWav {"RiffSizeWrong", wavOf(99, 16, 4, {0, 0, 0, 0})},
        BrokenWav {"DataPastEnd", wavOf(40, 16, 8, {0, 0, 0, 0})},
        BrokenWav {"HalfFrame", wavOf(39, 16, 3, {0, 0, 0})},
        BrokenWav {"EightBit", wavOf(40, 8, 4, {0, 0, 0, 0})},
        BrokenWav {"NotWave", Bytes {'M', 'T', 'h', 'd'}}),
    [](const ::testing::TestParamInfo<BrokenWav>& info) { return std::string(info.param.name); });

} // namespace
} // namespace corvandel::assets::testing
