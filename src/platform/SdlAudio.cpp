// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SdlAudio.h"

#include "platform/Log.h"
#include "platform/MidiDuration.h"
#include "platform/MidiSynth.h"

#include <QMetaObject>
#include <QObject>
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>

namespace corvandel::platform {

struct SdlAudio::TuneStream
{
    explicit TuneStream(QObject& receiver)
        : synth(MidiSynth::systemSoundFont())
        , mainThread(receiver)
    { }

    MidiSynth synth;
    QObject& mainThread;
    std::function<void(std::uint64_t)> ended;
    // The play whose end is awaited; 0 when none.
    std::atomic<std::uint64_t> playing {0};
};

namespace {

// The rate of the game's own sounds: nothing is resampled, and the synthesizer that plays the
// music, which costs most while the game waits, computes half the samples of 44.1 kHz.
constexpr int kSampleRate = 22050;
constexpr int kChannels = 2;
// Sample frames mixed at each call of the audio thread: each call costs the same however little
// it mixes, and 1024 (46 ms) calls seldom while sounds still start promptly.
constexpr int kChunkFrames = 1024;

// SDL_mixer's music hook, on SDL's audio thread with the mixer locked: the tune, rendered ahead
// on the synthesizer's thread, is copied into the music stream, and its end goes to the main
// thread.
void SDLCALL mixTune(void* context, Uint8* stream, int bytes)
{
    auto& tune = *static_cast<SdlAudio::TuneStream*>(context);
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || channels < 1) {
        return;
    }
    const int frames = bytes / (channels * static_cast<int>(sizeof(std::int16_t)));
    if (!tune.synth.render(reinterpret_cast<std::int16_t*>(stream), frames, channels)) {
        return;
    }
    const std::uint64_t generation = tune.playing.load();
    if (generation != 0) {
        QMetaObject::invokeMethod(
            &tune.mainThread,
            [ended = tune.ended, generation] { ended(generation); },
            Qt::QueuedConnection);
    }
}

bool openMixer()
{
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kChannels, kChunkFrames) != 0) {
        logWarning(std::string("no sound device: ") + Mix_GetError());
        return false;
    }
    return true;
}

bool openDriver()
{
    // SDL would otherwise take SIGINT and SIGTERM for itself, and the game could not be stopped.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning(std::string("no sound driver: ") + SDL_GetError());
        return false;
    }
    if (!openMixer()) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

bool openDevice()
{
    if (openDriver()) {
        return true;
    }
    logWarning("sound goes to SDL's silent driver");
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return openDriver();
}

common::Error mixerFailure(const std::string& what)
{
    return common::failure(what + ": " + Mix_GetError());
}

} // namespace

void SdlAudio::FreeChunk::operator()(Mix_Chunk* chunk) const
{
    // Also stops every channel that still plays it.
    Mix_FreeChunk(chunk);
}

SdlAudio::SdlAudio()
    : m_mainThread(std::make_unique<QObject>())
    , m_stream(std::make_unique<TuneStream>(*m_mainThread))
{
    m_stream->ended = [this](std::uint64_t generation) { endOfTuneArrived(generation); };
    m_driverOpen = openDevice();
    m_deviceAwake = m_driverOpen;
    if (!m_driverOpen) {
        logWarning("sound is off: no audio driver opened");
    }
}

SdlAudio::~SdlAudio()
{
    closeTune();
    m_sound.reset();
    if (m_deviceAwake) {
        Mix_CloseAudio();
    }
    if (m_driverOpen) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::string SdlAudio::driverName() const
{
    const char* name = m_driverOpen ? SDL_GetCurrentAudioDriver() : nullptr;
    return name != nullptr ? name : "";
}

common::Status SdlAudio::wakeDevice()
{
    if (m_deviceAwake) {
        return common::success();
    }
    if (!m_driverOpen) {
        return common::failure("no sound device");
    }
    if (!openMixer()) {
        return mixerFailure("the sound device did not open again");
    }
    m_deviceAwake = true;
    return common::success();
}

void SdlAudio::restDevice()
{
    if (!m_deviceAwake) {
        return;
    }
    stopTune();
    m_sound.reset();
    Mix_CloseAudio();
    m_deviceAwake = false;
}

common::Status SdlAudio::playSound(std::span<const unsigned char> wav)
{
    if (!m_deviceAwake) {
        return common::failure(m_driverOpen ? "the sound device rests" : "no sound device");
    }
    SDL_RWops* bytes = SDL_RWFromConstMem(wav.data(), int(wav.size()));
    Mix_Chunk* chunk = bytes != nullptr ? Mix_LoadWAV_RW(bytes, 1) : nullptr;
    if (chunk == nullptr) {
        return mixerFailure("cannot read the sound");
    }
    m_sound.reset(chunk);
    if (Mix_PlayChannel(-1, chunk, 0) < 0) {
        return mixerFailure("cannot play the sound");
    }
    return common::success();
}

bool SdlAudio::soundPlaying() const
{
    return m_deviceAwake && Mix_Playing(-1) > 0;
}

TuneMode SdlAudio::tuneMode() const
{
    if (!m_tuneOpen) {
        return TuneMode::NotOpen;
    }
    return m_tunePlaying && ownsMusicStream() ? TuneMode::Playing : TuneMode::Stopped;
}

std::chrono::milliseconds SdlAudio::tunePosition() const
{
    if (!m_tuneOpen) {
        return std::chrono::milliseconds(0);
    }
    if (m_tuneEnded) {
        return tuneLength();
    }
    if (!m_tunePlaying) {
        return m_stoppedAt;
    }
    return std::min(std::chrono::milliseconds(m_sincePlay.elapsed()), m_tuneLength);
}

std::chrono::milliseconds SdlAudio::tuneLength() const
{
    return m_tuneLength;
}

common::Status SdlAudio::openTune(std::span<const unsigned char> midi)
{
    closeTune();
    if (!m_driverOpen) {
        return common::failure("no sound device");
    }
    // The synthesizer takes any bytes and only fails when it plays them; a tune that is no MIDI
    // file must fail here, where the music code expects it.
    const auto length = midiDuration(midi);
    if (!length) {
        return common::failure("the tune is no standard MIDI file");
    }
    m_tune.assign(midi.begin(), midi.end());
    m_tuneOpen = true;
    m_tuneLength = *length;
    return common::success();
}

common::Status SdlAudio::playTune()
{
    if (!m_tuneOpen) {
        return common::failure("no tune is open");
    }
    if (!m_deviceAwake) {
        return common::failure("the sound device rests");
    }
    stopTune();
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0) {
        return mixerFailure("the sound device is not open");
    }
    if (auto started = m_stream->synth.start(m_tune, rate); !started) {
        return started;
    }
    m_tuneEnded = false;
    m_stoppedAt = std::chrono::milliseconds(0);
    m_stream->playing = ++m_playGeneration;
    Mix_HookMusic(mixTune, m_stream.get());
    m_tunePlaying = true;
    m_sincePlay.start();
    return common::success();
}

void SdlAudio::stopTune()
{
    if (!m_tunePlaying) {
        return;
    }
    m_stoppedAt = tunePosition();
    m_tunePlaying = false;
    ++m_playGeneration;
    m_stream->playing = 0;
    unhookMusicStream();
    m_stream->synth.stop();
}

void SdlAudio::closeTune()
{
    stopTune();
    m_tune.clear();
    m_tuneOpen = false;
    m_tuneLength = std::chrono::milliseconds(0);
    m_tuneEnded = false;
    m_stoppedAt = std::chrono::milliseconds(0);
}

std::uint64_t SdlAudio::tuneUnderruns() const
{
    return m_stream->synth.underruns();
}

void SdlAudio::slowTuneRendering(int factor)
{
    m_stream->synth.slowRendering(factor);
}

// SDL_mixer has one music stream per process: another SdlAudio may have taken it since.
bool SdlAudio::ownsMusicStream() const
{
    return m_deviceAwake && Mix_GetMusicHookData() == m_stream.get();
}

void SdlAudio::unhookMusicStream()
{
    if (ownsMusicStream()) {
        // Returns once the audio thread has left the hook: the stream is no longer touched.
        Mix_HookMusic(nullptr, nullptr);
    }
}

void SdlAudio::endOfTuneArrived(std::uint64_t generation)
{
    if (generation != m_playGeneration || !m_tunePlaying) {
        return;
    }
    m_tunePlaying = false;
    m_tuneEnded = true;
    m_stream->playing = 0;
    unhookMusicStream();
    tuneEnded();
}

} // namespace corvandel::platform
