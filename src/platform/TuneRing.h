// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The music rendered ahead of the audio call: stereo 16-bit frames that the synthesizer's own
// thread adds and the audio call takes out. The lock is held only to copy frames in or out, so
// the audio call never waits for the synthesizer. When the audio call asks for more than is
// there, the missing part plays as silence and is counted: an underrun a listener hears.
// It also tells the rendering thread when there is room for its next block, and when to leave.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

namespace corvandel::platform {

class TuneRing
{
public:
    TuneRing() = default;
    TuneRing(const TuneRing&) = delete;
    TuneRing& operator=(const TuneRing&) = delete;

    [[nodiscard]] std::size_t framesAhead() const;
    // Whether the frames ahead hold the rest of the tune up to its end.
    [[nodiscard]] bool endAhead() const;
    // Audio calls that found fewer frames than they needed, and the frames they missed, over the
    // ring's life.
    [[nodiscard]] std::uint64_t underruns() const;
    [[nodiscard]] std::uint64_t missingFrames() const;

    // The main thread, at a tune's start: drops every frame and the end, and wants frames from now
    // on, up to `capacityFrames` ahead, rendered in blocks of `blockFrames`.
    void start(std::size_t capacityFrames, std::size_t blockFrames);
    // The main thread: drops every frame and wants none.
    void stop();
    // The renderer leaves: waitForRoom() returns false from now on.
    void close();

    // The renderer: waits until the playing tune wants a block and it fits, and returns how many
    // frames to render; 0 once closed.
    [[nodiscard]] std::size_t waitForRoom();
    // Adds interleaved left and right samples; what does not fit is dropped.
    void push(std::span<const std::int16_t> stereo);
    // The tune's end lies after the last frame pushed: nothing more is wanted.
    void markEnd();

    // The audio call: fills `frames` frames of `channels` interleaved channels (the left and right
    // voices go to the first two). Before the tune's first frames and after its end it plays
    // silence that no listener misses; elsewhere a shortfall is an underrun. True exactly once
    // per tune: in the call that gives out its last frame.
    bool pull(std::int16_t* samples, int frames, int channels);

private:
    [[nodiscard]] bool wantsBlock() const;
    void drop(bool playing);

    mutable std::mutex m_mutex;
    std::condition_variable m_room;
    std::vector<std::int16_t> m_samples;
    std::size_t m_capacity = 0;
    std::size_t m_block = 0;
    // Where the oldest frame sits, and how many follow it.
    std::size_t m_first = 0;
    std::size_t m_count = 0;
    bool m_playing = false;
    bool m_started = false;
    bool m_endMarked = false;
    bool m_endTold = false;
    bool m_closed = false;
    std::uint64_t m_underruns = 0;
    std::uint64_t m_missingFrames = 0;
};

} // namespace corvandel::platform
