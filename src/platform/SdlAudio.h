// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound effects and tunes through SDL_mixer, whose MIDI goes through FluidSynth and the General
// MIDI soundfont. When no sound device opens it plays on SDL's silent driver, so the game runs the
// same without a sound card.

#include "platform/Audio.h"

#include <QElapsedTimer>

#include <cstdint>
#include <memory>
#include <string>

struct Mix_Chunk;
struct _Mix_Music;
class QObject;

namespace corvandel::platform {

class SdlAudio final : public Audio
{
public:
    SdlAudio();
    ~SdlAudio() override;

    // False when not even the silent driver opened: every call then fails quietly.
    [[nodiscard]] bool deviceOpen() const { return m_deviceOpen; }
    // The SDL driver in use ("alsa", "pulseaudio", "dummy", ...), "" when none.
    [[nodiscard]] std::string driverName() const;

    [[nodiscard]] common::Status playSound(std::span<const unsigned char> wav) override;

    [[nodiscard]] TuneMode tuneMode() const override;
    [[nodiscard]] std::chrono::milliseconds tunePosition() const override;
    [[nodiscard]] std::chrono::milliseconds tuneLength() const override;
    [[nodiscard]] common::Status openTune(std::span<const unsigned char> midi) override;
    [[nodiscard]] common::Status playTune() override;
    void stopTune() override;
    void closeTune() override;

private:
    struct FreeChunk
    {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct FreeMusic
    {
        void operator()(_Mix_Music* music) const;
    };

    void endOfTuneArrived(std::uint64_t generation);
    bool ownsMusicStream() const;
    void haltMusicStream();

    bool m_deviceOpen = false;
    // Receives the end-of-tune notice that SDL's audio thread posts to the main thread.
    std::unique_ptr<QObject> m_mainThread;

    std::unique_ptr<Mix_Chunk, FreeChunk> m_sound;

    std::unique_ptr<_Mix_Music, FreeMusic> m_tune;
    std::chrono::milliseconds m_tuneLength {0};
    bool m_tunePlaying = false;
    bool m_tuneEnded = false;
    std::chrono::milliseconds m_stoppedAt {0};
    QElapsedTimer m_sincePlay;
    std::uint64_t m_playGeneration = 0;
};

} // namespace corvandel::platform
