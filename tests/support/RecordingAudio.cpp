// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RecordingAudio.h"

#include <gtest/gtest.h>

namespace corvandel::testing {

using platform::TuneMode;

// Mode and position are settled before the end notice runs, so a listener that opens or plays the
// next tune from it is not overwritten. No "stop" is recorded, as nobody asked for one.
void RecordingAudio::finishTune()
{
    if (m_mode != TuneMode::Playing) {
        ADD_FAILURE() << "finishTune() while no tune plays";
        return;
    }
    m_mode = TuneMode::Stopped;
    m_position = m_length;
    tuneEnded();
}

common::Status RecordingAudio::wakeDevice()
{
    // A device already awake succeeds without an entry, even when waking is set to fail.
    if (m_awake) {
        return common::success();
    }
    if (m_wakeFails) {
        return common::failure("the device did not wake, as the test asked");
    }
    m_deviceCalls.emplace_back("wake");
    m_awake = true;
    return common::success();
}

void RecordingAudio::restDevice()
{
    if (!m_awake) {
        return;
    }
    m_deviceCalls.emplace_back("rest");
    m_awake = false;
    if (m_soundPlaying) {
        m_soundPlaying = false;
        ++m_soundsCut;
    }
    if (m_mode == TuneMode::Playing) {
        // Goes through stopTune(), so the rest also shows as "stop" in tuneCalls(). The tune stays
        // open and can be played again after waking.
        stopTune();
    }
}

common::Status RecordingAudio::playSound(std::span<const unsigned char> wav)
{
    if (!m_awake) {
        return common::failure("the sound device rests");
    }
    if (m_soundsFail) {
        return common::failure("the sound failed, as the test asked");
    }
    // Only accepted sounds are recorded; a refused one leaves no trace.
    m_soundsPlayed.emplace_back(wav.begin(), wav.end());
    m_soundPlaying = true;
    return common::success();
}

common::Status RecordingAudio::openTune(std::span<const unsigned char> midi)
{
    // An open tune is closed first, which records "close" before "open". When the opening then
    // fails, no tune is left open.
    closeTune();
    m_tuneCalls.emplace_back("open");
    if (m_tunesFail) {
        return common::failure("the tune failed, as the test asked");
    }
    m_tune.assign(midi.begin(), midi.end());
    m_mode = TuneMode::Stopped;
    m_position = std::chrono::milliseconds(0);
    return common::success();
}

common::Status RecordingAudio::playTune()
{
    // Recorded before the checks, so refused plays are listed too. An accepted one starts from the
    // beginning, even while the tune is playing.
    m_tuneCalls.emplace_back("play");
    if (m_mode == TuneMode::NotOpen) {
        return common::failure("no tune is open");
    }
    if (!m_awake) {
        return common::failure("the sound device rests");
    }
    if (m_tunesFail) {
        return common::failure("the tune failed, as the test asked");
    }
    m_mode = TuneMode::Playing;
    m_position = std::chrono::milliseconds(0);
    return common::success();
}

void RecordingAudio::stopTune()
{
    // Recorded even when nothing plays, whereas closeTune() records nothing without an open tune.
    // The position stays where it was.
    m_tuneCalls.emplace_back("stop");
    if (m_mode == TuneMode::Playing) {
        m_mode = TuneMode::Stopped;
    }
}

void RecordingAudio::closeTune()
{
    if (m_mode == TuneMode::NotOpen) {
        return;
    }
    m_tuneCalls.emplace_back("close");
    m_mode = TuneMode::NotOpen;
    m_tune.clear();
    m_position = std::chrono::milliseconds(0);
}

} // namespace corvandel::testing
