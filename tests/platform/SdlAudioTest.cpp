// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SdlAudio.h"

#include "support/AudioSamples.h"
#include "support/Deadline.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

#include <cstdlib>

namespace corvandel::platform {
namespace {

using std::chrono::milliseconds;

// The synthesizer tells the end of a tune two or three seconds after its last note.
constexpr milliseconds kEndNoticeDeadline {10000};

// These tests play on SDL's silent driver: they run without a sound card.
class SdlAudioTest : public ::testing::Test
{
protected:
    SdlAudioTest()
    {
        // The handler writes into the fixture through this, so it must not outlive the counters
        // below.
        audio.setOnTuneEnded([this] {
            ++endNotices;
            // Needs a running QCoreApplication, whose thread stands for the main thread. A notice
            // delivered straight from an audio thread would leave this false.
            endOnMainThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        });
    }
    // Members are destroyed in reverse order, so audio goes last, after the counters. Taking the
    // handler away first keeps a late notice from writing to members that are already gone.
    ~SdlAudioTest() override { audio.setOnTuneEnded({}); }

    SdlAudio audio;
    int endNotices = 0;
    bool endOnMainThread = false;
};

TEST_F(SdlAudioTest, SoundsPlayFromMemoryAndBrokenOnesFail)
{
    ASSERT_TRUE(audio.driverOpen());
    EXPECT_TRUE(audio.playSound(testing::toneWav(200)));
    EXPECT_TRUE(audio.playSound(testing::toneWav(50))) << "a new sound replaces the one playing";

    EXPECT_FALSE(audio.playSound({}));
    // Starts like a WAV file, but has JUNK at byte 8, where the format demands WAVE. This must
    // fail on its content, while the empty input above fails for want of any.
    const testing::Bytes notWav = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'J', 'U', 'N', 'K'};
    EXPECT_FALSE(audio.playSound(notWav));
}

TEST_F(SdlAudioTest, TunePlaysToItsEndAndTellsItOnTheMainThread)
{
    const testing::Bytes tune = testing::oneNoteMidi();
    EXPECT_EQ(audio.tuneMode(), TuneMode::NotOpen);
    ASSERT_TRUE(audio.openTune(tune));
    EXPECT_EQ(audio.tuneMode(), TuneMode::Stopped);
    EXPECT_EQ(audio.tuneLength(), milliseconds(250));
    EXPECT_EQ(audio.tunePosition(), milliseconds(0));

    ASSERT_TRUE(audio.playTune());
    EXPECT_EQ(audio.tuneMode(), TuneMode::Playing);
    // The notice comes well after the 250 ms of the tune, so the test waits for the counter and
    // not for the tune's length.
    ASSERT_TRUE(testing::waitUntil([this] { return endNotices > 0; }, kEndNoticeDeadline));

    EXPECT_EQ(endNotices, 1);
    EXPECT_TRUE(endOnMainThread);
    EXPECT_EQ(audio.tuneMode(), TuneMode::Stopped);
    // After its end a tune stays at its last position; it does not jump back to 0 as a freshly
    // opened one stands.
    EXPECT_EQ(audio.tunePosition(), audio.tuneLength());
}

TEST_F(SdlAudioTest, StoppedPlayTellsNoEndAndTheNextPlayTellsOne)
{
    ASSERT_TRUE(audio.openTune(testing::oneNoteMidi()));
    ASSERT_TRUE(audio.playTune());
    // The stop comes right after the start, long before the 250 ms are over, so this play has no
    // end of its own to tell.
    audio.stopTune();
    EXPECT_EQ(audio.tuneMode(), TuneMode::Stopped);

    ASSERT_TRUE(audio.playTune());
    ASSERT_TRUE(testing::waitUntil([this] { return endNotices > 0; }, kEndNoticeDeadline));
    // Here running out of time is the wanted result: the 200 ms give a late second notice, such as
    // one left over from the stopped play, the chance to show up.
    EXPECT_FALSE(testing::waitUntil([this] { return endNotices > 1; }, milliseconds(200)));
    EXPECT_EQ(endNotices, 1);
}

TEST_F(SdlAudioTest, ClosedTuneIsNotOpenAndCannotPlay)
{
    ASSERT_TRUE(audio.openTune(testing::oneNoteMidi()));
    ASSERT_TRUE(audio.playTune());
    audio.closeTune();

    EXPECT_EQ(audio.tuneMode(), TuneMode::NotOpen);
    // Length falls back to 0 with the close, so a caller cannot take the old tune's length for
    // that of an open one.
    EXPECT_EQ(audio.tuneLength(), milliseconds(0));
    EXPECT_FALSE(audio.playTune());
}

TEST_F(SdlAudioTest, BrokenTuneFailsToOpen)
{
    // The header chunk announces 6 bytes of data and only one follows, so a reader that trusts the
    // announced length would run past the end.
    const testing::Bytes notMidi = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0xFF};
    EXPECT_FALSE(audio.openTune(notMidi));
    EXPECT_FALSE(audio.openTune({}));
    // A well-formed sound is still no tune: the content decides, not whether the bytes are intact.
    EXPECT_FALSE(audio.openTune(testing::toneWav(100)));
    EXPECT_EQ(audio.tuneMode(), TuneMode::NotOpen);
}

TEST_F(SdlAudioTest, SoundPlaysUntilItHasPlayedOut)
{
    ASSERT_TRUE(audio.playSound(testing::toneWav(200)));
    EXPECT_TRUE(audio.soundPlaying());
    // Nobody stops the sound here; soundPlaying() must turn false by itself once the 200 ms are
    // played.
    EXPECT_TRUE(testing::waitUntil([this] { return !audio.soundPlaying(); }));
}

TEST_F(SdlAudioTest, RestingDevicePlaysNothingUntilItWakes)
{
    ASSERT_TRUE(audio.openTune(testing::oneNoteMidi()));
    ASSERT_TRUE(audio.playTune());
    // At 500 ms the sound is still going when the device is put to rest just below, so its silence
    // there comes from the rest and not from having played out.
    ASSERT_TRUE(audio.playSound(testing::toneWav(500)));

    audio.restDevice();
    EXPECT_FALSE(audio.deviceAwake());
    EXPECT_FALSE(audio.soundPlaying()) << "resting stops the sound";
    EXPECT_EQ(audio.tuneMode(), TuneMode::Stopped) << "the tune stops and stays open";
    EXPECT_FALSE(audio.playSound(testing::toneWav(50)));
    EXPECT_FALSE(audio.playTune());
    ASSERT_TRUE(audio.openTune(testing::oneNoteMidi())) << "a tune opens while the device rests";

    ASSERT_TRUE(audio.wakeDevice());
    EXPECT_TRUE(audio.deviceAwake());
    EXPECT_TRUE(audio.playSound(testing::toneWav(50)));
    ASSERT_TRUE(audio.playTune());
    EXPECT_EQ(audio.tuneMode(), TuneMode::Playing);
    ASSERT_TRUE(testing::waitUntil([this] { return endNotices > 0; }, kEndNoticeDeadline))
        << "a tune played after waking tells its end";
    // One notice for two plays: the one cut off by restDevice() tells no end, only the one after
    // waking does.
    EXPECT_EQ(endNotices, 1);
}

TEST(SdlAudioFallbackTest, UnusableDriverFallsBackToTheSilentOne)
{
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied into a string at once, because setenv() may invalidate the pointer that getenv()
    // returned.
    const std::string kept = before != nullptr ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        // The inner block destroys audio before the variable is put back, so the whole life of the
        // object runs under the unusable driver name.
        SdlAudio audio;
        EXPECT_TRUE(audio.driverOpen());
        EXPECT_EQ(audio.driverName(), "dummy");
        EXPECT_TRUE(audio.playSound(testing::toneWav(20)));
    }
    if (before != nullptr) {
        setenv("SDL_AUDIODRIVER", kept.c_str(), 1);
    } else {
        // A variable that was not set is removed again and not set to an empty text, so later
        // tests in this process find the environment as it was.
        unsetenv("SDL_AUDIODRIVER");
    }
}

} // namespace
} // namespace corvandel::platform
