// SPDX-License-Identifier: GPL-3.0-or-later
#include "BassLine.h"

#include <array>
#include <cstdlib>
#include <map>
#include <string_view>

namespace corvandel::assets::audio {
namespace {

// Writes a bass part to a MIDI track bar by bar, following the plan's chords, meter and bass
// style. writeBass makes a BassWriter for one call; its write method sends each bar before the
// final one to writeBar, which finds the chord's root and picks a pattern, and then holds one root
// through the final bar. Patterns reach the track through note, which varies the velocity. That
// variation and the pattern choices draw from one seeded generator, so adding, dropping or
// reordering notes changes everything drawn afterwards.
constexpr int kLowest = 33; // the A an octave and a half below middle C

// Sixteenth-note funk figures: R root, O octave, F fifth, 7 flat seventh, g ghosted root.
constexpr std::array<std::string_view, 3> kFunkFigures = {
    "R..O..R.g.R7.O..",
    "R.gR..O.R..F.7O.",
    "R..R.O..R.gR.7.O",
};

// A figure note: start and length in ticks of a 4/4 bar, and semitones above the root.
struct FigureNote
{
    std::uint32_t at;
    std::uint32_t length;
    int interval;
};

// On the 240-tick eighth these start on eighths 0, 3, 4, 6 and 7, and the last note ends at 1880,
// inside a 1920-tick bar.
constexpr std::array<FigureNote, 5> kReggaeBass = {
    {{0, 600, 0}, {720, 200, 7}, {960, 400, 0}, {1440, 200, 12}, {1680, 200, 7}}};
constexpr std::array<FigureNote, 4> kBossaBass = {
    {{0, 600, 0}, {720, 200, 7}, {960, 600, 7}, {1680, 200, 0}}};
// Semitones above the root, one per eighth. The third is major (4) whatever the chord's own third
// is.
constexpr std::array<int, 8> kBoogie = {0, 4, 7, 9, 10, 9, 7, 4};

class BassWriter
{
public:
    // The base velocity is 88 scaled by the dynamics; the accents later added to or taken from it
    // are fixed amounts and do not scale.
    BassWriter(const TunePlan& plan, MidiTrack& track, int channel, std::uint64_t seed)
        : m_plan(plan)
        , m_track(track)
        , m_channel(channel)
        , m_rng(seed)
        , m_bt(static_cast<std::uint32_t>(plan.meter.beatTicks))
        , m_level(88.0 * plan.dynamics())
    { }

    void write()
    {
        for (int bar = 0; bar < m_plan.finalBar(); ++bar) {
            writeBar(bar);
        }
        const int last = m_plan.finalBar();
        // The final bar bypasses the style patterns, so the line closes on a single root that
        // stops 20 ticks before the bar ends.
        note(m_plan.barTick(last),
            static_cast<std::uint32_t>(m_plan.meter.barTicks) - 20,
            rootOf(last),
            m_level);
    }

private:
    // The first pitch class of the chord counts as its root.
    int rootOf(int bar) const
    {
        return keyAtOrAbove(
            chordPitchClasses(m_plan.chordAt(bar), m_plan.tonicPc).front(), kLowest);
    }

    void note(std::uint32_t at, std::uint32_t length, int key, double velocity)
    {
        playNote(m_track, m_plan, m_channel, at, length, key, velocity + m_rng.range(-4, 4));
    }

    // Only the note on tick 0 gets the full level. Offsets are absolute ticks and do not stretch
    // with the meter.
    void figure(std::uint32_t t0, int root, std::span<const FigureNote> notes)
    {
        for (const FigureNote& n : notes) {
            note(t0 + n.at, n.length, root + n.interval, m_level - (n.at == 0 ? 0 : 8));
        }
    }

    void writeBar(int bar)
    {
        const std::uint32_t t0 = m_plan.barTick(bar);
        const int root = rootOf(bar);
        const int fifth = root + 7;
        const bool four = m_plan.meter.beats == 4;
        const bool compound = m_plan.style.meter == Meter::SixEight;
        const auto barTicks = static_cast<std::uint32_t>(m_plan.meter.barTicks);
        switch (m_plan.style.bass) {
        case BassStyle::None:
            break;
        case BassStyle::Roots:
            if (four) {
                note(t0, 2 * m_bt - 30, root, m_level);
                // The second half of the bar repeats the root about seven times in ten and
                // otherwise takes the fifth.
                note(t0 + 2 * m_bt, 2 * m_bt - 30, m_rng.chance(0.7) ? root : fifth, m_level - 8);
            } else {
                // Without four beats there is one note a bar, so the alternation runs across bars:
                // even bars take the root, odd bars the fifth.
                note(t0, m_bt * 9 / 10, bar % 2 == 0 ? root : fifth, m_level);
            }
            break;
        case BassStyle::RootFifth:
            if (four) {
                note(t0, m_bt * 9 / 10, root, m_level);
                // A fifth above key 50 drops an octave to stay low: root 44 gives 51, which is
                // played as 39.
                note(t0 + 2 * m_bt, m_bt * 9 / 10, fifth > 50 ? fifth - 12 : fifth, m_level - 6);
            } else {
                note(t0, m_bt * 9 / 10, bar % 2 == 0 ? root : fifth, m_level);
            }
            break;
        case BassStyle::Eighths:
            for (std::uint32_t at = 0; at < barTicks; at += 240) {
                note(t0 + at, 200, root, m_level - (at % m_bt == 0 ? 0 : 12));
            }
            break;
        case BassStyle::Walking:
            if (four) {
                // The walking line is built as exactly four quarters, so other meters get one held
                // root instead.
                walk(bar, t0, root);
            } else {
                note(t0, barTicks - 30, root, m_level);
            }
            break;
        case BassStyle::Funk:
            funk(bar, t0, root);
            break;
        case BassStyle::Boogie:
            // The bar length also ends the loop, so a 1440-tick bar plays only the first six
            // notes.
            for (std::size_t i = 0; i < kBoogie.size() && i * 240 < barTicks; ++i) {
                note(t0 + static_cast<std::uint32_t>(i) * 240,
                    220,
                    root + kBoogie[i],
                    m_level - (i % 2 == 0 ? 0 : 10));
            }
            break;
        case BassStyle::Reggae:
            figure(t0, root, kReggaeBass);
            break;
        case BassStyle::Bossa:
            figure(t0, root, kBossaBass);
            break;
        case BassStyle::Jig:
            // In 6/8 the two notes start 720 ticks apart, three eighths each; in other meters they
            // fall on the first and third beats.
            note(t0, compound ? 680 : m_bt - 20, root, m_level);
            note(t0 + (compound ? 720 : 2 * m_bt),
                compound ? 680 : m_bt - 20,
                fifth > 50 ? fifth - 12 : fifth,
                m_level - 8);
            break;
        case BassStyle::Octaves:
            for (std::uint32_t at = 0; at < barTicks; at += 240) {
                note(t0 + at,
                    200,
                    (at / 240) % 2 == 0 ? root : root + 12,
                    m_level - (at % m_bt == 0 ? 0 : 6));
            }
            break;
        }
    }

    // Four quarters: the root, two notes of the chord's scale heading for the next root, and a
    // note a semitone from it.
    void walk(int bar, std::uint32_t t0, int root)
    {
        // The last bar has no successor, so it heads for its own root.
        const int nextBar = bar + 1 < m_plan.totalBars() ? bar + 1 : bar;
        const int nextRoot = rootOf(nextBar);
        const int approach = nextRoot + (m_rng.chance(0.5) ? 1 : -1);
        const std::vector<int> scale = chordScale(m_plan.chordAt(bar), m_plan.tonicPc, m_plan.mode);
        // A rising line aims 3 semitones above the root. A falling one first leaps to about 8
        // above, leaving room to descend. The third note then aims halfway to the approach: root
        // 36 and approach 42 aim at 39, then 40. Both are fitted to the scale, while the approach
        // note may lie outside it.
        const int second = nearestKeyIn(root + (approach >= root ? 3 : 8), scale, kLowest - 5, 55);
        const int third = nearestKeyIn((second + approach) / 2, scale, kLowest - 5, 55);
        const std::array<int, 4> line = {root, second, third, approach};
        for (std::uint32_t b = 0; b < 4; ++b) {
            note(t0 + b * m_bt, m_bt - 30, line[b], m_level - (b % 2 == 0 ? 0 : 8));
        }
    }

    void funk(int bar, std::uint32_t t0, int root)
    {
        const Section* section = m_plan.sectionAt(bar);
        const char letter = section != nullptr ? section->letter : 'I';
        // The figure is drawn once per section letter and kept, so a returning section gets the
        // same bass figure. Bars outside a section share the letter I.
        if (!m_funkFigure.contains(letter)) {
            m_funkFigure[letter] =
                static_cast<std::size_t>(m_rng.range(0, static_cast<int>(kFunkFigures.size()) - 1));
        }
        const std::string_view figure = kFunkFigures[m_funkFigure[letter]];
        for (std::size_t step = 0; step < figure.size(); ++step) {
            const auto at = t0 + static_cast<std::uint32_t>(step) * 120;
            switch (figure[step]) {
            case 'R':
                note(at, step == 0 ? 200 : 100, root, m_level + (step == 0 ? 8 : 0));
                break;
            case 'O':
                note(at, 100, root + 12, m_level + 4);
                break;
            case 'F':
                note(at, 100, root + 7, m_level - 6);
                break;
            case '7':
                note(at, 100, root + 10, m_level - 6);
                break;
            case 'g':
                note(at, 60, root, 0.4 * m_level);
                break;
            default:
                break;
            }
        }
    }

    const TunePlan& m_plan;
    MidiTrack& m_track;
    int m_channel;
    Rng m_rng;
    std::uint32_t m_bt;
    double m_level;
    std::map<char, std::size_t> m_funkFigure;
};

} // namespace

void writeBass(const TunePlan& plan, MidiTrack& track, int channel, std::uint64_t seed)
{
    BassWriter writer(plan, track, channel, seed);
    writer.write();
}

} // namespace corvandel::assets::audio
