// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SoundDeviceRest.h"

#include "forms/Desktop.h"

#include <chrono>

namespace corvandel::shell {

namespace {

// Two ticks in a row that find silence make a full second of it: whatever the device still
// holds in its buffers has been heard by then.
constexpr forms::Milliseconds kWatchInterval {1000};
constexpr int kSilentTicksBeforeRest = 2;

} // namespace

SoundDeviceRest::SoundDeviceRest(platform::Audio& device, forms::Desktop& desktop)
    : m_device(device)
    , m_watch(desktop, "SoundDeviceRest")
{
    m_watch.onTimer = [this] { onWatchTick(); };
    m_watch.setEnabled(false);
    m_watch.setInterval(kWatchInterval);
    m_device.setOnTuneEnded([this] {
        watch();
        tuneEnded();
    });
    watch();
}

SoundDeviceRest::~SoundDeviceRest()
{
    m_device.setOnTuneEnded(nullptr);
    m_watch.onTimer = nullptr;
}

common::Status SoundDeviceRest::wakeDevice()
{
    auto woken = m_device.wakeDevice();
    watch();
    return woken;
}

void SoundDeviceRest::restDevice()
{
    m_watch.setEnabled(false);
    m_device.restDevice();
}

common::Status SoundDeviceRest::playSound(std::span<const unsigned char> wav)
{
    if (auto woken = m_device.wakeDevice(); !woken) {
        return woken;
    }
    auto played = m_device.playSound(wav);
    watch();
    return played;
}

common::Status SoundDeviceRest::openTune(std::span<const unsigned char> midi)
{
    auto opened = m_device.openTune(midi);
    watch();
    return opened;
}

common::Status SoundDeviceRest::playTune()
{
    if (auto woken = m_device.wakeDevice(); !woken) {
        return woken;
    }
    auto played = m_device.playTune();
    watch();
    return played;
}

void SoundDeviceRest::stopTune()
{
    m_device.stopTune();
    watch();
}

void SoundDeviceRest::closeTune()
{
    m_device.closeTune();
    watch();
}

void SoundDeviceRest::watch()
{
    m_silentTicks = 0;
    m_watch.setEnabled(m_device.deviceAwake());
}

void SoundDeviceRest::onWatchTick()
{
    if (!m_device.deviceAwake()) {
        m_watch.setEnabled(false);
        return;
    }
    if (m_device.tuneMode() == platform::TuneMode::Playing) {
        // A tune sounds for minutes: its stop or its end starts the watch again.
        m_watch.setEnabled(false);
        return;
    }
    if (m_device.soundPlaying()) {
        m_silentTicks = 0;
        return;
    }
    if (++m_silentTicks >= kSilentTicksBeforeRest) {
        m_watch.setEnabled(false);
        m_device.restDevice();
    }
}

} // namespace corvandel::shell
