// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MidiDuration.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace corvandel::platform {
namespace {

// A tune's length comes from one pass over its bytes. midiDuration() checks the header, then gives
// each track chunk to readTrack() in a Reader of its own, while the tempo changes of all the
// tracks read gather in one list. The latest track end, in ticks, is then turned into seconds, by
// those tempos or by a fixed time-code rate. A malformed piece anywhere on the way makes the whole
// result empty.
constexpr std::uint32_t kDefaultMicrosecondsPerBeat = 500000;

struct TempoChange
{
    std::uint64_t tick = 0;
    std::uint32_t microsecondsPerBeat = kDefaultMicrosecondsPerBeat;
};

// A cursor over bytes it does not own. The reading calls check what is left before they move, so
// m_at stays within the size and left() cannot wrap; take() alone relies on its caller for that.
class Reader
{
public:
    explicit Reader(std::span<const unsigned char> bytes)
        : m_bytes(bytes)
    { }

    bool atEnd() const { return m_at >= m_bytes.size(); }
    std::size_t left() const { return m_bytes.size() - m_at; }

    // Most significant byte first, at most four bytes to fit the result: 0x01 0xE0 gives 480. Too
    // few bytes leave the cursor where it was.
    std::optional<std::uint32_t> big(int count)
    {
        if (left() < std::size_t(count)) {
            return std::nullopt;
        }
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            value = (value << 8) | m_bytes[m_at++];
        }
        return value;
    }

    // MIDI's variable-length quantity: seven bits a byte, at most four bytes.
    std::optional<std::uint32_t> variable()
    {
        // The top bit says that another byte follows: 0x81 0x48 gives 1 * 128 + 72 = 200. A fourth
        // byte that still has it set is an error.
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            if (atEnd()) {
                return std::nullopt;
            }
            const unsigned char byte = m_bytes[m_at++];
            value = (value << 7) | (byte & 0x7F);
            if ((byte & 0x80) == 0) {
                return value;
            }
        }
        return std::nullopt;
    }

    std::optional<unsigned char> byte()
    {
        if (atEnd()) {
            return std::nullopt;
        }
        return m_bytes[m_at++];
    }

    bool skip(std::size_t count)
    {
        if (left() < count) {
            return false;
        }
        m_at += count;
        return true;
    }

    // Moves only on a match, so after a failure the caller can still skip the same bytes as an
    // unknown tag.
    bool tag(std::string_view expected)
    {
        if (left() < expected.size()
            || !std::equal(expected.begin(), expected.end(), m_bytes.begin() + long(m_at))) {
            return false;
        }
        m_at += expected.size();
        return true;
    }

    std::span<const unsigned char> take(std::size_t count)
    {
        const auto part = m_bytes.subspan(m_at, count);
        m_at += count;
        return part;
    }

private:
    std::span<const unsigned char> m_bytes;
    std::size_t m_at = 0;
};

// The tick of the track's end; tempo changes are added to `tempos`.
std::optional<std::uint64_t> readTrack(Reader track, std::vector<TempoChange>& tempos)
{
    std::uint64_t tick = 0;
    unsigned char runningStatus = 0;
    while (!track.atEnd()) {
        // Every event is a delta time and at least one byte, so a track that breaks off between
        // them is malformed.
        const auto delta = track.variable();
        auto first = track.byte();
        if (!delta || !first) {
            return std::nullopt;
        }
        tick += *delta;
        unsigned char status = *first;
        // A byte below 0x80 is no status but already the first data byte: the event repeats the
        // last channel status, and without one it has no meaning.
        if (status < 0x80) {
            if (runningStatus == 0) {
                return std::nullopt;
            }
            status = runningStatus;
        } else if (status == 0xFF) {
            const auto type = track.byte();
            const auto length = type ? track.variable() : std::nullopt;
            if (!length || track.left() < *length) {
                return std::nullopt;
            }
            const auto data = track.take(*length);
            // Three bytes give the microseconds of a beat: 0x07 0xA1 0x20 is 500000. The tick
            // stored with them counts from the track's start.
            if (*type == 0x51 && data.size() == 3) {
                tempos.push_back({tick, (std::uint32_t(data[0]) << 16) | (data[1] << 8) | data[2]});
            } else if (*type == 0x2F) {
                // The end marker closes the track at its own tick, so a rest before it counts;
                // bytes after it are not read.
                return tick;
            }
            continue;
        } else if (status == 0xF0 || status == 0xF7) {
            const auto length = track.variable();
            if (!length || !track.skip(*length)) {
                return std::nullopt;
            }
            continue;
        } else if (status >= 0xF0) {
            return std::nullopt;
        } else {
            runningStatus = status;
            first = track.byte();
            if (!first) {
                return std::nullopt;
            }
        }
        // `first` now holds the first data byte of a channel message.
        if ((*first & 0x80) != 0) {
            return std::nullopt;
        }
        const unsigned char kind = status & 0xF0;
        // Program change (0xC0) and channel pressure (0xD0) carry one data byte, the other channel
        // messages two.
        if (kind != 0xC0 && kind != 0xD0 && !track.skip(1)) {
            return std::nullopt;
        }
    }
    return tick;
}

} // namespace

std::optional<std::chrono::milliseconds> midiDuration(std::span<const unsigned char> midi)
{
    Reader file(midi);
    if (!file.tag("MThd")) {
        return std::nullopt;
    }
    const auto headerLength = file.big(4);
    const auto format = file.big(2);
    const auto trackCount = file.big(2);
    const auto division = file.big(2);
    // The reads above may have run out of bytes; that shows only here. A header longer than the
    // six bytes read is accepted and its rest skipped.
    if (!headerLength || *headerLength < 6 || !format || !trackCount || !division || *division == 0
        || !file.skip(*headerLength - 6)) {
        return std::nullopt;
    }

    std::vector<TempoChange> tempos;
    std::uint64_t lastTick = 0;
    int tracksRead = 0;
    // Only track chunks count towards the header's number; other chunks are passed over by their
    // length. A file that ends before the last promised track fails at the next tag or length.
    while (tracksRead < int(*trackCount)) {
        const bool isTrack = file.tag("MTrk");
        if (!isTrack && !file.skip(4)) {
            return std::nullopt;
        }
        const auto length = file.big(4);
        if (!length || file.left() < *length) {
            return std::nullopt;
        }
        const auto body = file.take(*length);
        if (!isTrack) {
            continue;
        }
        // The Reader sees this chunk alone, so a wrong length inside an event cannot run into the
        // next chunk.
        const auto end = readTrack(Reader(body), tempos);
        if (!end) {
            return std::nullopt;
        }
        lastTick = std::max(lastTick, *end);
        ++tracksRead;
    }

    double seconds = 0;
    if ((*division & 0x8000) != 0) {
        // Time code: frames a second (29 stands for 29.97) times ticks a frame.
        const int frames = -int(std::int8_t(*division >> 8));
        // A division of 0xE728 has the high byte -25 and the low byte 40: 25 frames of 40 ticks,
        // so 1000 ticks a second whatever the tempos say.
        const double framesPerSecond = frames == 29 ? 29.97 : frames;
        const int ticksPerFrame = int(*division & 0xFF);
        if (framesPerSecond <= 0 || ticksPerFrame == 0) {
            return std::nullopt;
        }
        seconds = double(lastTick) / (framesPerSecond * ticksPerFrame);
    } else {
        // The list is ordered only within each track, and the sums below need rising ticks. Of two
        // changes at one tick, the one read later stays last and wins, as the earlier then lasts
        // zero ticks.
        std::stable_sort(tempos.begin(), tempos.end(), [](const auto& a, const auto& b) {
            return a.tick < b.tick;
        });
        std::uint64_t tick = 0;
        std::uint32_t tempo = kDefaultMicrosecondsPerBeat;
        for (const auto& change : tempos) {
            // A change at or after the end alters nothing, and stopping here keeps the unsigned
            // lastTick - tick below from wrapping.
            if (change.tick >= lastTick) {
                break;
            }
            // Each stretch is timed at the tempo in force before the change. With 480 ticks a
            // beat, an end at 1920 and a change to 250000 at tick 960, this adds 1 second and the
            // last stretch 0.5.
            seconds += double(change.tick - tick) * tempo / 1e6 / *division;
            tick = change.tick;
            tempo = change.microsecondsPerBeat;
        }
        seconds += double(lastTick - tick) * tempo / 1e6 / *division;
    }
    // The half rounds to the nearest millisecond, where the cast alone would cut off: 10.7 gives
    // 11.
    return std::chrono::milliseconds(std::int64_t(seconds * 1000 + 0.5));
}

} // namespace corvandel::platform
