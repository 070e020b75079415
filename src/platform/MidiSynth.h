// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The synthesizer of the tunes: FluidSynth with the General MIDI soundfont, made once and kept
// for every tune, rendering a MIDI file held in memory into the mixer's music stream. It runs
// without its reverb and chorus units and with linear interpolation: a busy tune then costs the
// audio thread about a third less, so that music left on stays cheap while the game waits.
// A thread of its own renders the tune half a second at a time, keeping at least half a second
// ahead of the device's small requests, which only copy what is ready: the audio call then never
// waits for the synthesizer, however busy the machine. Rendered in small pieces, every piece met
// the synthesizer's voices and samples gone from the processor's caches, and a tune cost about
// twice as much. render() runs on the audio thread; the other calls come from the main thread.

#include "common/Result.h"
#include "platform/TuneRing.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;

namespace corvandel::platform {

class MidiSynth
{
public:
    // The General MIDI soundfont that the system's package installs.
    [[nodiscard]] static std::string systemSoundFont();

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
    // left and right voices go to the first two) from what is rendered ahead; a part not rendered
    // in time plays as silence and counts as an underrun. True exactly once per start: in the call
    // that gives out the last samples of the tune's end.
    bool render(std::int16_t* samples, int frames, int channels);

    // Frames rendered and not yet given out.
    [[nodiscard]] std::size_t framesAhead() const { return m_ring.framesAhead(); }
    // Whether the tune is rendered to its end.
    [[nodiscard]] bool endAhead() const { return m_ring.endAhead(); }
    // Audio calls, over the synthesizer's life, that found the tune not rendered in time.
    [[nodiscard]] std::uint64_t underruns() const { return m_ring.underruns(); }
    // Makes rendering `factor` times slower by resting after each block, as a slower or busier
    // machine would render: for benchmarks. 1 is full speed.
    void slowRendering(int factor) { m_slowdown = factor; }

private:
    [[nodiscard]] common::Status makeSynth(int sampleRate);
    void dropPlayer();
    void dropSynth();
    // The rendering thread: a block of the tune whenever the ring has room for it.
    void renderLoop();
    // One block into the ring, with the end when the tune's player finished within it.
    void renderBlock(std::size_t frames);

    const std::string m_soundFont;
    TuneRing m_ring;
    std::atomic<int> m_slowdown {1};
    std::thread m_renderer;
    // Between the rendering thread and the calls from the main thread.
    std::mutex m_mutex;
    _fluid_hashtable_t* m_settings = nullptr;
    _fluid_synth_t* m_synth = nullptr;
    _fluid_player_t* m_player = nullptr;
    // The playing tune's bytes, which its player reads.
    std::vector<unsigned char> m_midi;
    int m_sampleRate = 0;
    // Left and right samples of the block being rendered.
    std::vector<std::int16_t> m_block;
};

} // namespace corvandel::platform
