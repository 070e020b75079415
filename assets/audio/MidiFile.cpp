// SPDX-License-Identifier: GPL-3.0-or-later
#include "MidiFile.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace corvandel::assets::audio {
namespace {

// Collects timed events per track and turns them into the bytes of a MIDI file. The note,
// controller and meta calls only append to m_events and may come in any order, since encode sorts
// by tick and rank before it writes anything. encodeMidiFile needs two passes over the tracks: the
// first finds the latest tick, the second hands it to each encode call so that the tracks end
// together.
unsigned char byte7(int value)
{
    return static_cast<unsigned char>(std::clamp(value, 0, 127));
}

// The channel wraps into the low four bits rather than being clamped, so it can never disturb the
// message kind in the high bits.
unsigned char status(int kind, int channel)
{
    return static_cast<unsigned char>(kind | (channel & 0x0F));
}

// Splits the value into groups of seven bits, lowest first, then writes them highest first with
// the top bit set on all but the last byte. 480 gives groups 0x60 and 3, written as 0x83 0x60.
// Zero still yields one byte, because the loop body runs before its test.
void putVariableLength(std::vector<unsigned char>& out, std::uint32_t value)
{
    unsigned char groups[5];
    int count = 0;
    do {
        groups[count++] = static_cast<unsigned char>(value & 0x7FU);
        value >>= 7;
    } while (value != 0);
    while (count > 1) {
        out.push_back(static_cast<unsigned char>(groups[--count] | 0x80U));
    }
    out.push_back(groups[0]);
}

void putBigEndian(std::vector<unsigned char>& out, std::uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i) {
        out.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFFU));
    }
}

} // namespace

MidiTrack::MidiTrack(std::string name)
{
    addMeta(0, 0x03, std::vector<unsigned char>(name.begin(), name.end()));
}

std::uint32_t MidiTrack::lastTick() const
{
    std::uint32_t last = 0;
    for (const Event& e : m_events) {
        last = std::max(last, e.tick);
    }
    return last;
}

std::vector<unsigned char> MidiTrack::encode(std::uint32_t endTick) const
{
    std::vector<const Event*> ordered;
    ordered.reserve(m_events.size());
    for (const Event& e : m_events) {
        ordered.push_back(&e);
    }
    // Stability matters: events with equal tick and rank keep the order of the calls that added
    // them, such as two controller changes followed by a program change.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Event* a, const Event* b) {
        return a->tick != b->tick ? a->tick < b->tick : a->rank < b->rank;
    });

    // A key struck again while it still sounds is released first; its own later release is then
    // dropped, so every note-on has exactly one note-off.
    std::map<std::pair<int, int>, bool> sounding;
    // With key 60 struck at 0 and 240, both 480 long, a release is inserted at 240, the one due at
    // 480 is dropped, and the one at 720 ends the second strike.
    std::map<std::pair<int, int>, int> releasesToDrop;
    std::vector<unsigned char> body;
    std::uint32_t now = 0;
    // Ticks must not decrease here, as the unsigned subtraction would wrap; the sort ensures that.
    // A dropped event never reaches this point, so its waiting time passes into the next delta.
    auto put = [&](std::uint32_t tick, const std::vector<unsigned char>& bytes) {
        putVariableLength(body, tick - now);
        now = tick;
        body.insert(body.end(), bytes.begin(), bytes.end());
    };
    for (const Event* e : ordered) {
        if (e->rank == Rank::NoteOn || e->rank == Rank::NoteOff) {
            const auto key = std::make_pair(e->bytes[0] & 0x0F, static_cast<int>(e->bytes[1]));
            if (e->rank == Rank::NoteOn && sounding[key]) {
                put(e->tick, {static_cast<unsigned char>(0x80 | key.first), e->bytes[1], 64});
                ++releasesToDrop[key];
            } else if (e->rank == Rank::NoteOff && releasesToDrop[key] > 0) {
                --releasesToDrop[key];
                continue;
            }
            sounding[key] = e->rank == Rank::NoteOn;
        }
        put(e->tick, e->bytes);
    }
    putVariableLength(body, std::max(endTick, now) - now);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});

    std::vector<unsigned char> chunk = {'M', 'T', 'r', 'k'};
    // The chunk states its length before its content, so the body, End-of-Track included, has to
    // be complete first.
    putBigEndian(chunk, static_cast<std::uint32_t>(body.size()), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

// A note-on with velocity 0 means a release in MIDI, hence the minimum of 1. The length is at
// least one tick because note-offs sort before note-ons on the same tick, which would leave a
// zero-length note sounding.
void MidiTrack::note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity)
{
    const unsigned char k = byte7(key);
    m_events.push_back(
        {tick, Rank::NoteOn, {status(0x90, channel), k, byte7(std::max(1, velocity))}});
    m_events.push_back(
        {tick + std::max<std::uint32_t>(1, length), Rank::NoteOff, {status(0x80, channel), k, 64}});
}

void MidiTrack::programChange(std::uint32_t tick, int channel, int program)
{
    m_events.push_back({tick, Rank::Channel, {status(0xC0, channel), byte7(program)}});
}

void MidiTrack::controlChange(std::uint32_t tick, int channel, int controller, int value)
{
    m_events.push_back(
        {tick, Rank::Channel, {status(0xB0, channel), byte7(controller), byte7(value)}});
}

// Stores microseconds per quarter in three bytes: 120 quarters a minute give 500,000, or 07 A1 20.
// Tempos below about 3.58 would not fit.
void MidiTrack::tempo(std::uint32_t tick, double quartersPerMinute)
{
    const auto microseconds =
        static_cast<std::uint32_t>(std::lround(60'000'000.0 / quartersPerMinute));
    std::vector<unsigned char> data;
    putBigEndian(data, microseconds, 3);
    addMeta(tick, 0x51, data);
}

void MidiTrack::timeSignature(std::uint32_t tick, int numerator, int denominator)
{
    // The denominator is stored as a power of two, so 6/8 is written as 6 and 3.
    int power = 0;
    while ((1 << power) < denominator) {
        ++power;
    }
    // Metronome click every quarter (24 clocks), 8 thirty-seconds per quarter.
    addMeta(tick,
        0x58,
        {static_cast<unsigned char>(numerator), static_cast<unsigned char>(power), 24, 8});
}

void MidiTrack::keySignature(std::uint32_t tick, int sharps, bool minor)
{
    const auto mode = static_cast<unsigned char>(minor ? 1 : 0);
    // Flats are negative counts kept in two's complement, so three flats become 0xFD.
    addMeta(tick, 0x59, {static_cast<unsigned char>(static_cast<signed char>(sharps)), mode});
}

void MidiTrack::addMeta(std::uint32_t tick, unsigned char type, std::vector<unsigned char> data)
{
    std::vector<unsigned char> bytes = {0xFF, type};
    putVariableLength(bytes, static_cast<std::uint32_t>(data.size()));
    bytes.insert(bytes.end(), data.begin(), data.end());
    m_events.push_back({tick, Rank::Meta, std::move(bytes)});
}

std::vector<unsigned char> encodeMidiFile(std::span<const MidiTrack> tracks)
{
    std::uint32_t endTick = 0;
    for (const MidiTrack& t : tracks) {
        endTick = std::max(endTick, t.lastTick());
    }
    std::vector<unsigned char> out = {'M', 'T', 'h', 'd'};
    putBigEndian(out, 6, 4);
    putBigEndian(out, 1, 2);
    putBigEndian(out, static_cast<std::uint32_t>(tracks.size()), 2);
    putBigEndian(out, kTicksPerQuarter, 2);
    for (const MidiTrack& t : tracks) {
        const std::vector<unsigned char> chunk = t.encode(endTick);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

} // namespace corvandel::assets::audio
