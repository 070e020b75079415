// SPDX-License-Identifier: GPL-3.0-or-later
// The generated sound effects and tunes: every name the game plays exists, each file is well
// formed, sounds are short and audible, tunes last one to three minutes and use the instrument
// their name promises, and the generator writes the same bytes on every run.

#include "AudioFileReader.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvandel::assets::testing {
namespace {

// The macro must come from the build as a string literal naming the folder that holds the
// generated .wav and .mid files.
const std::filesystem::path kFolder = CORVANDEL_GENERATED_RESOURCES;
constexpr int kRate = 22050;

// Quick cues stay under a second; the shuffle riffles a little longer; the end of a game
// (gong, crowds, fanfares) takes a few seconds.
constexpr double kCue = 1.0;
constexpr double kShuffle = 1.5;
constexpr double kCelebration = 5.0;

// The limit sits in the row because it differs from sound to sound; the lower limit is the same
// for all and stands in the test.
struct SoundRow
{
    std::string_view name;
    double longestS;
};

// The array's length follows from its rows, but the folder test states the count as 36, so a row
// added or removed here needs that number changed too.
constexpr std::array kSounds = {
    SoundRow {"KXBDSCRD", kCue},
    SoundRow {"KXBSHUFFLE", kShuffle},
    SoundRow {"KXBWS1", kCue},
    SoundRow {"KXBWS2", kCue},
    SoundRow {"KXBMN", kCue},
    SoundRow {"KXBHIGHRISESND", kCue},
    SoundRow {"KXBSPASS1", kCue},
    SoundRow {"KXBSPASS2", kCue},
    SoundRow {"KXBENDT1", kCelebration},
    SoundRow {"KXBFO2CRWD", kCelebration},
    SoundRow {"KXBFO4CRWD", kCelebration},
    SoundRow {"KXBSCHEER2", kCelebration},
    SoundRow {"KXBWINNER1", kCelebration},
    SoundRow {"KXBWINNER2", kCelebration},
    SoundRow {"KXBFRMZ", kCue},
    SoundRow {"KXBHP", kCue},
    SoundRow {"KXBOPSNEXT", kCue},
    SoundRow {"KXBMNU", kCue},
    SoundRow {"KXBZOOMCRD", kCue},
    SoundRow {"KXBWA", kCue},
    SoundRow {"KXBOOR1", kCue},
    SoundRow {"KXBOOR2", kCue},
    SoundRow {"KXBOOR3", kCue},
    SoundRow {"KXBPTYBOX1", kCue},
    SoundRow {"KXBPTYBOX2", kCue},
    SoundRow {"KXBXBOINGX", kCue},
    SoundRow {"KXBBS", kCue},
    SoundRow {"KXBCANCEL1", kCue},
    SoundRow {"KXBICG", kCue},
    SoundRow {"KXBMP", kCue},
    SoundRow {"KXBOS", kCue},
    SoundRow {"KXBPSTXXX", kCue},
    SoundRow {"KXBSLP1", kCue},
    SoundRow {"KXBSLP2", kCue},
    SoundRow {"KXBSVE1", kCue},
    SoundRow {"KXBSVE2", kCue},
};

// General MIDI programs (0-based) of the instrument families that tune names promise.
constexpr std::array<int, 8> kPianos = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr std::array<int, 8> kGuitars = {24, 25, 26, 27, 28, 29, 30, 31};
// A subset of kGuitars, nylon and steel strings only: an electric guitar doesn't keep the promise
// of an acoustic one.
constexpr std::array<int, 2> kAcousticGuitars = {24, 25};
constexpr std::array<int, 4> kSaxophones = {64, 65, 66, 67};
constexpr std::array<int, 1> kClarinet = {71};
constexpr std::array<int, 4> kFlutes = {72, 73, 74, 75};
// The order has no meaning, since the test looks for any match.
constexpr std::array<int, 4> kIrishLeads = {78, 110, 109, 40}; // tin whistle, fiddle, pipes, violin

// A struct with one field, so that rowName and the parameterized tests can treat tunes like the
// other rows. The limits on tunes are the same for all and stand in the test.
struct TuneRow
{
    std::string_view name;
};

// The twenty tunes played while a game runs, then the eleven played between games.
constexpr std::array kTunes = {
    TuneRow {"MIDIWULFUNKEDUP"},
    TuneRow {"MIDIWULFUNKYOU"},
    TuneRow {"MIDIWULSUDDENLY"},
    TuneRow {"MIDIORUEXTREME"},
    TuneRow {"MIDIORUIWANNA"},
    TuneRow {"MIDIORULIBRARY"},
    TuneRow {"MIDIORU3SMILES"},
    TuneRow {"MIDITOLVBTBBA"},
    TuneRow {"MIDITOLVCCK"},
    TuneRow {"MIDITOLVCTYD"},
    TuneRow {"MIDITOLVFSS"},
    TuneRow {"MIDITOLVLR"},
    TuneRow {"MIDITOLVRASIFIS"},
    TuneRow {"MIDITOLVSS"},
    TuneRow {"MIDITOLVSIFW"},
    TuneRow {"MIDITOLVTGAHTMI"},
    TuneRow {"MIDIZEBVELKOR1"},
    TuneRow {"MIDIZEBBPIANO1"},
    TuneRow {"MIDIZEBYXTPIANO1"},
    TuneRow {"MIDIZEBJCLAR1"},
    TuneRow {"MIDIXORUHIDDEN"},
    TuneRow {"MIDIXORUIRISH"},
    TuneRow {"MIDIXZEBFLUTE"},
    TuneRow {"MIDIXZEBGUITAR"},
    TuneRow {"MIDIXZEBJAZZO"},
    TuneRow {"MIDIXZEBSAX"},
    TuneRow {"MIDIXRUV7AM"},
    TuneRow {"MIDIXRUVACOUS"},
    TuneRow {"MIDIXRUVBASICR"},
    TuneRow {"MIDIXRUVBRIGHT1"},
    TuneRow {"MIDIXRUVHOPNBOP"},
};

// Tunes whose names promise an instrument, and the programs that keep the promise.
struct InstrumentRow
{
    std::string_view name;
    // A view, not a copy, which lets lists of different lengths share one row type. It must point
    // at an array with static storage, such as the constants above; a temporary list would leave
    // it dangling.
    std::span<const int> programs;
};

constexpr std::array kPromisedInstruments = {
    InstrumentRow {"MIDIZEBBPIANO1", kPianos},
    InstrumentRow {"MIDIZEBYXTPIANO1", kPianos},
    InstrumentRow {"MIDIZEBJCLAR1", kClarinet},
    InstrumentRow {"MIDIXORUIRISH", kIrishLeads},
    InstrumentRow {"MIDIXZEBFLUTE", kFlutes},
    InstrumentRow {"MIDIXZEBGUITAR", kGuitars},
    InstrumentRow {"MIDIXZEBSAX", kSaxophones},
    InstrumentRow {"MIDIXRUVACOUS", kAcousticGuitars},
};

// A file that can't be opened gives an empty vector and no error, so a caller that wants a clear
// message checks that the file exists first. Binary mode keeps line-ending bytes as they are.
std::vector<unsigned char> readAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Looks at the folder itself and not at subfolders. The extension includes its dot and must match
// in case. The sorted set makes the result independent of the order in which the directory lists
// its files.
std::set<std::string> namesWithExtension(
    const std::filesystem::path& folder, const std::string& extension)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == extension) {
            names.insert(entry.path().stem().string());
        }
    }
    return names;
}

// Works for any row type with a name member. The result becomes part of the test's name, so names
// must be unique within a table and free of spaces and dashes.
template <typename Row> std::string rowName(const ::testing::TestParamInfo<Row>& info)
{
    return std::string(info.param.name);
}

class SoundResourceTest : public ::testing::TestWithParam<SoundRow>
{ };

TEST_P(SoundResourceTest, IsShortAudibleUnclippedMonoPcm)
{
    const std::filesystem::path path = kFolder / (std::string(GetParam().name) + ".wav");
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    const auto parsed = readWav(readAll(path));
    ASSERT_TRUE(std::holds_alternative<WavSummary>(parsed)) << std::get<std::string>(parsed);
    const WavSummary& wav = std::get<WavSummary>(parsed);
    EXPECT_EQ(wav.format, 1);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.sampleRate, kRate);
    EXPECT_EQ(wav.bitsPerSample, 16);
    // At 22050 samples a second, 0.05 s is 1102.5 samples, so the shortest sound that passes has
    // 1103.
    EXPECT_GT(wav.seconds(), 0.05);
    EXPECT_LE(wav.seconds(), GetParam().longestS);

    const auto [low, high] = std::minmax_element(wav.samples.begin(), wav.samples.end());
    // Widened to int before the sign is turned, because 32768, the opposite of the lowest sample,
    // doesn't fit in 16 bits.
    const int peak = std::max(-static_cast<int>(*low), static_cast<int>(*high));
    // Integer division makes the bound 3276, so a peak of 3277 is the quietest that passes.
    EXPECT_GT(peak, 32768 / 10) << "quieter than -20 dB full scale";
    // Catches both ends: a sample of 32767, -32767 or -32768 fails, and 32766 is the loudest peak
    // allowed.
    EXPECT_LT(peak, 32767) << "reaches full scale: clipped";
}

INSTANTIATE_TEST_SUITE_P(
    AudioResourcesTest, SoundResourceTest, ::testing::ValuesIn(kSounds), rowName<SoundRow>);

class TuneResourceTest : public ::testing::TestWithParam<TuneRow>
{ };

TEST_P(TuneResourceTest, IsWellFormedGeneralMidiOfOneToThreeMinutes)
{
    const std::filesystem::path path = kFolder / (std::string(GetParam().name) + ".mid");
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    const auto parsed = readMidi(readAll(path));
    ASSERT_TRUE(std::holds_alternative<MidiSummary>(parsed)) << std::get<std::string>(parsed);
    const MidiSummary& midi = std::get<MidiSummary>(parsed);
    // Both limits are inclusive, and the time follows the tempo changes, so a change of tempo in
    // the generator can push a tune out of range with its notes untouched.
    EXPECT_GE(midi.seconds, 60.0);
    EXPECT_LE(midi.seconds, 180.0);
    EXPECT_GT(midi.noteOns, 100);
    EXPECT_GE(midi.melodicChannelsWithNotes.size(), 2U) << "a tune has at least a lead and chords";
}

INSTANTIATE_TEST_SUITE_P(
    AudioResourcesTest, TuneResourceTest, ::testing::ValuesIn(kTunes), rowName<TuneRow>);

class InstrumentPromiseTest : public ::testing::TestWithParam<InstrumentRow>
{ };

TEST_P(InstrumentPromiseTest, PlaysTheInstrumentItsNamePromises)
{
    const auto parsed = readMidi(readAll(kFolder / (std::string(GetParam().name) + ".mid")));
    ASSERT_TRUE(std::holds_alternative<MidiSummary>(parsed)) << std::get<std::string>(parsed);
    // A reference into parsed, which must stay alive until the search is done.
    const std::vector<int>& programs = std::get<MidiSummary>(parsed).programsWithNotes;
    const auto promised = GetParam().programs;
    // One match is enough, and other instruments may play along: for the flute tune, programs 0
    // and 73 pass because 73 is in kFlutes. A tune with no melodic notes has no programs and
    // fails.
    const bool found = std::any_of(programs.begin(), programs.end(), [&](int program) {
        return std::find(promised.begin(), promised.end(), program) != promised.end();
    });
    EXPECT_TRUE(found);
}

INSTANTIATE_TEST_SUITE_P(AudioResourcesTest,
    InstrumentPromiseTest,
    ::testing::ValuesIn(kPromisedInstruments),
    rowName<InstrumentRow>);

TEST(AudioResourcesTest, FolderHoldsExactlyTheNamedSoundsAndTunes)
{
    std::set<std::string> sounds;
    for (const SoundRow& row : kSounds) {
        sounds.emplace(row.name);
    }
    std::set<std::string> tunes;
    for (const TuneRow& row : kTunes) {
        tunes.emplace(row.name);
    }
    // The sets drop repeated names, so these counts catch a row entered twice as well as one lost
    // from a table.
    EXPECT_EQ(sounds.size(), 36U);
    EXPECT_EQ(tunes.size(), 31U);
    // Equality works both ways: a missing file fails, and so does an extra one that no row names.
    // Files with other extensions are not looked at.
    EXPECT_EQ(namesWithExtension(kFolder, ".wav"), sounds);
    EXPECT_EQ(namesWithExtension(kFolder, ".mid"), tunes);
}

// A single set collects the contents of sounds and tunes together; emplace reports false when the
// same bytes are already there, which means two names share one recording. The string serves as a
// byte container, and zero bytes inside it are kept.
TEST(AudioResourcesTest, EverySoundAndTuneIsItsOwn)
{
    std::set<std::string> contents;
    const auto isNew = [&](const std::filesystem::path& file) {
        const std::vector<unsigned char> bytes = readAll(file);
        return contents.emplace(bytes.begin(), bytes.end()).second;
    };
    for (const SoundRow& row : kSounds) {
        EXPECT_TRUE(isNew(kFolder / (std::string(row.name) + ".wav"))) << row.name;
    }
    for (const TuneRow& row : kTunes) {
        EXPECT_TRUE(isNew(kFolder / (std::string(row.name) + ".mid"))) << row.name;
    }
}

TEST(AudioResourcesTest, GeneratorWritesTheSameBytesOnEveryRun)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    QProcess generator;
    generator.start(QStringLiteral(CORVANDEL_AUDIO_GENERATOR), {scratch.path()});
    // False when the program can't start as well as when it runs past two minutes.
    ASSERT_TRUE(generator.waitForFinished(120'000));
    // Checked before the exit code, which means nothing after a crash.
    ASSERT_EQ(generator.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

    const std::filesystem::path fresh = scratch.path().toStdString();
    std::size_t compared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(fresh)) {
        // A file absent from the resource folder reads as empty and so differs from a fresh one
        // with content. Comparing inside EXPECT_TRUE keeps the bytes out of the failure message,
        // leaving the file name.
        EXPECT_TRUE(readAll(entry.path()) == readAll(kFolder / entry.path().filename()))
            << entry.path().filename();
        ++compared;
    }
    // The loop walks the fresh files only, so it would pass on an empty folder; the count, 36 + 31
    // = 67, shows that none was left out.
    EXPECT_EQ(compared, kSounds.size() + kTunes.size());
}

} // namespace
} // namespace corvandel::assets::testing
