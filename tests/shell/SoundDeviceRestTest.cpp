// SPDX-License-Identifier: GPL-3.0-or-later
// The sound device's rest on the virtual clock: it closes after a full second of silence, and the
// next sound or tune opens it again first and keeps it open for as long as it sounds.
#include "shell/SoundDeviceRest.h"

#include "forms/Clock.h"
#include "forms/Desktop.h"
#include "forms/Scheduler.h"
#include "support/AudioSamples.h"
#include "support/RecordingAudio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvandel::shell {
namespace {

using namespace std::chrono_literals;
using platform::TuneMode;
using Calls = std::vector<std::string>;

class SoundDeviceRestTest : public ::testing::Test
{
protected:
    // Long enough for the device to have rested whatever happened before.
    void longSilence() { scheduler.advance(60s); }

    forms::VirtualClock clock;
    forms::Scheduler scheduler {clock};
    forms::Desktop desktop {scheduler};
    corvandel::testing::RecordingAudio device;
    SoundDeviceRest audio {device, desktop};
    const corvandel::testing::Bytes sound = corvandel::testing::toneWav(300);
    const corvandel::testing::Bytes tune = corvandel::testing::oneNoteMidi();
};

TEST_F(SoundDeviceRestTest, SilentDeviceRestsOnlyAfterAFullSecondOfSilence)
{
    scheduler.advance(1999ms);
    EXPECT_TRUE(device.deviceAwake());
    scheduler.advance(1ms);
    EXPECT_FALSE(device.deviceAwake());
    EXPECT_EQ(device.deviceCalls(), (Calls {"rest"}));
}

TEST_F(SoundDeviceRestTest, SoundAfterALongSilencePlaysWhole)
{
    longSilence();
    ASSERT_FALSE(device.deviceAwake());

    ASSERT_TRUE(audio.playSound(sound));
    EXPECT_EQ(device.soundsPlayed().size(), 1U);
    EXPECT_EQ(device.deviceCalls(), (Calls {"rest", "wake"}));

    // However long it sounds, the device stays open under it.
    scheduler.advance(30s);
    EXPECT_TRUE(device.deviceAwake());
    device.finishSound();
    scheduler.advance(2s);

    EXPECT_FALSE(device.deviceAwake());
    EXPECT_EQ(device.soundsCut(), 0);
    EXPECT_EQ(device.deviceCalls(), (Calls {"rest", "wake", "rest"}));
}

TEST_F(SoundDeviceRestTest, SoundsInQuickSuccessionKeepTheDeviceOpenBetweenThem)
{
    longSilence();
    for (int click = 0; click < 5; ++click) {
        ASSERT_TRUE(audio.playSound(sound));
        scheduler.advance(300ms);
        device.finishSound();
        scheduler.advance(1200ms);
    }
    EXPECT_EQ(device.soundsPlayed().size(), 5U);
    EXPECT_EQ(device.deviceCalls(), (Calls {"rest", "wake"}));
}

TEST_F(SoundDeviceRestTest, PlayingTuneKeepsTheDeviceOpenAndItsEndLetsItRest)
{
    int endNotices = 0;
    audio.setOnTuneEnded([&] { ++endNotices; });
    longSilence();
    ASSERT_TRUE(audio.openTune(tune));
    EXPECT_FALSE(device.deviceAwake()) << "a tune opens without the device";
    ASSERT_TRUE(audio.playTune());
    EXPECT_EQ(audio.tuneMode(), TuneMode::Playing);

    scheduler.advance(10min);
    EXPECT_TRUE(device.deviceAwake());
    device.finishTune();
    EXPECT_EQ(endNotices, 1) << "the end notice reaches the music";
    scheduler.advance(2s);
    EXPECT_FALSE(device.deviceAwake());
    EXPECT_EQ(device.deviceCalls(), (Calls {"rest", "wake", "rest"}));
    audio.setOnTuneEnded(nullptr);
}

TEST_F(SoundDeviceRestTest, MusicOnAfterOffResumes)
{
    ASSERT_TRUE(audio.openTune(tune));
    ASSERT_TRUE(audio.playTune());
    // Switched off: the tune stops and closes, and the device rests.
    audio.stopTune();
    audio.closeTune();
    scheduler.advance(2s);
    ASSERT_FALSE(device.deviceAwake());

    // Switched on again long after.
    longSilence();
    ASSERT_TRUE(audio.openTune(tune));
    ASSERT_TRUE(audio.playTune());
    EXPECT_TRUE(device.deviceAwake());
    EXPECT_EQ(audio.tuneMode(), TuneMode::Playing);
    scheduler.advance(5min);
    EXPECT_EQ(audio.tuneMode(), TuneMode::Playing);
    EXPECT_EQ(device.deviceCalls(), (Calls {"rest", "wake"}));
}

TEST_F(SoundDeviceRestTest, DeviceThatDoesNotWakeFailsThePlaysQuietly)
{
    longSilence();
    device.setWakeFails(true);
    EXPECT_FALSE(audio.playSound(sound));
    ASSERT_TRUE(audio.openTune(tune));
    EXPECT_FALSE(audio.playTune());
    EXPECT_TRUE(device.soundsPlayed().empty());
    EXPECT_EQ(audio.tuneMode(), TuneMode::Stopped);

    device.setWakeFails(false);
    EXPECT_TRUE(audio.playSound(sound));
    EXPECT_EQ(device.soundsPlayed().size(), 1U);
}

} // namespace
} // namespace corvandel::shell
