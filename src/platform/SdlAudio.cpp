// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SdlAudio.h"

#include "platform/Log.h"
#include "platform/MidiDuration.h"

#include <QMetaObject>
#include <QObject>
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <functional>
#include <mutex>

namespace corvandel::platform {
namespace {

// The rate of the game's own sounds: nothing is resampled, and the synthesizer that plays the
// music, which costs most while the game waits, computes half the samples of 44.1 kHz.
constexpr int kSampleRate = 22050;
constexpr int kChannels = 2;
// Sample frames mixed at each call of the audio thread: each call costs the same however little
// it mixes, and 1024 (46 ms) calls seldom while sounds still start promptly.
constexpr int kChunkFrames = 1024;

// SDL_mixer has one music stream per process and one end hook without any context, called on
// SDL's audio thread (and at once by Mix_HaltMusic). This route tells the hook which SdlAudio
// plays the stream and which of its plays it is; it is the one process-wide value of the
// program, forced by that interface, and is only touched under its mutex.
struct MusicRoute
{
    std::mutex mutex;
    QObject* receiver = nullptr;
    std::function<void(std::uint64_t)> onEnd;
    std::uint64_t generation = 0; // 0: the stream plays nothing whose end anyone awaits
};

MusicRoute& musicRoute()
{
    static MusicRoute route;
    return route;
}

void SDLCALL musicFinished()
{
    MusicRoute& route = musicRoute();
    const std::lock_guard lock(route.mutex);
    if (route.receiver == nullptr || route.generation == 0) {
        return;
    }
    QMetaObject::invokeMethod(
        route.receiver,
        [onEnd = route.onEnd, generation = route.generation] { onEnd(generation); },
        Qt::QueuedConnection);
}

bool openMixer()
{
    // SDL would otherwise take SIGINT and SIGTERM for itself, and the game could not be stopped.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning(std::string("no sound driver: ") + SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kChannels, kChunkFrames) != 0) {
        logWarning(std::string("no sound device: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

bool openDevice()
{
    if (openMixer()) {
        return true;
    }
    logWarning("sound goes to SDL's silent driver");
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return openMixer();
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

void SdlAudio::FreeMusic::operator()(_Mix_Music* music) const
{
    Mix_FreeMusic(music);
}

SdlAudio::SdlAudio()
    : m_mainThread(std::make_unique<QObject>())
{
    m_deviceOpen = openDevice();
    if (!m_deviceOpen) {
        logWarning("sound is off: no audio driver opened");
        return;
    }
    if (Mix_SetSoundFonts(CORVANDEL_SOUNDFONT) == 0) {
        logWarning(std::string("no soundfont for the tunes: ") + Mix_GetError());
    }
    Mix_HookMusicFinished(musicFinished);
}

SdlAudio::~SdlAudio()
{
    closeTune();
    m_sound.reset();
    {
        MusicRoute& route = musicRoute();
        const std::lock_guard lock(route.mutex);
        if (route.receiver == m_mainThread.get()) {
            route.receiver = nullptr;
            route.onEnd = {};
            route.generation = 0;
        }
    }
    if (m_deviceOpen) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::string SdlAudio::driverName() const
{
    const char* name = m_deviceOpen ? SDL_GetCurrentAudioDriver() : nullptr;
    return name != nullptr ? name : "";
}

common::Status SdlAudio::playSound(std::span<const unsigned char> wav)
{
    if (!m_deviceOpen) {
        return common::failure("no sound device");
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

TuneMode SdlAudio::tuneMode() const
{
    if (!m_tune) {
        return TuneMode::NotOpen;
    }
    return m_tunePlaying && ownsMusicStream() ? TuneMode::Playing : TuneMode::Stopped;
}

std::chrono::milliseconds SdlAudio::tunePosition() const
{
    if (!m_tune) {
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
    if (!m_deviceOpen) {
        return common::failure("no sound device");
    }
    // The synthesizer takes any bytes and only fails when it plays them; a tune that is no MIDI
    // file must fail here, where the music code expects it.
    const auto length = midiDuration(midi);
    if (!length) {
        return common::failure("the tune is no standard MIDI file");
    }
    SDL_RWops* bytes = SDL_RWFromConstMem(midi.data(), int(midi.size()));
    _Mix_Music* music = bytes != nullptr ? Mix_LoadMUSType_RW(bytes, MUS_MID, 1) : nullptr;
    if (music == nullptr) {
        return mixerFailure("cannot read the tune");
    }
    m_tune.reset(music);
    m_tuneLength = *length;
    return common::success();
}

common::Status SdlAudio::playTune()
{
    if (!m_tune) {
        return common::failure("no tune is open");
    }
    stopTune();
    haltMusicStream();
    {
        MusicRoute& route = musicRoute();
        const std::lock_guard lock(route.mutex);
        route.receiver = m_mainThread.get();
        route.onEnd = [this](std::uint64_t generation) { endOfTuneArrived(generation); };
        route.generation = ++m_playGeneration;
    }
    m_tuneEnded = false;
    m_stoppedAt = std::chrono::milliseconds(0);
    if (Mix_PlayMusic(m_tune.get(), 0) != 0) {
        ++m_playGeneration;
        return mixerFailure("cannot play the tune");
    }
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
    const bool owned = ownsMusicStream();
    ++m_playGeneration;
    if (owned) {
        haltMusicStream();
    }
}

void SdlAudio::closeTune()
{
    stopTune();
    m_tune.reset();
    m_tuneLength = std::chrono::milliseconds(0);
    m_tuneEnded = false;
    m_stoppedAt = std::chrono::milliseconds(0);
}

bool SdlAudio::ownsMusicStream() const
{
    MusicRoute& route = musicRoute();
    const std::lock_guard lock(route.mutex);
    return route.receiver == m_mainThread.get() && route.generation == m_playGeneration;
}

// The end hook that halting calls at once must find no play awaiting its end. The mixer is called
// with the route unlocked, since the hook takes the route's mutex under the mixer's own lock.
void SdlAudio::haltMusicStream()
{
    {
        MusicRoute& route = musicRoute();
        const std::lock_guard lock(route.mutex);
        route.generation = 0;
    }
    Mix_HaltMusic();
}

void SdlAudio::endOfTuneArrived(std::uint64_t generation)
{
    if (generation != m_playGeneration || !m_tunePlaying) {
        return;
    }
    m_tunePlaying = false;
    m_tuneEnded = true;
    tuneEnded();
}

} // namespace corvandel::platform
