// SPDX-License-Identifier: GPL-3.0-or-later
#include "AudioFileReader.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <utility>

namespace corvandel::assets::testing {
namespace {

// Channel numbers here are the low four bits of a status byte, so they run from 0 to 15 and 9 is
// the channel that General MIDI counts as 10.
constexpr std::uint8_t kDrumChannel = 9;

// WAV fields store the lowest byte first, so the loop starts at the last byte: 44 AC in hex gives
// 0xAC44, which is 44100. There is no bounds check; callers make sure that `at + bytes` lies
// within the span.
std::uint32_t littleEndian(std::span<const unsigned char> b, std::size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    }
    return v;
}

// MIDI fields store the highest byte first: the tempo bytes 07 A1 20 in hex give 500000. As with
// littleEndian, the caller checks the bounds.
std::uint32_t bigEndian(std::span<const unsigned char> b, std::size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) {
        v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    }
    return v;
}

// `tag` must hold four characters, padding included, as in "fmt " with its space. A tag cut off by
// the end of the bytes counts as no match.
bool tagAt(std::span<const unsigned char> b, std::size_t at, const char* tag)
{
    for (std::size_t i = 0; i < 4; ++i) {
        if (at + i >= b.size() || b[at + i] != static_cast<unsigned char>(tag[i])) {
            return false;
        }
    }
    return true;
}

// Reads a variable-length quantity (at most four bytes) inside [at, end).
std::optional<std::uint32_t> readVariable(
    std::span<const unsigned char> b, std::size_t& at, std::size_t end)
{
    // Each byte carries seven bits, highest group first, and a set top bit says that another
    // follows: 81 48 in hex gives 1 * 128 + 72 = 200. `at` ends up just past the last byte taken,
    // on failure too.
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        if (at >= end) {
            return std::nullopt;
        }
        const unsigned char byte = b[at++];
        value = (value << 7) | (byte & 0x7FU);
        if ((byte & 0x80U) == 0) {
            return value;
        }
    }
    return std::nullopt;
}

// What one track hands back to readMidi. Ticks count from the start of the track, which lets the
// tempos of several tracks be merged on one time line.
struct TrackResult
{
    std::uint32_t endTick = 0;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> tempos; // tick, microseconds per quarter
};

// Walks the events of a single track. The summary and the channel programs belong to the caller
// and build up over the tracks, while the sounding notes are the reader's own, so a note has to be
// released in the track that started it.
class TrackReader
{
public:
    TrackReader(
        std::span<const unsigned char> bytes, MidiSummary& summary, std::array<int, 16>& programs)
        : m_b(bytes)
        , m_summary(summary)
        , m_programs(programs)
    { }

    // Reads the events in [at, end); an error text, or nothing when the track is well formed.
    std::optional<std::string> read(std::size_t at, std::size_t end, TrackResult& out)
    {
        std::uint32_t tick = 0;
        unsigned char running = 0;
        while (at < end) {
            const auto delta = readVariable(m_b, at, end);
            // A delta time must be followed by an event, so one that ends exactly at the track's
            // end is refused as well.
            if (!delta || at >= end) {
                return "truncated delta time";
            }
            tick += *delta;
            unsigned char status = m_b[at];
            if (status == 0xFF) {
                if (at + 2 > end) {
                    return "truncated meta event";
                }
                const unsigned char type = m_b[at + 1];
                at += 2;
                const auto length = readVariable(m_b, at, end);
                if (!length || at + *length > end) {
                    return "meta event runs past its track";
                }
                // A tempo event holds three bytes of microseconds per quarter note. Other meta
                // types are stepped over by their length.
                if (type == 0x51) {
                    if (*length != 3) {
                        return "tempo event of wrong length";
                    }
                    out.tempos.emplace_back(tick, bigEndian(m_b, at, 3));
                }
                at += *length;
                if (type == 0x2F) {
                    if (*length != 0) {
                        return "End-of-Track with data";
                    }
                    // The length in the track's header and its End-of-Track event must agree; this
                    // is the one way out of read() without an error.
                    if (at != end) {
                        return "events after End-of-Track";
                    }
                    out.endTick = tick;
                    return std::nullopt;
                }
                // A meta event cancels running status, as a system exclusive does below, so the
                // next channel event must bring its own status byte.
                running = 0;
                continue;
            }
            if (status == 0xF0 || status == 0xF7) {
                ++at;
                const auto length = readVariable(m_b, at, end);
                if (!length || at + *length > end) {
                    return "system exclusive runs past its track";
                }
                at += *length;
                running = 0;
                continue;
            }
            if ((status & 0x80U) != 0) {
                if (status >= 0xF0) {
                    return "system message inside a track";
                }
                running = status;
                // Moves on to the first data byte. Under running status there is no status byte to
                // skip and `at` is already there: after 90 3C 40, the bytes 00 3E 40 are a delta
                // time and a second note-on.
                ++at;
            } else if (running == 0) {
                return "data byte without a running status";
            }
            status = running;
            const int kind = status & 0xF0;
            // Program change and channel pressure carry one data byte, the other channel events
            // two.
            const std::size_t dataBytes = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
            if (at + dataBytes > end) {
                return "truncated channel event";
            }
            for (std::size_t i = 0; i < dataBytes; ++i) {
                if ((m_b[at + i] & 0x80U) != 0) {
                    return "data byte above 127";
                }
            }
            if (auto fault = channelEvent(status, m_b[at], dataBytes == 2 ? m_b[at + 1] : 0)) {
                return fault;
            }
            at += dataBytes;
        }
        return "track without End-of-Track";
    }

    // Every note-on must have been released by the end.
    std::optional<std::string> checkReleased() const
    {
        // Ask this only after read() has succeeded. Released notes stay in the map with a count of
        // zero, so the counts matter and not the map's size.
        for (const auto& [note, count] : m_sounding) {
            if (count != 0) {
                return "note " + std::to_string(note.second) + " on channel "
                    + std::to_string(note.first) + " never released";
            }
        }
        return std::nullopt;
    }

private:
    std::optional<std::string> channelEvent(
        unsigned char status, unsigned char first, unsigned char second)
    {
        const auto channel = static_cast<std::uint8_t>(status & 0x0F);
        switch (status & 0xF0) {
        case 0x90:
            if (second > 0) {
                ++m_summary.noteOns;
                // A count and not a flag: a key struck twice before its release needs two
                // note-offs.
                ++m_sounding[{channel, first}];
                if (channel == kDrumChannel) {
                    m_summary.drumsPlay = true;
                } else {
                    noteOnMelodic(channel);
                }
                return std::nullopt;
            }
            // A note-on with velocity 0 is a note-off by the MIDI standard.
            [[fallthrough]];
        case 0x80: {
            int& count = m_sounding[{channel, first}];
            if (count == 0) {
                return "note-off without a note-on";
            }
            --count;
            return std::nullopt;
        }
        case 0xC0:
            m_programs[channel] = first;
            return std::nullopt;
        default:
            return std::nullopt;
        }
    }

    // Keeps two lists in step: entry i of `programsWithNotes` is the program in force at the first
    // note of entry i of `melodicChannelsWithNotes`. Later program changes on that channel add
    // nothing, and two channels with the same program list it twice.
    void noteOnMelodic(std::uint8_t channel)
    {
        auto& channels = m_summary.melodicChannelsWithNotes;
        if (std::find(channels.begin(), channels.end(), channel) == channels.end()) {
            channels.push_back(channel);
            m_summary.programsWithNotes.push_back(m_programs[channel]);
        }
    }

    std::span<const unsigned char> m_b;
    MidiSummary& m_summary;
    std::array<int, 16>& m_programs;
    std::map<std::pair<std::uint8_t, unsigned char>, int> m_sounding;
};

double secondsUntil(std::uint32_t endTick,
    int division,
    std::vector<std::pair<std::uint32_t, std::uint32_t>> tempos)
{
    // The tempos arrive track by track, so they are put in time order first. The stable sort keeps
    // file order among tempos on one tick, and the last of them takes effect because those before
    // it span zero ticks.
    std::stable_sort(tempos.begin(), tempos.end(), [](const auto& a, const auto& b) {
        return a.first < b.first;
    });
    double seconds = 0.0;
    std::uint32_t tick = 0;
    std::uint32_t microsPerQuarter = 500'000; // 120 quarters a minute until told otherwise
    for (const auto& [at, micros] : tempos) {
        // Tempos past the end are clamped to it and add no time of their own. With a division of
        // 480, a tempo of 600000 at tick 480 and the end at 960, the loop adds 0.5 s and the last
        // stretch 0.6 s, 1.1 s in all.
        const std::uint32_t until = std::min(at, endTick);
        seconds +=
            static_cast<double>(until - std::min(until, tick)) * microsPerQuarter / 1e6 / division;
        tick = std::max(tick, until);
        microsPerQuarter = micros;
    }
    seconds +=
        static_cast<double>(endTick - std::min(endTick, tick)) * microsPerQuarter / 1e6 / division;
    return seconds;
}

} // namespace

double WavSummary::seconds() const
{
    // Samples of all channels are interleaved, so they are divided by the channels to get frames:
    // 88200 samples in stereo at 44100 Hz last one second. Without a rate or channels the length
    // is 0.
    return sampleRate > 0 && channels > 0
        ? static_cast<double>(samples.size()) / channels / sampleRate
        : 0.0;
}

Parsed<WavSummary> readWav(std::span<const unsigned char> b)
{
    if (b.size() < 12 || !tagAt(b, 0, "RIFF") || !tagAt(b, 8, "WAVE")) {
        return std::string("not a RIFF/WAVE file");
    }
    // The RIFF size leaves out the eight bytes of the tag and the size field itself.
    if (littleEndian(b, 4, 4) != b.size() - 8) {
        return std::string("RIFF size does not match the file");
    }
    WavSummary wav;
    bool haveFormat = false;
    bool haveData = false;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::uint32_t size = littleEndian(b, at + 4, 4);
        const std::size_t body = at + 8;
        // This check covers the chunk reads below, which do no checking of their own.
        if (body + size > b.size()) {
            return std::string("chunk runs past the end of the file");
        }
        if (tagAt(b, at, "fmt ")) {
            if (size < 16) {
                return std::string("format chunk too short");
            }
            wav.format = static_cast<int>(littleEndian(b, body, 2));
            wav.channels = static_cast<int>(littleEndian(b, body + 2, 2));
            wav.sampleRate = static_cast<int>(littleEndian(b, body + 4, 4));
            const std::uint32_t byteRate = littleEndian(b, body + 8, 4);
            const std::uint32_t blockAlign = littleEndian(b, body + 12, 2);
            wav.bitsPerSample = static_cast<int>(littleEndian(b, body + 14, 2));
            // A frame is one sample for each channel: 16-bit stereo gives 4 bytes, and at 44100 Hz
            // a byte rate of 176400.
            const auto frameBytes =
                static_cast<std::uint32_t>(wav.channels * wav.bitsPerSample / 8);
            if (blockAlign != frameBytes
                || byteRate != frameBytes * static_cast<std::uint32_t>(wav.sampleRate)) {
                return std::string("block align or byte rate inconsistent");
            }
            haveFormat = true;
        } else if (tagAt(b, at, "data")) {
            if (!haveFormat) {
                return std::string("data before format");
            }
            if (wav.bitsPerSample != 16
                || size % static_cast<std::uint32_t>(2 * wav.channels) != 0) {
                return std::string("data size is not whole 16-bit frames");
            }
            for (std::size_t i = 0; i < size; i += 2) {
                wav.samples.push_back(static_cast<std::int16_t>(littleEndian(b, body + i, 2)));
            }
            haveData = true;
        }
        // Chunks start on even offsets, so an odd size is followed by a pad byte that the size
        // leaves out. Chunks of other kinds are skipped here too.
        at = body + size + (size % 2);
    }
    // Catches a remainder too short for a chunk header, and also a missing pad byte after the last
    // chunk, which puts `at` one past the end.
    if (at != b.size()) {
        return std::string("trailing bytes after the last chunk");
    }
    if (!haveFormat || !haveData) {
        return std::string("format or data chunk missing");
    }
    return wav;
}

Parsed<MidiSummary> readMidi(std::span<const unsigned char> b)
{
    if (b.size() < 14 || !tagAt(b, 0, "MThd") || bigEndian(b, 4, 4) != 6) {
        return std::string("no MThd header of six bytes");
    }
    MidiSummary midi;
    midi.format = static_cast<int>(bigEndian(b, 8, 2));
    midi.trackCount = static_cast<int>(bigEndian(b, 10, 2));
    midi.division = static_cast<int>(bigEndian(b, 12, 2));
    if (midi.format > 1 || (midi.format == 0 && midi.trackCount != 1) || midi.trackCount < 1) {
        return std::string("not format 0 with one track or format 1");
    }
    // A set top bit marks a division in time-code frames, which the tick arithmetic of
    // secondsUntil cannot use.
    if (midi.division <= 0 || (midi.division & 0x8000) != 0) {
        return std::string("division is not in ticks per quarter note");
    }
    // Shared by all tracks, so a program set in one track holds for the notes of later ones.
    // Channels start on program 0.
    std::array<int, 16> programs {};
    std::vector<std::pair<std::uint32_t, std::uint32_t>> tempos;
    std::size_t at = 14;
    for (int t = 0; t < midi.trackCount; ++t) {
        if (at + 8 > b.size() || !tagAt(b, at, "MTrk")) {
            return "track " + std::to_string(t) + " missing";
        }
        const std::size_t end = at + 8 + bigEndian(b, at + 4, 4);
        if (end > b.size()) {
            return "track " + std::to_string(t) + " runs past the end of the file";
        }
        TrackReader reader(b, midi, programs);
        TrackResult result;
        if (auto fault = reader.read(at + 8, end, result)) {
            return "track " + std::to_string(t) + ": " + *fault;
        }
        if (auto fault = reader.checkReleased()) {
            return "track " + std::to_string(t) + ": " + *fault;
        }
        // The piece lasts as long as its longest track.
        midi.endTick = std::max(midi.endTick, result.endTick);
        tempos.insert(tempos.end(), result.tempos.begin(), result.tempos.end());
        at = end;
    }
    if (at != b.size()) {
        return std::string("trailing bytes after the last track");
    }
    // Turns microseconds per quarter into quarters a minute: 500000 gives 120. With several tempos
    // at tick 0 the last in file order wins, as it does in secondsUntil; with none, `firstTempo`
    // keeps its initial value although the timing assumes 120.
    for (const auto& [tick, micros] : tempos) {
        if (tick == 0) {
            midi.firstTempo = 60e6 / micros;
        }
    }
    midi.seconds = secondsUntil(midi.endTick, midi.division, tempos);
    return midi;
}

} // namespace corvandel::assets::testing
