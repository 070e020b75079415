// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds Standard MIDI Files (format 1): tracks of timed events, encoded with delta times and an
// End-of-Track at a common last tick.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace corvandel::assets::audio {

inline constexpr int kTicksPerQuarter = 480;
inline constexpr int kDrumChannel = 9;

class MidiTrack
{
public:
    explicit MidiTrack(std::string name);

    std::uint32_t lastTick() const;
    // The MTrk chunk, its events in time order, ending at endTick (never before the last event).
    std::vector<unsigned char> encode(std::uint32_t endTick) const;

    // A note-on at `tick` and its note-off `length` ticks later; keys and velocities are clamped
    // into the MIDI range.
    void note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity);
    void programChange(std::uint32_t tick, int channel, int program);
    void controlChange(std::uint32_t tick, int channel, int controller, int value);
    void tempo(std::uint32_t tick, double quartersPerMinute);
    void timeSignature(std::uint32_t tick, int numerator, int denominator);
    void keySignature(std::uint32_t tick, int sharps, bool minor);

private:
    // Order of events that share a tick: settings first, then note-offs, then note-ons, so that
    // a note repeated at the boundary is released before it sounds again.
    enum class Rank
    {
        Meta,
        NoteOff,
        Channel,
        NoteOn,
    };

    struct Event
    {
        std::uint32_t tick;
        Rank rank;
        std::vector<unsigned char> bytes;
    };

    void addMeta(std::uint32_t tick, unsigned char type, std::vector<unsigned char> data);

    std::vector<Event> m_events;
};

[[nodiscard]] std::vector<unsigned char> encodeMidiFile(std::span<const MidiTrack> tracks);

} // namespace corvandel::assets::audio
