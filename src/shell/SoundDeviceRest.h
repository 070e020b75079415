// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound device rests while the game is silent: once neither a sound effect nor a tune has
// sounded for a full second, it closes, and neither the program nor the sound server wakes for
// silence any more. The next sound or tune opens it first, within its own call, so it starts as
// promptly as ever. It stands between the game and the device as the device itself.

#include "forms/Timer.h"
#include "platform/Audio.h"

namespace corvandel::forms {
class Desktop;
} // namespace corvandel::forms

namespace corvandel::shell {

class SoundDeviceRest final : public platform::Audio
{
public:
    SoundDeviceRest(platform::Audio& device, forms::Desktop& desktop);
    ~SoundDeviceRest() override;

    [[nodiscard]] bool deviceAwake() const override { return m_device.deviceAwake(); }
    [[nodiscard]] bool soundPlaying() const override { return m_device.soundPlaying(); }
    [[nodiscard]] platform::TuneMode tuneMode() const override { return m_device.tuneMode(); }
    [[nodiscard]] std::chrono::milliseconds tunePosition() const override
    {
        return m_device.tunePosition();
    }
    [[nodiscard]] std::chrono::milliseconds tuneLength() const override
    {
        return m_device.tuneLength();
    }

    [[nodiscard]] common::Status wakeDevice() override;
    void restDevice() override;
    [[nodiscard]] common::Status playSound(std::span<const unsigned char> wav) override;
    [[nodiscard]] common::Status openTune(std::span<const unsigned char> midi) override;
    [[nodiscard]] common::Status playTune() override;
    void stopTune() override;
    void closeTune() override;

private:
    // Watches for silence from now on.
    void watch();
    void onWatchTick();

    platform::Audio& m_device;
    forms::Timer m_watch;
    // The watch's ticks in a row that found everything silent.
    int m_silentTicks = 0;
};

} // namespace corvandel::shell
