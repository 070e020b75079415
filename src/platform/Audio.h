// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound effects and background tunes. Every call returns at once; nothing waits for a sound.
// The sound device can rest while nothing sounds: closed, it keeps neither a thread mixing
// silence nor the sound server awake. Sounds and tunes play only while it is awake.

#include "common/Result.h"

#include <chrono>
#include <functional>
#include <span>

namespace corvandel::platform {

enum class TuneMode
{
    NotOpen,
    Stopped,
    Playing,
};

class Audio
{
public:
    Audio() = default;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    virtual ~Audio() = default;

    [[nodiscard]] virtual bool deviceAwake() const = 0;
    // Opens the resting device again; nothing happens when it is awake.
    [[nodiscard]] virtual common::Status wakeDevice() = 0;
    // Closes the device, stopping whatever still sounds; an open tune stays open.
    virtual void restDevice() = 0;

    // Plays a WAV file held in memory and returns while it sounds; it replaces the sound that this
    // object played before, as a new sound request always has. Fails while the device rests.
    [[nodiscard]] virtual common::Status playSound(std::span<const unsigned char> wav) = 0;
    // Whether the last sound played still sounds.
    [[nodiscard]] virtual bool soundPlaying() const = 0;

    // The tune: one MIDI file at a time, opened from memory, played from its start.
    [[nodiscard]] virtual TuneMode tuneMode() const = 0;
    // How far the open tune has played; equal to tuneLength() once it has played to its end.
    [[nodiscard]] virtual std::chrono::milliseconds tunePosition() const = 0;
    [[nodiscard]] virtual std::chrono::milliseconds tuneLength() const = 0;
    // Closes the open tune first. Bytes that are no standard MIDI file fail, and a failure leaves
    // no tune open.
    [[nodiscard]] virtual common::Status openTune(std::span<const unsigned char> midi) = 0;
    // From the start of the open tune, also when it was playing. Fails while the device rests.
    [[nodiscard]] virtual common::Status playTune() = 0;
    virtual void stopTune() = 0;
    virtual void closeTune() = 0;

    // Called on the main thread, between other events, when a tune has played to its end; never
    // after stopTune(), closeTune() or another openTune(). The synthesizer reports the end a few
    // seconds after the last note. Clear it before the receiver dies.
    void setOnTuneEnded(std::function<void()> callback) { m_onTuneEnded = std::move(callback); }

protected:
    void tuneEnded();

private:
    std::function<void()> m_onTuneEnded;
};

} // namespace corvandel::platform
