// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MidiSynth.h"

#include <algorithm>
#include <fluidsynth.h>

namespace corvandel::platform {

namespace {

// SDL_mixer's own playing of MIDI gives the synthesizer this gain at full music volume; the tunes
// keep the loudness they had there.
constexpr float kGain = 1.0F;

constexpr int kStereo = 2;

} // namespace

MidiSynth::MidiSynth(std::string soundFont)
    : m_soundFont(std::move(soundFont))
{ }

MidiSynth::~MidiSynth()
{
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
    m_ahead.clear();
    m_aheadGiven = 0;
    m_framesRendered = 0;
    m_framesGiven = 0;
    m_endFrame = -1;
    m_midi.assign(midi.begin(), midi.end());
    m_player = new_fluid_player(m_synth);
    if (m_player == nullptr
        || fluid_player_add_mem(m_player, m_midi.data(), m_midi.size()) != FLUID_OK
        || fluid_player_play(m_player) != FLUID_OK) {
        dropPlayer();
        return common::failure("the synthesizer cannot play the tune");
    }
    m_endTold = false;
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
    m_ahead.clear();
    m_aheadGiven = 0;
    m_endTold = true;
}

bool MidiSynth::render(std::int16_t* samples, int frames, int channels)
{
    const std::lock_guard lock(m_mutex);
    if (m_synth == nullptr || channels < 1) {
        return false;
    }
    const int right = std::min(channels - 1, 1);
    for (int frame = 0; frame < frames; ++frame) {
        if (m_aheadGiven * kStereo >= m_ahead.size()) {
            renderAhead();
        }
        std::int16_t* out = samples + static_cast<std::ptrdiff_t>(frame) * channels;
        out[0] = m_ahead[m_aheadGiven * kStereo];
        out[right] = m_ahead[m_aheadGiven * kStereo + 1];
        ++m_aheadGiven;
    }
    m_framesGiven += frames;
    if (m_endTold || m_endFrame < 0 || m_framesGiven < m_endFrame) {
        return false;
    }
    m_endTold = true;
    return true;
}

void MidiSynth::renderAhead()
{
    const int frames = m_sampleRate;
    m_ahead.resize(static_cast<std::size_t>(frames) * kStereo);
    fluid_synth_write_s16(m_synth, frames, m_ahead.data(), 0, kStereo, m_ahead.data(), 1, kStereo);
    m_aheadGiven = 0;
    m_framesRendered += frames;
    // The player finished somewhere in this second: its end is told once all of it is heard.
    if (m_endFrame < 0 && m_player != nullptr
        && fluid_player_get_status(m_player) != FLUID_PLAYER_PLAYING) {
        m_endFrame = m_framesRendered;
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
