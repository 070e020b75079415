// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MidiSynth.h"

#include <chrono>
#include <fluidsynth.h>

namespace corvandel::platform {

namespace {

// SDL_mixer's own playing of MIDI gives the synthesizer this gain at full music volume; the tunes
// keep the loudness they had there.
constexpr float kGain = 1.0F;

constexpr int kStereo = 2;

// The busiest tune sounds 67 voices at once: with room for twice as many, every tune renders
// sample for sample as with the default 256, and the voices take 0.8 MB less.
constexpr int kPolyphony = 128;

// Half a second per block, woken when a block fits: at least three quarters of a second stay
// ahead when the block starts, and more than half a second while it renders on a busy machine.
constexpr int kBlocksPerSecond = 2;
constexpr int kCapacityQuarterSeconds = 5;

} // namespace

std::string MidiSynth::systemSoundFont()
{
    return CORVANDEL_SOUNDFONT;
}

MidiSynth::MidiSynth(std::string soundFont)
    : m_soundFont(std::move(soundFont))
{ }

MidiSynth::~MidiSynth()
{
    m_ring.close();
    if (m_renderer.joinable()) {
        m_renderer.join();
    }
    const std::lock_guard lock(m_mutex);
    dropPlayer();
    dropSynth();
}

common::Status MidiSynth::start(std::span<const unsigned char> midi, int sampleRate)
{
    const std::lock_guard lock(m_mutex);
    dropPlayer();
    if (m_synth == nullptr || sampleRate != m_sampleRate) {
        dropSynth();
        if (auto made = makeSynth(sampleRate); !made) {
            return made;
        }
    }
    // Each tune starts from a clean synthesizer: no note, controller or instrument of the last.
    fluid_synth_system_reset(m_synth);
    m_ring.stop();
    m_midi.assign(midi.begin(), midi.end());
    m_player = new_fluid_player(m_synth);
    if (m_player == nullptr
        || fluid_player_add_mem(m_player, m_midi.data(), m_midi.size()) != FLUID_OK
        || fluid_player_play(m_player) != FLUID_OK) {
        dropPlayer();
        return common::failure("the synthesizer cannot play the tune");
    }
    const auto rate = static_cast<std::size_t>(sampleRate);
    m_ring.start(rate * kCapacityQuarterSeconds / 4, rate / kBlocksPerSecond);
    if (!m_renderer.joinable()) {
        m_renderer = std::thread([this] { renderLoop(); });
    }
    return common::success();
}

void MidiSynth::stop()
{
    const std::lock_guard lock(m_mutex);
    dropPlayer();
    if (m_synth != nullptr) {
        fluid_synth_all_sounds_off(m_synth, -1);
    }
    // What was rendered ahead of the stop is never heard.
    m_ring.stop();
}

bool MidiSynth::render(std::int16_t* samples, int frames, int channels)
{
    return m_ring.pull(samples, frames, channels);
}

void MidiSynth::renderLoop()
{
    for (std::size_t frames = m_ring.waitForRoom(); frames > 0; frames = m_ring.waitForRoom()) {
        const auto began = std::chrono::steady_clock::now();
        renderBlock(frames);
        if (const int slowdown = m_slowdown.load(); slowdown > 1) {
            std::this_thread::sleep_for(
                (std::chrono::steady_clock::now() - began) * (slowdown - 1));
        }
    }
}

void MidiSynth::renderBlock(std::size_t frames)
{
    // Held while rendering so that a start or stop never meets a half-rendered block: the block
    // goes into the ring, or is dropped there, before the main thread changes the tune.
    const std::lock_guard lock(m_mutex);
    if (m_player == nullptr) {
        return;
    }
    m_block.resize(frames * kStereo);
    fluid_synth_write_s16(
        m_synth, static_cast<int>(frames), m_block.data(), 0, kStereo, m_block.data(), 1, kStereo);
    m_ring.push(m_block);
    // The player finished somewhere in this block: its end is told once all of it is heard.
    if (fluid_player_get_status(m_player) != FLUID_PLAYER_PLAYING) {
        m_ring.markEnd();
    }
}

common::Status MidiSynth::makeSynth(int sampleRate)
{
    m_settings = new_fluid_settings();
    if (m_settings == nullptr) {
        return common::failure("no synthesizer settings");
    }
    fluid_settings_setnum(m_settings, "synth.sample-rate", sampleRate);
    fluid_settings_setint(m_settings, "synth.reverb.active", 0);
    fluid_settings_setint(m_settings, "synth.chorus.active", 0);
    // Only the instruments a tune selects bring their samples into memory, on the rendering
    // thread: the whole soundfont's took some 6 MB of the 14 MB the synthesizer held.
    fluid_settings_setint(m_settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(m_settings, "synth.polyphony", kPolyphony);
    m_synth = new_fluid_synth(m_settings);
    if (m_synth == nullptr) {
        dropSynth();
        return common::failure("the synthesizer did not start");
    }
    fluid_synth_set_interp_method(m_synth, -1, FLUID_INTERP_LINEAR);
    fluid_synth_set_gain(m_synth, kGain);
    if (fluid_synth_sfload(m_synth, m_soundFont.c_str(), 1) == FLUID_FAILED) {
        dropSynth();
        return common::failure("no soundfont for the tunes at " + m_soundFont);
    }
    m_sampleRate = sampleRate;
    return common::success();
}

void MidiSynth::dropPlayer()
{
    if (m_player != nullptr) {
        fluid_player_stop(m_player);
        delete_fluid_player(m_player);
        m_player = nullptr;
    }
}

void MidiSynth::dropSynth()
{
    if (m_synth != nullptr) {
        delete_fluid_synth(m_synth);
        m_synth = nullptr;
    }
    if (m_settings != nullptr) {
        delete_fluid_settings(m_settings);
        m_settings = nullptr;
    }
    m_sampleRate = 0;
}

} // namespace corvandel::platform
