// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shape of one tune before any note is written: key, tempo, meter, the sections and the chord
// of every bar. Every part reads the same plan, so they agree on where they are.

#include "Harmony.h"
#include "MidiFile.h"
#include "TuneCatalogue.h"

#include <cstdint>
#include <vector>

namespace corvandel::assets::audio {

struct MeterShape
{
    int numerator;
    int denominator;
    int barTicks;
    int beatTicks; // the felt beat: a quarter, or a dotted quarter in 6/8
    int beats;
};

// A stretch of bars that plays one section letter of the form ('A', 'B').
struct Section
{
    char letter;
    int firstBar;
    int bars;
    int occurrence; // 0 for the first time this letter is heard
};

struct TunePlan
{
    TuneStyle style;
    MeterShape meter;
    int tonicPc; // 0 = C
    Mode mode;
    double quartersPerMinute;
    int introBars;
    std::vector<Section> sections;
    int cadenceBars; // after the last section, before the final bar
    std::vector<Chord> barChords; // one per bar, the final bar included

    int totalBars() const { return static_cast<int>(barChords.size()); }
    int finalBar() const { return totalBars() - 1; }
    std::uint32_t barTick(int bar) const
    {
        return static_cast<std::uint32_t>(bar * meter.barTicks);
    }
    std::uint32_t endTick() const { return barTick(totalBars()); }
    // The section a bar belongs to; none in the introduction and the ending.
    const Section* sectionAt(int bar) const;
    const Chord& chordAt(int bar) const { return barChords[static_cast<std::size_t>(bar)]; }
    // The bar where the closing slow-down starts.
    int ritardandoBar() const { return totalBars() - 1 - cadenceBars; }
    // The tempo at a given beat of the ending, falling to three quarters of the tempo.
    double tempoAt(std::uint32_t tick) const;
    // Playing time in seconds, the slow-down included.
    double seconds() const;
    // Where a straight tick falls when eighths swing (long-short, 2:1); unchanged otherwise.
    std::uint32_t swung(std::uint32_t tick) const;
    // Loudness factor of the style: idle tunes play softer.
    double dynamics() const { return style.idle ? 0.82 : 1.0; }
};

// Adds a note whose start and end follow the swing of the tune.
void playNote(MidiTrack& track,
    const TunePlan& plan,
    int channel,
    std::uint32_t start,
    std::uint32_t length,
    int key,
    double velocity);

// Draws key, tempo, form and chords from the tune's seed, aiming at about two minutes.
TunePlan planTune(const TuneEntry& tune);

} // namespace corvandel::assets::audio
