// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TuneRing.h"

#include <algorithm>
#include <cstring>

namespace corvandel::platform {

namespace {

// Sizes and positions count frames; a frame's samples start at its index times kVoices.
constexpr std::size_t kVoices = 2;

} // namespace

std::size_t TuneRing::framesAhead() const
{
    const std::lock_guard lock(m_mutex);
    return m_count;
}

bool TuneRing::endAhead() const
{
    const std::lock_guard lock(m_mutex);
    return m_endMarked;
}

std::uint64_t TuneRing::underruns() const
{
    const std::lock_guard lock(m_mutex);
    return m_underruns;
}

std::uint64_t TuneRing::missingFrames() const
{
    const std::lock_guard lock(m_mutex);
    return m_missingFrames;
}

void TuneRing::start(std::size_t capacityFrames, std::size_t blockFrames)
{
    {
        const std::lock_guard lock(m_mutex);
        m_capacity = std::max<std::size_t>(capacityFrames, 1);
        // A block is at most the capacity, so an empty ring has room for one and the renderer
        // cannot wait forever for space.
        m_block = std::clamp<std::size_t>(blockFrames, 1, m_capacity);
        m_samples.resize(m_capacity * kVoices);
        drop(true);
    }
    m_room.notify_all();
}

void TuneRing::stop()
{
    const std::lock_guard lock(m_mutex);
    drop(false);
}

// The caller holds m_mutex. The underrun counts stay, since they run over the ring's life.
void TuneRing::drop(bool playing)
{
    m_first = 0;
    m_count = 0;
    m_playing = playing;
    m_started = false;
    m_endMarked = false;
    m_endTold = false;
}

void TuneRing::close()
{
    {
        const std::lock_guard lock(m_mutex);
        m_closed = true;
    }
    m_room.notify_all();
}

// With a capacity of 4096 and blocks of 1024, the first answer is 4096 / 16 + 1 = 257 and later
// ones are 1024. The 1 added keeps the answer above zero in a tiny ring, as 0 means closed.
std::size_t TuneRing::waitForRoom()
{
    std::unique_lock lock(m_mutex);
    m_room.wait(lock, [this] { return m_closed || wantsBlock(); });
    if (m_closed) {
        return 0;
    }
    // The first block is small, so the tune starts within the audio call that follows.
    return m_started ? m_block : std::min(m_block, m_capacity / 16 + 1);
}

// The caller holds m_mutex. push() keeps m_count within m_capacity, so the subtraction cannot
// wrap.
bool TuneRing::wantsBlock() const
{
    return m_playing && !m_endMarked && m_capacity - m_count >= m_block;
}

void TuneRing::push(std::span<const std::int16_t> stereo)
{
    const std::lock_guard lock(m_mutex);
    // A block still being rendered when stop() ran is dropped here. m_playing also means that
    // start() has set a capacity, so the modulo below never divides by zero.
    if (!m_playing || m_endMarked) {
        return;
    }
    const std::size_t frames = std::min(stereo.size() / kVoices, m_capacity - m_count);
    std::size_t at = (m_first + m_count) % m_capacity;
    std::size_t done = 0;
    // Two pieces at most: with a capacity of 8 and `at` 6, four frames go to 6 and 7, then to 0
    // and 1.
    while (done < frames) {
        const std::size_t piece = std::min(frames - done, m_capacity - at);
        std::memcpy(&m_samples[at * kVoices],
            &stereo[done * kVoices],
            piece * kVoices * sizeof(std::int16_t));
        done += piece;
        at = (at + piece) % m_capacity;
    }
    m_count += frames;
    m_started = m_started || frames > 0;
}

void TuneRing::markEnd()
{
    const std::lock_guard lock(m_mutex);
    m_endMarked = m_playing;
}

bool TuneRing::pull(std::int16_t* samples, int frames, int channels)
{
    if (frames <= 0 || channels < 1) {
        return false;
    }
    const int right = std::min(channels - 1, 1);
    bool told = false;
    bool wake = false;
    {
        const std::lock_guard lock(m_mutex);
        // Compared with the answer after the frames are taken, so that only the call that makes
        // the room wakes the renderer.
        const bool wanted = wantsBlock();
        const std::size_t given = std::min<std::size_t>(static_cast<std::size_t>(frames), m_count);
        for (std::size_t frame = 0; frame < given; ++frame) {
            const std::size_t at = ((m_first + frame) % m_capacity) * kVoices;
            std::int16_t* out = samples + static_cast<std::ptrdiff_t>(frame) * channels;
            out[0] = m_samples[at];
            out[right] = m_samples[at + 1];
        }
        // Before the first start() the capacity is 0, and the test keeps the modulo from dividing
        // by it.
        m_first = given > 0 ? (m_first + given) % m_capacity : m_first;
        m_count -= given;
        const std::size_t missing = static_cast<std::size_t>(frames) - given;
        if (missing > 0 && m_playing && m_started && !m_endMarked) {
            ++m_underruns;
            m_missingFrames += missing;
        }
        // When the end is marked only after the ring ran dry, the next call tells it.
        if (m_endMarked && m_count == 0 && !m_endTold) {
            m_endTold = true;
            told = true;
        }
        wake = !wanted && wantsBlock();
        std::fill(samples + static_cast<std::ptrdiff_t>(given) * channels,
            samples + static_cast<std::ptrdiff_t>(frames) * channels,
            std::int16_t {0});
    }
    if (wake) {
        m_room.notify_one();
    }
    return told;
}

} // namespace corvandel::platform
