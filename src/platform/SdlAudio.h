// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound effects through SDL_mixer, and tunes through our own FluidSynth synthesizer in SDL_mixer's
// music stream, with the General MIDI soundfont. When no sound device opens it plays on SDL's
// silent driver, so the game runs the same without a sound card. Resting closes the mixer's
// device, and SDL's audio thread with it; waking opens it again.

#include "platform/Audio.h"

#include <QElapsedTimer>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;
class QObject;

namespace corvandel::platform {

class SdlAudio final : public Audio
{
public:
    SdlAudio();
    ~SdlAudio() override;

    // False when not even the silent driver opened: every call then fails quietly.
    [[nodiscard]] bool driverOpen() const { return m_driverOpen; }
    // The SDL driver in use ("alsa", "pulseaudio", "dummy", ...), "" when none.
    [[nodiscard]] std::string driverName() const;

    [[nodiscard]] bool deviceAwake() const override { return m_deviceAwake; }
    [[nodiscard]] common::Status wakeDevice() override;
    void restDevice() override;

    [[nodiscard]] common::Status playSound(std::span<const unsigned char> wav) override;
    [[nodiscard]] bool soundPlaying() const override;

    [[nodiscard]] TuneMode tuneMode() const override;
    [[nodiscard]] std::chrono::milliseconds tunePosition() const override;
    [[nodiscard]] std::chrono::milliseconds tuneLength() const override;
    [[nodiscard]] common::Status openTune(std::span<const unsigned char> midi) override;
    [[nodiscard]] common::Status playTune() override;
    void stopTune() override;
    void closeTune() override;

    // Audio calls, over this object's life, that found the tune not rendered in time and played
    // silence for the missing part.
    [[nodiscard]] std::uint64_t tuneUnderruns() const;
    // Renders the tunes `factor` times slower, as a slower or busier machine would: for benchmarks.
    void slowTuneRendering(int factor);

    // What SDL_mixer's music hook reaches on the audio thread.
    struct TuneStream;

private:
    struct FreeChunk
    {
        void operator()(Mix_Chunk* chunk) const;
    };

    void endOfTuneArrived(std::uint64_t generation);
    bool ownsMusicStream() const;
    void unhookMusicStream();

    bool m_driverOpen = false;
    bool m_deviceAwake = false;
    // Receives the end-of-tune notice that SDL's audio thread posts to the main thread.
    std::unique_ptr<QObject> m_mainThread;
    std::unique_ptr<TuneStream> m_stream;

    std::unique_ptr<Mix_Chunk, FreeChunk> m_sound;

    std::vector<unsigned char> m_tune;
    bool m_tuneOpen = false;
    std::chrono::milliseconds m_tuneLength {0};
    bool m_tunePlaying = false;
    bool m_tuneEnded = false;
    std::chrono::milliseconds m_stoppedAt {0};
    QElapsedTimer m_sincePlay;
    std::uint64_t m_playGeneration = 0;
};

} // namespace corvandel::platform
