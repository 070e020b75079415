// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Audio that plays nothing and remembers every request; it fails on demand, and the test says
// when a sound has played out and when a tune has played to its end. Its device rests and wakes
// as a real one: nothing plays while it rests, and resting cuts what still sounds.

#include "platform/Audio.h"

#include <string>
#include <vector>

namespace corvandel::testing {

class RecordingAudio final : public platform::Audio
{
public:
    // Every sound played, oldest first, as the bytes it was given.
    [[nodiscard]] const std::vector<std::vector<unsigned char>>& soundsPlayed() const
    {
        return m_soundsPlayed;
    }
    // Every tune call in order: "open", "play", "stop", "close".
    [[nodiscard]] const std::vector<std::string>& tuneCalls() const { return m_tuneCalls; }
    // The bytes of the open tune.
    [[nodiscard]] const std::vector<unsigned char>& openTuneBytes() const { return m_tune; }
    // Every change of the device in order: "rest", "wake".
    [[nodiscard]] const std::vector<std::string>& deviceCalls() const { return m_deviceCalls; }
    // Sounds that the device's rest cut before they had played out.
    [[nodiscard]] int soundsCut() const { return m_soundsCut; }

    void setSoundsFail(bool fail) { m_soundsFail = fail; }
    void setTunesFail(bool fail) { m_tunesFail = fail; }
    void setWakeFails(bool fail) { m_wakeFails = fail; }
    void setTuneLength(std::chrono::milliseconds length) { m_length = length; }
    void setTunePosition(std::chrono::milliseconds position) { m_position = position; }
    // The playing tune reaches its end: it stops there and the end notice runs.
    void finishTune();
    // The sound playing has played out.
    void finishSound() { m_soundPlaying = false; }

    [[nodiscard]] bool deviceAwake() const override { return m_awake; }
    [[nodiscard]] common::Status wakeDevice() override;
    void restDevice() override;
    [[nodiscard]] common::Status playSound(std::span<const unsigned char> wav) override;
    [[nodiscard]] bool soundPlaying() const override { return m_soundPlaying; }
    [[nodiscard]] platform::TuneMode tuneMode() const override { return m_mode; }
    [[nodiscard]] std::chrono::milliseconds tunePosition() const override { return m_position; }
    [[nodiscard]] std::chrono::milliseconds tuneLength() const override { return m_length; }
    [[nodiscard]] common::Status openTune(std::span<const unsigned char> midi) override;
    [[nodiscard]] common::Status playTune() override;
    void stopTune() override;
    void closeTune() override;

private:
    std::vector<std::vector<unsigned char>> m_soundsPlayed;
    std::vector<std::string> m_tuneCalls;
    std::vector<unsigned char> m_tune;
    std::vector<std::string> m_deviceCalls;
    bool m_awake = true;
    bool m_soundPlaying = false;
    int m_soundsCut = 0;
    bool m_wakeFails = false;
    bool m_soundsFail = false;
    bool m_tunesFail = false;
    platform::TuneMode m_mode = platform::TuneMode::NotOpen;
    std::chrono::milliseconds m_length {0};
    std::chrono::milliseconds m_position {0};
};

} // namespace corvandel::testing
