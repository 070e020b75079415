// SPDX-License-Identifier: GPL-3.0-or-later
#include "Harmony.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace corvandel::assets::audio {
namespace {

using Q = Quality;
using Four = std::array<Chord, 4>;

// Four-bar progressions, played twice to fill an eight-bar section.
constexpr std::array kPopVerses = {
    Four {{{0, Q::Major}, {7, Q::Major}, {9, Q::Minor}, {5, Q::Major}}},
    Four {{{0, Q::Major}, {9, Q::Minor}, {5, Q::Major}, {7, Q::Major}}},
    Four {{{0, Q::Major}, {5, Q::Major}, {9, Q::Minor}, {7, Q::Major}}},
    Four {{{0, Q::Major}, {2, Q::Minor}, {5, Q::Major}, {7, Q::Major}}},
};
// No four-bar bridge row in these tables starts on root 0, while most verse rows do, which sets
// the bridge apart from the verse. In the last row here the Sus4 on 7 holds the tonic (7 + 5 = 12,
// pitch class 0) where a major chord would have its third.
constexpr std::array kPopBridges = {
    Four {{{5, Q::Major}, {7, Q::Major}, {4, Q::Minor}, {9, Q::Minor}}},
    Four {{{9, Q::Minor}, {5, Q::Major}, {0, Q::Major}, {7, Q::Major}}},
    Four {{{2, Q::Minor}, {7, Q::Major}, {5, Q::Major}, {7, Q::Sus4}}},
};
// Roots count from the minor tonic itself, not from its relative major: with A as tonic the first
// row is Am, F, C, G. The major chord on 7 contains 11 (7 + 4), which kMinorScale lacks;
// chordScale bends the scale to fit it.
constexpr std::array kMinorVerses = {
    Four {{{0, Q::Minor}, {8, Q::Major}, {3, Q::Major}, {10, Q::Major}}},
    Four {{{0, Q::Minor}, {5, Q::Minor}, {10, Q::Major}, {3, Q::Major}}},
    Four {{{0, Q::Minor}, {10, Q::Major}, {8, Q::Major}, {7, Q::Major}}},
};
constexpr std::array kMinorBridges = {
    Four {{{8, Q::Major}, {10, Q::Major}, {0, Q::Minor}, {7, Q::Major}}},
    Four {{{5, Q::Minor}, {0, Q::Minor}, {8, Q::Major}, {7, Q::Dominant7}}},
};
constexpr std::array kJazzVerses = {
    Four {{{0, Q::Major7}, {9, Q::Minor7}, {2, Q::Minor7}, {7, Q::Dominant7}}},
    Four {{{2, Q::Minor7}, {7, Q::Dominant7}, {0, Q::Major7}, {0, Q::Major6}}},
    Four {{{0, Q::Major7}, {9, Q::Dominant7}, {2, Q::Minor7}, {7, Q::Dominant7}}},
    Four {{{4, Q::Minor7}, {9, Q::Dominant7}, {2, Q::Minor7}, {7, Q::Dominant7}}},
};
constexpr std::array kJazzBridges = {
    Four {{{5, Q::Major7}, {5, Q::Minor7}, {4, Q::Minor7}, {9, Q::Dominant7}}},
    Four {{{2, Q::Dominant7}, {2, Q::Dominant7}, {7, Q::Dominant7}, {7, Q::Dominant7}}},
    Four {{{11, Q::HalfDiminished7}, {4, Q::Dominant7}, {9, Q::Minor7}, {2, Q::Dominant7}}},
};
constexpr std::array kFolkVerses = {
    Four {{{0, Q::Major}, {5, Q::Major}, {0, Q::Major}, {7, Q::Major}}},
    Four {{{0, Q::Major}, {0, Q::Major}, {5, Q::Major}, {7, Q::Major}}},
    Four {{{0, Q::Major}, {7, Q::Major}, {5, Q::Major}, {0, Q::Major}}},
};
constexpr std::array kFolkBridges = {
    Four {{{5, Q::Major}, {0, Q::Major}, {5, Q::Major}, {7, Q::Major}}},
    Four {{{9, Q::Minor}, {5, Q::Major}, {0, Q::Major}, {7, Q::Major}}},
    Four {{{7, Q::Major}, {5, Q::Major}, {7, Q::Major}, {7, Q::Major}}},
};
constexpr std::array kModalVerses = {
    Four {{{0, Q::Minor7}, {10, Q::Major}, {0, Q::Minor7}, {10, Q::Major}}},
    Four {{{0, Q::Minor}, {5, Q::Major}, {0, Q::Minor}, {3, Q::Major}}},
};
constexpr std::array kModalBridges = {
    Four {{{3, Q::Major}, {5, Q::Major}, {10, Q::Major}, {0, Q::Minor}}},
    Four {{{8, Q::Major}, {10, Q::Major}, {5, Q::Major}, {7, Q::Minor}}},
};
constexpr std::array kFunkVerses = {
    Four {{{0, Q::Minor7}, {0, Q::Minor7}, {5, Q::Dominant7}, {0, Q::Minor7}}},
    Four {{{0, Q::Minor7}, {5, Q::Dominant7}, {0, Q::Minor7}, {5, Q::Dominant7}}},
};
constexpr std::array kFunkBridges = {
    Four {{{3, Q::Major7}, {5, Q::Dominant7}, {7, Q::Minor7}, {5, Q::Dominant7}}},
    Four {{{10, Q::Dominant7}, {10, Q::Dominant7}, {5, Q::Dominant7}, {7, Q::Minor7}}},
};
constexpr std::array kClassicalVerses = {
    Four {{{0, Q::Major}, {5, Q::Major}, {7, Q::Major}, {0, Q::Major}}},
    Four {{{0, Q::Major}, {9, Q::Minor}, {2, Q::Minor}, {7, Q::Dominant7}}},
};
constexpr std::array kClassicalBridges = {
    Four {{{7, Q::Major}, {2, Q::Minor}, {7, Q::Major}, {0, Q::Major}}},
    Four {{{9, Q::Minor}, {4, Q::Minor}, {5, Q::Major}, {7, Q::Dominant7}}},
};

// The twelve-bar blues, with a quick change to IV in bar 2 on the bridge chorus.
constexpr std::array<Chord, 12> kBlues = {{{0, Q::Dominant7},
    {0, Q::Dominant7},
    {0, Q::Dominant7},
    {0, Q::Dominant7},
    {5, Q::Dominant7},
    {5, Q::Dominant7},
    {0, Q::Dominant7},
    {0, Q::Dominant7},
    {7, Q::Dominant7},
    {5, Q::Dominant7},
    {0, Q::Dominant7},
    {7, Q::Dominant7}}};

// Semitones above the chord's root. The root has to stay first in each of these tables, because
// chordPitchClasses keeps the order and the melody's cadence takes the front entry as the root.
constexpr std::array<int, 3> kMajorTriad = {0, 4, 7};
constexpr std::array<int, 3> kMinorTriad = {0, 3, 7};
constexpr std::array<int, 3> kDiminishedTriad = {0, 3, 6};
constexpr std::array<int, 4> kDominant7 = {0, 4, 7, 10};
constexpr std::array<int, 4> kMajor7 = {0, 4, 7, 11};
constexpr std::array<int, 4> kMinor7 = {0, 3, 7, 10};
constexpr std::array<int, 4> kHalfDiminished7 = {0, 3, 6, 10};
constexpr std::array<int, 3> kSus4 = {0, 5, 7};
constexpr std::array<int, 4> kMajor6 = {0, 4, 7, 9};

// The returned span points into the constant tables above, which live as long as the program, so
// callers may keep it.
std::span<const int> intervalsOf(Quality quality)
{
    switch (quality) {
    case Quality::Major:
        return kMajorTriad;
    case Quality::Minor:
        return kMinorTriad;
    case Quality::Diminished:
        return kDiminishedTriad;
    case Quality::Dominant7:
        return kDominant7;
    case Quality::Major7:
        return kMajor7;
    case Quality::Minor7:
        return kMinor7;
    case Quality::HalfDiminished7:
        return kHalfDiminished7;
    case Quality::Sus4:
        return kSus4;
    case Quality::Major6:
        return kMajor6;
    }
    // Reached only by a value outside the enumerators. With no default label in the switch, a
    // compiler can warn when a new quality has no case.
    return kMajorTriad;
}

// Semitones above the tonic for the seven degrees. Dorian is the minor scale with 9 in place of 8,
// and Mixolydian the major scale with 10 in place of 11.
constexpr std::array<int, 7> kMajorScale = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinorScale = {0, 2, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> kDorianScale = {0, 2, 3, 5, 7, 9, 10};
constexpr std::array<int, 7> kMixolydianScale = {0, 2, 4, 5, 7, 9, 10};

std::span<const int> scaleOf(Mode mode)
{
    switch (mode) {
    case Mode::Major:
        return kMajorScale;
    case Mode::Minor:
        return kMinorScale;
    case Mode::Dorian:
        return kDorianScale;
    case Mode::Mixolydian:
        return kMixolydianScale;
    }
    return kMajorScale;
}

// Picks one row with a single call to the generator and repeats it, so bars 5 to 8 have the same
// chords as bars 1 to 4. A table must have at least one row.
template <std::size_t N> std::vector<Chord> twice(const std::array<Four, N>& table, Rng& rng)
{
    const Four& four = table[static_cast<std::size_t>(rng.range(0, static_cast<int>(N) - 1))];
    std::vector<Chord> bars(four.begin(), four.end());
    bars.insert(bars.end(), four.begin(), four.end());
    return bars;
}

int pitchClass(int value)
{
    // The remainder of a negative number is zero or negative in C++, so one % is not enough: for
    // -2 it gives -2, then -2 + 12 = 10, and the outer % leaves 10. For 14 the steps give 2, 14
    // and 2.
    return ((value % 12) + 12) % 12;
}

} // namespace

// The mode has to suit the chords of the progressions. Blues takes Mixolydian because its tonic
// chord has a 10, and the vamps take Dorian because their major or dominant chord on 5 contains 9
// (5 + 4).
Mode modeOf(HarmonyKind kind)
{
    switch (kind) {
    case HarmonyKind::MinorPop:
        return Mode::Minor;
    case HarmonyKind::Blues:
        return Mode::Mixolydian;
    case HarmonyKind::Modal:
    case HarmonyKind::FunkVamp:
        return Mode::Dorian;
    case HarmonyKind::Pop:
    case HarmonyKind::Jazz:
    case HarmonyKind::Folk:
    case HarmonyKind::Classical:
        return Mode::Major;
    }
    return Mode::Major;
}

// Must match the number of chords drawSectionChords returns: the twelve entries of kBlues, or a
// four-bar row played twice.
int sectionBars(HarmonyKind kind)
{
    return kind == HarmonyKind::Blues ? 12 : 8;
}

// Exactly one table is drawn from per call, so the state of rng after it depends on the calls made
// before. Adding or removing a row changes which progression a given seed picks.
std::vector<Chord> drawSectionChords(HarmonyKind kind, bool bridge, Rng& rng)
{
    switch (kind) {
    case HarmonyKind::Pop:
        return bridge ? twice(kPopBridges, rng) : twice(kPopVerses, rng);
    case HarmonyKind::MinorPop:
        return bridge ? twice(kMinorBridges, rng) : twice(kMinorVerses, rng);
    case HarmonyKind::Jazz:
        return bridge ? twice(kJazzBridges, rng) : twice(kJazzVerses, rng);
    case HarmonyKind::Folk:
        return bridge ? twice(kFolkBridges, rng) : twice(kFolkVerses, rng);
    case HarmonyKind::Modal:
        return bridge ? twice(kModalBridges, rng) : twice(kModalVerses, rng);
    case HarmonyKind::FunkVamp:
        return bridge ? twice(kFunkBridges, rng) : twice(kFunkVerses, rng);
    case HarmonyKind::Classical:
        return bridge ? twice(kClassicalBridges, rng) : twice(kClassicalVerses, rng);
    // The blues uses no random draw: each chorus has the same chords, apart from the second bar of
    // a bridge, which is index 1.
    case HarmonyKind::Blues: {
        std::vector<Chord> bars(kBlues.begin(), kBlues.end());
        if (bridge) {
            bars[1] = {5, Q::Dominant7};
        }
        return bars;
    }
    }
    return twice(kPopVerses, rng);
}

// The chord's third agrees with modeOf: 3 for the Minor and Dorian kinds, 4 for the Major and
// Mixolydian ones. Changing a kind's mode means checking its chord here too.
Chord finalChord(HarmonyKind kind)
{
    switch (kind) {
    case HarmonyKind::MinorPop:
    case HarmonyKind::Modal:
        return {0, Q::Minor};
    case HarmonyKind::FunkVamp:
        return {0, Q::Minor7};
    case HarmonyKind::Blues:
        return {0, Q::Dominant7};
    case HarmonyKind::Jazz:
        return {0, Q::Major6};
    case HarmonyKind::Pop:
    case HarmonyKind::Folk:
    case HarmonyKind::Classical:
        return {0, Q::Major};
    }
    return {0, Q::Major};
}

// Wraps each note into 0..11 but does not sort, so the root stays in front. A Dominant7 on root 7
// with tonic 9 gives 16, 20, 23 and 26, which become 4, 8, 11 and 2.
std::vector<int> chordPitchClasses(const Chord& chord, int tonicPc)
{
    std::vector<int> pcs;
    for (const int interval : intervalsOf(chord.quality)) {
        pcs.push_back(pitchClass(tonicPc + chord.root + interval));
    }
    return pcs;
}

// Example: C major over its own tonic chord has the tones 0, 4 and 7. Degree 5 moves to 4 and
// degree 11 to 0, while 2 and 9 are two semitones from the nearest tone and stay, so the result is
// 0, 2, 4, 7, 9.
std::vector<int> chordScale(const Chord& chord, int tonicPc, Mode mode)
{
    const std::vector<int> tones = chordPitchClasses(chord, tonicPc);
    std::vector<int> scale;
    for (const int degree : scaleOf(mode)) {
        int pc = pitchClass(tonicPc + degree);
        // A degree that is already a chord tone stays put, even in a major seventh chord, where
        // root and seventh lie a semitone apart.
        const bool isTone = std::find(tones.begin(), tones.end(), pc) != tones.end();
        for (const int tone : tones) {
            if (isTone) {
                break;
            }
            // Both directions are tested modulo 12, so 11 and 0 count as neighbours.
            if (pitchClass(tone - pc) == 1 || pitchClass(pc - tone) == 1) {
                pc = tone;
                break;
            }
        }
        scale.push_back(pc);
    }
    // Moving notes can break the ascending order and make duplicates, and unique removes only
    // adjacent ones, so the sort has to come first.
    std::sort(scale.begin(), scale.end());
    scale.erase(std::unique(scale.begin(), scale.end()), scale.end());
    return scale;
}

// The result lies between low and low + 11. For pc 0 and low 55, pitchClass(-55) is 5, giving 60.
int keyAtOrAbove(int pc, int low)
{
    return low + pitchClass(pc - low);
}

// pcs must not be empty, since its front entry supplies the first candidate. That candidate is
// sure to lie within the range only when low to high covers at least twelve keys. Example: key 66
// with 0, 4, 7 in 55..79 starts at 60, improves to 64, then to 67, and returns 67.
int nearestKeyIn(int key, std::span<const int> pcs, int low, int high)
{
    int best = keyAtOrAbove(pcs.front(), low);
    for (int candidate = low; candidate <= high; ++candidate) {
        if (std::find(pcs.begin(), pcs.end(), pitchClass(candidate)) == pcs.end()) {
            continue;
        }
        if (std::abs(candidate - key) < std::abs(best - key)) {
            best = candidate;
        }
    }
    return best;
}

int keySignatureSharps(int tonicPc, Mode mode)
{
    // The relative major of each mode, then its place on the circle of fifths (C 0, G 1, F -1).
    constexpr std::array<int, 12> kSharpsOfMajor = {0, -5, 2, -3, 4, -1, 6, 1, -4, 3, -2, 5};
    // The shifts below may leave 0..11; pitchClass wraps the sum before the lookup. A minor (9 +
    // 3), D Dorian (2 - 2) and G Mixolydian (7 + 5) all reach index 0 and so have no sharps or
    // flats.
    int majorPc = tonicPc;
    switch (mode) {
    case Mode::Major:
        break;
    case Mode::Minor:
        majorPc = tonicPc + 3;
        break;
    case Mode::Dorian:
        majorPc = tonicPc - 2;
        break;
    case Mode::Mixolydian:
        majorPc = tonicPc + 5;
        break;
    }
    return kSharpsOfMajor[static_cast<std::size_t>(pitchClass(majorPc))];
}

} // namespace corvandel::assets::audio
