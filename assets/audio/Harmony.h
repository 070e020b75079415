// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keys, modes, chords and the chord progressions the tunes are built on.

#include "Rng.h"

#include <span>
#include <vector>

namespace corvandel::assets::audio {

enum class Mode
{
    Major,
    Minor,
    Dorian,
    Mixolydian,
};

enum class Quality
{
    Major,
    Minor,
    Diminished,
    Dominant7,
    Major7,
    Minor7,
    HalfDiminished7,
    Sus4,
    Major6,
};

// A chord as its root in semitones above the tonic, and its quality.
struct Chord
{
    int root;
    Quality quality;

    bool operator==(const Chord&) const = default;
};

// Families of progressions, each with the mode its melodies move in.
enum class HarmonyKind
{
    Pop,
    MinorPop,
    Jazz,
    Blues,
    Folk,
    Modal,
    FunkVamp,
    Classical,
};

Mode modeOf(HarmonyKind kind);
// Bars in one section of this harmony: 12 for the blues, 8 otherwise.
int sectionBars(HarmonyKind kind);

// One chord per bar for a section; a bridge draws from the contrasting progressions.
std::vector<Chord> drawSectionChords(HarmonyKind kind, bool bridge, Rng& rng);

// The chord on the tonic that ends a tune.
Chord finalChord(HarmonyKind kind);

// Pitch classes (0..11, C = 0) of the chord, root first.
std::vector<int> chordPitchClasses(const Chord& chord, int tonicPc);
// The mode's scale with each note a semitone from a chord tone moved onto it: the notes a
// melody may pass through over this chord without clashing. Ascending pitch classes.
std::vector<int> chordScale(const Chord& chord, int tonicPc, Mode mode);
// The lowest key at or above `low` whose pitch class is `pc`.
int keyAtOrAbove(int pc, int low);
// The key in [low, high] nearest to `key` whose pitch class is one of `pcs` (lower one on a tie).
int nearestKeyIn(int key, std::span<const int> pcs, int low, int high);
// Sharps (positive) or flats (negative) of the key signature of this tonic and mode.
int keySignatureSharps(int tonicPc, Mode mode);

} // namespace corvandel::assets::audio
