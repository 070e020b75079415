// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The synthesizer of the tunes: FluidSynth with the General MIDI soundfont, made once and kept
// for every tune, rendering a MIDI file held in memory into the mixer's music stream. It runs
// without its reverb and chorus units and with linear interpolation: a busy tune then costs the
// audio thread about a third less, so that music left on stays cheap while the game waits.
// It renders a second of the tune at a time, ahead of the device's small requests: rendered in
// small pieces, every piece met the synthesizer's voices and samples gone from the processor's
// caches, and a tune cost about twice as much. The samples are the same either way.
// Rendering runs on the audio thread; the other calls come from the main thread.

#include "common/Result.h"

#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <vector>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;

namespace corvandel::platform {

class MidiSynth
{
public:
    explicit MidiSynth(std::string soundFont);
    MidiSynth(const MidiSynth&) = delete;
    MidiSynth& operator=(const MidiSynth&) = delete;
    ~MidiSynth();

    // Starts a tune from its start at the device's sample rate, replacing the one playing; the
    // bytes are copied. The synthesizer and its soundfont load on the first start, and again
    // only when the rate changed.
    [[nodiscard]] common::Status start(std::span<const unsigned char> midi, int sampleRate);
    // Silences the tune at once.
    void stop();

    // Fills `frames` frames of interleaved 16-bit samples of `channels` channels (1 or more; the
    // left and right voices go to the first two). True exactly once per start: in the call that
    // gives out the last samples of the tune's end.
    bool render(std::int16_t* samples, int frames, int channels);

private:
    [[nodiscard]] common::Status makeSynth(int sampleRate);
    void dropPlayer();
    void dropSynth();
    // The next second of the tune, once the last is given out.
    void renderAhead();

    const std::string m_soundFont;
    // Between rendering and the calls from the main thread.
    std::mutex m_mutex;
    _fluid_hashtable_t* m_settings = nullptr;
    _fluid_synth_t* m_synth = nullptr;
    _fluid_player_t* m_player = nullptr;
    // The playing tune's bytes, which its player reads.
    std::vector<unsigned char> m_midi;
    int m_sampleRate = 0;
    bool m_endTold = true;
    // Left and right samples rendered ahead, and how many of their frames are given out.
    std::vector<std::int16_t> m_ahead;
    std::size_t m_aheadGiven = 0;
    // Frames rendered and given out since the start, and where the tune's end lies among them
    // once its player has finished.
    std::int64_t m_framesRendered = 0;
    std::int64_t m_framesGiven = 0;
    std::int64_t m_endFrame = -1;
};

} // namespace corvandel::platform
