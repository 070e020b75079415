// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a tune is made of: meter, tempo, harmony, and the instruments and patterns of its parts.

#include "Harmony.h"

namespace corvandel::assets::audio {

enum class Meter
{
    FourFour,
    ThreeFour,
    SixEight,
};

// How the chord instrument plays each bar.
enum class CompStyle
{
    Sustain, // held chords
    Pulse, // a chord on every beat
    Arpeggio, // broken chords in eighths
    SynthArp, // broken chords in sixteenths
    Fingerpick, // bass note and picked upper strings
    Strum, // guitar strums, down and up
    Stride, // low root, then chords on the off beats
    JazzComp, // syncopated rootless stabs
    Skank, // short chords on the off beats
    WaltzChords, // chords on beats two and three
    JigChords, // low note and chord on each half of a 6/8 bar
    FunkStabs, // short syncopated sixteenth stabs
};

enum class BassStyle
{
    None,
    Roots,
    RootFifth,
    Eighths,
    Walking,
    Funk,
    Boogie,
    Reggae,
    Jig,
    Octaves,
    Bossa,
};

enum class DrumKit
{
    None,
    Rock,
    Pop,
    Funk,
    Disco,
    Swing,
    Brush,
    Shuffle,
    Reggae,
    Waltz,
    Jig,
    March,
    Bossa,
    Shaker,
};

// A General MIDI program (0-based) and the keys it plays in this part.
struct Voice
{
    int program;
    int low;
    int high;
};

inline constexpr int kNoProgram = -1;

struct TuneStyle
{
    Meter meter;
    bool swing; // eighths played long-short
    int tempoLow; // quarter notes per minute
    int tempoHigh;
    HarmonyKind harmony;
    Voice lead;
    double leadDensity; // 0 sparse .. 1 busy
    CompStyle comp;
    Voice chords;
    BassStyle bass;
    int bassProgram;
    int padProgram; // kNoProgram for none
    DrumKit drums;
    bool idle; // softer, for the time between games
};

} // namespace corvandel::assets::audio
