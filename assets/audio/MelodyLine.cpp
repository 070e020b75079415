// SPDX-License-Identifier: GPL-3.0-or-later
#include "MelodyLine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

namespace corvandel::assets::audio {
namespace {

// One note of a rhythm without its pitch, in ticks. The same type serves inside a beat cell, where
// start counts from the beat.
struct Onset
{
    std::uint32_t start; // from the start of the stretch being drawn
    std::uint32_t length;
};

// One beat's rhythm: up to four notes, or a rest, or the previous note held through the beat.
struct Cell
{
    // Only the first count entries are meaningful. A cell with count 0 is a rest, unless hold is
    // set.
    std::array<Onset, 4> notes;
    int count;
    bool hold;
};

// The order must match dupleWeights, which is drawn by index. Times assume a beat of 480 ticks,
// and the last note of each sounding cell ends exactly at 480, which lets a following hold cell
// extend it.
constexpr std::array<Cell, 9> kDupleCells = {{
    {{}, 0, true},
    {{}, 0, false},
    {{{{0, 480}}}, 1, false},
    {{{{0, 240}, {240, 240}}}, 2, false},
    {{{{0, 360}, {360, 120}}}, 2, false},
    {{{{240, 240}}}, 1, false},
    {{{{0, 120}, {120, 120}, {240, 120}, {360, 120}}}, 4, false},
    {{{{0, 240}, {240, 120}, {360, 120}}}, 3, false},
    {{{{0, 120}, {120, 120}, {240, 240}}}, 3, false},
}};

// The same scheme for a beat of 720 ticks, an eighth note being 240. The order must match
// compoundWeights.
constexpr std::array<Cell, 8> kCompoundCells = {{
    {{}, 0, true},
    {{}, 0, false},
    {{{{0, 720}}}, 1, false},
    {{{{0, 480}, {480, 240}}}, 2, false},
    {{{{0, 240}, {240, 240}, {480, 240}}}, 3, false},
    {{{{0, 240}, {240, 480}}}, 2, false},
    {{{{0, 360}, {360, 120}, {480, 240}}}, 3, false},
    {{{{0, 240}, {240, 240}, {480, 120}, {600, 120}}}, 4, false},
}};

// Relative weights for density d, meant for 0 to 1, as a larger d makes the hold weight negative.
// At 0 the three busiest cells at the end have no weight; at 1 holds vanish, the full-beat note
// falls from 1.8 to 0.3 and the pair of eighths rises from 1.0 to 2.0.
std::array<double, 9> dupleWeights(double d)
{
    return {1.2 * (1 - d),
        0.3 * (1 - d) + 0.1,
        1.5 * (1 - d) + 0.3,
        1.0 + d,
        0.5,
        0.35,
        1.2 * d * d,
        0.6 * d,
        0.6 * d};
}

std::array<double, 8> compoundWeights(double d)
{
    return {1.0 * (1 - d),
        0.2 * (1 - d) + 0.05,
        1.2 * (1 - d) + 0.2,
        1.0,
        1.5 + 1.5 * d,
        0.4,
        0.4,
        0.5 * d};
}

struct PhraseNote
{
    std::uint32_t start; // from the start of the section
    std::uint32_t length;
    int key;
};

// The two-bar idea of a section letter. Both vectors run in parallel: keys[i] is the pitch of
// rhythm[i].
struct Motif
{
    std::vector<Onset> rhythm;
    std::vector<int> keys;
};

// How a stretch of bars gets its notes: the motif replayed, the motif shifted, a fresh line, or an
// ending that comes to rest on a chord tone.
enum class Segment
{
    Motif,
    Sequence,
    Free,
    Cadence,
};

// Composes each phrase on first need, keeps it with times relative to its section, and emits it
// wherever the section recurs. All random choices come from one generator and each pitch follows
// from the last, so reordering calls changes the rest of the tune. The plan is held by reference
// and must outlive the composer.
class MelodyComposer
{
public:
    MelodyComposer(const TunePlan& plan, std::uint64_t seed)
        : m_plan(plan)
        , m_rng(seed)
        , m_low(plan.style.lead.low)
        , m_high(plan.style.lead.high)
        , m_previous((plan.style.lead.low + plan.style.lead.high) / 2)
    { }

    void write(MidiTrack& track, int channel)
    {
        for (const Section& section : m_plan.sections) {
            // Occurrences of a letter alternate between two phrases: 0 and 2 share one, 1 and 3
            // the other. Both are built on the letter's single motif.
            const auto key = std::make_pair(section.letter, section.occurrence % 2);
            if (!m_phrases.contains(key)) {
                m_phrases[key] = composeSection(section);
            }
            emit(track, channel, m_plan.barTick(section.firstBar), m_phrases[key]);
        }
        const int cadenceBar = m_plan.ritardandoBar();
        std::vector<PhraseNote> ending;
        // The ending is composed apart from the sections. Position 0.5 puts its target at the top
        // of the contour.
        addSegment(ending, Segment::Cadence, cadenceBar, 0, m_plan.cadenceBars, 0.5);
        const std::vector<int> tonic = {m_plan.tonicPc};
        const int last = nearestKeyIn(m_previous, tonic, m_low, m_high);
        const auto barTicks = static_cast<std::uint32_t>(m_plan.meter.barTicks);
        // The start is measured from the cadence bar, because emit adds that bar's tick to every
        // note. The tune closes on the tonic nearest the previous note, a bar long.
        ending.push_back(
            {m_plan.barTick(m_plan.finalBar()) - m_plan.barTick(cadenceBar), barTicks, last});
        emit(track, channel, m_plan.barTick(cadenceBar), ending);
    }

private:
    std::vector<Onset> drawRhythm(int bars, double density)
    {
        const bool compound = m_plan.style.meter == Meter::SixEight;
        const auto beatTicks = static_cast<std::uint32_t>(m_plan.meter.beatTicks);
        std::vector<Onset> onsets;
        const int beats = bars * m_plan.meter.beats;
        for (int beat = 0; beat < beats; ++beat) {
            Cell cell {};
            // The first beat is redrawn until it has a note, so a rhythm of one bar or more is
            // never empty. The note may still enter off the beat.
            do {
                if (compound) {
                    const auto weights = compoundWeights(density);
                    cell = kCompoundCells[m_rng.weighted(weights)];
                } else {
                    const auto weights = dupleWeights(density);
                    cell = kDupleCells[m_rng.weighted(weights)];
                }
            } while (beat == 0 && cell.count == 0);
            const std::uint32_t beatStart = static_cast<std::uint32_t>(beat) * beatTicks;
            // A hold extends a note only if it sounds right up to this beat; after a rest it acts
            // as another rest. A 480-tick note followed by two holds becomes 1440 ticks, and may
            // cross a bar line.
            if (cell.hold && !onsets.empty()
                && onsets.back().start + onsets.back().length == beatStart) {
                onsets.back().length += beatTicks;
            }
            for (int i = 0; i < cell.count; ++i) {
                const Onset& o = cell.notes[static_cast<std::size_t>(i)];
                onsets.push_back({beatStart + o.start, o.length});
            }
        }
        return onsets;
    }

    // The pitch classes a note may take at this point: chord tones on the beat, else the
    // chord's scale.
    std::vector<int> allowedAt(int bar, std::uint32_t offsetInBar) const
    {
        const Chord& chord = m_plan.barChords[static_cast<std::size_t>(bar)];
        if (offsetInBar % static_cast<std::uint32_t>(m_plan.meter.beatTicks) == 0) {
            return chordPitchClasses(chord, m_plan.tonicPc);
        }
        return chordScale(chord, m_plan.tonicPc, m_plan.mode);
    }

    // Mostly steps, some skips, rarely leaps, drawn toward the phrase's contour.
    int walk(int target, const std::vector<int>& pcs)
    {
        std::vector<int> keys;
        std::vector<double> weights;
        // Each allowed key is weighted by its interval from the previous note and its distance
        // from the target. With previous 67 and target 70, key 69 gets 3.0 * exp(-1/6), about
        // 2.54, while key 76 gets 0.2 * exp(-1), about 0.07.
        for (int key = m_low; key <= m_high; ++key) {
            if (std::find(pcs.begin(), pcs.end(), ((key % 12) + 12) % 12) == pcs.end()) {
                continue;
            }
            const int interval = std::abs(key - m_previous);
            double w = 0.05;
            if (interval == 0) {
                w = 0.6;
            } else if (interval <= 2) {
                w = 3.0;
            } else if (interval <= 4) {
                w = 1.6;
            } else if (interval <= 7) {
                w = 0.7;
            } else if (interval <= 9) {
                w = 0.2;
            }
            keys.push_back(key);
            weights.push_back(w * std::exp(-std::abs(key - target) / 6.0));
        }
        // The weights share their indexes with keys. The lead range must contain at least one key
        // from pcs, or there is nothing to draw.
        m_previous = keys[m_rng.weighted(weights)];
        return m_previous;
    }

    // firstBar counts from the start of the tune and selects the chords; offset is the segment's
    // start in ticks within the phrase; position, 0 to 1, is its place along the contour.
    void addSegment(std::vector<PhraseNote>& out,
        Segment kind,
        int firstBar,
        std::uint32_t offset,
        int bars,
        double position)
    {
        const auto barTicks = static_cast<std::uint32_t>(m_plan.meter.barTicks);
        const double density = m_plan.style.leadDensity;
        const double centre = (m_low + m_high) / 2.0 - 2.0;
        // An arch over the section. For a lead range of 60 to 84 the centre is 70, so the four
        // segments of an eight-bar section aim at 70, 74, 74 and 70.
        const int target = static_cast<int>(
            std::lround(centre - 2.0 + 6.0 * std::sin(std::numbers::pi * position)));
        if (kind == Segment::Cadence) {
            // The rhythm leaves out the last bar, which gets a single long note below. A one-bar
            // cadence therefore has only that note.
            std::vector<Onset> rhythm = drawRhythm(bars - 1, 0.7 * density);
            for (const Onset& o : rhythm) {
                const int bar = firstBar + static_cast<int>(o.start / barTicks);
                out.push_back(
                    {offset + o.start, o.length, walk(target, allowedAt(bar, o.start % barTicks))});
            }
            const int lastBar = firstBar + bars - 1;
            const std::vector<int> tones = chordPitchClasses(
                m_plan.barChords[static_cast<std::size_t>(lastBar)], m_plan.tonicPc);
            const std::vector<int> root = {tones.front()};
            // Lands on the root six times in ten, otherwise on whichever chord tone is nearest.
            // The note stops one beat before the bar ends, leaving a breath before the next
            // phrase.
            m_previous = nearestKeyIn(m_previous, m_rng.chance(0.6) ? root : tones, m_low, m_high);
            const auto beatTicks = static_cast<std::uint32_t>(m_plan.meter.beatTicks);
            out.push_back({offset + (bars - 1) * barTicks, barTicks - beatTicks, m_previous});
            return;
        }
        const Motif& motif = motifOf(firstBar, target);
        const bool reuse = kind != Segment::Free;
        const std::vector<Onset> rhythm = reuse ? motif.rhythm : drawRhythm(bars, density);
        // The shift is in semitones and is made before fitting to the chord, which can undo it: 67
        // + 2 = 69 on a beat over C major returns to 67, but off the beat 69 is in the chord's
        // scale and stays.
        const int shift = kind == Segment::Sequence ? (m_rng.chance(0.5) ? 2 : -2) : 0;
        for (std::size_t i = 0; i < rhythm.size(); ++i) {
            const Onset& o = rhythm[i];
            const int bar = firstBar + static_cast<int>(o.start / barTicks);
            const std::vector<int> pcs = allowedAt(bar, o.start % barTicks);
            int key = 0;
            if (reuse) {
                key = nearestKeyIn(motif.keys[i] + shift, pcs, m_low, m_high);
                // Keeps the next walk or cadence joined to the note actually played.
                m_previous = key;
            } else {
                key = walk(target, pcs);
            }
            out.push_back({offset + o.start, o.length, key});
        }
    }

    // The first request for a letter draws the motif over the opening two bars of that section;
    // later requests return it unchanged, whatever their target. The reference stays valid because
    // std::map does not move its elements on insertion.
    const Motif& motifOf(int firstBar, int target)
    {
        const Section& section = *m_plan.sectionAt(firstBar);
        auto found = m_motifs.find(section.letter);
        if (found != m_motifs.end()) {
            return found->second;
        }
        Motif motif;
        motif.rhythm = drawRhythm(2, m_plan.style.leadDensity);
        const auto barTicks = static_cast<std::uint32_t>(m_plan.meter.barTicks);
        for (const Onset& o : motif.rhythm) {
            const int bar = section.firstBar + static_cast<int>(o.start / barTicks);
            motif.keys.push_back(walk(target, allowedAt(bar, o.start % barTicks)));
        }
        return m_motifs.emplace(section.letter, std::move(motif)).first->second;
    }

    std::vector<PhraseNote> composeSection(const Section& section)
    {
        static constexpr std::array kEight = {
            Segment::Motif, Segment::Sequence, Segment::Motif, Segment::Cadence};
        static constexpr std::array kTwelve = {Segment::Motif,
            Segment::Free,
            Segment::Motif,
            Segment::Free,
            Segment::Free,
            Segment::Cadence};
        // Each entry spans two bars, so four entries fill eight bars and six fill twelve. Another
        // section length would need its own layout.
        const std::span<const Segment> layout = section.bars == 12
            ? std::span<const Segment>(kTwelve)
            : std::span<const Segment>(kEight);
        const auto barTicks = static_cast<std::uint32_t>(m_plan.meter.barTicks);
        std::vector<PhraseNote> notes;
        for (std::size_t i = 0; i < layout.size(); ++i) {
            const int firstBar = section.firstBar + 2 * static_cast<int>(i);
            const double position = (i + 0.5) / layout.size();
            addSegment(notes,
                layout[i],
                firstBar,
                static_cast<std::uint32_t>(2 * i) * barTicks,
                2,
                position);
        }
        return notes;
    }

    void emit(
        MidiTrack& track, int channel, std::uint32_t origin, const std::vector<PhraseNote>& notes)
    {
        const auto barTicks = static_cast<std::uint32_t>(m_plan.meter.barTicks);
        const auto beatTicks = static_cast<std::uint32_t>(m_plan.meter.beatTicks);
        for (const PhraseNote& n : notes) {
            const std::uint32_t start = origin + n.start;
            // Notes sound for 92 percent of their written length, which separates repeated keys:
            // 480 ticks become 441 and 120 become 110.
            const std::uint32_t end = start + std::max<std::uint32_t>(60, n.length * 92 / 100);
            // The origin is always a bar line, so the phrase-relative start is enough to find bar
            // and beat accents. Before the plan's dynamics the velocity lies between 81 and 101,
            // and it is drawn anew each time a stored phrase is replayed.
            const int accent = (n.start % barTicks == 0) ? 10 : (n.start % beatTicks == 0 ? 4 : 0);
            const double velocity = (86 + accent + m_rng.range(-5, 5)) * m_plan.dynamics();
            playNote(track, m_plan, channel, start, end - start, n.key, velocity);
        }
    }

    const TunePlan& m_plan;
    Rng m_rng;
    int m_low;
    int m_high;
    // The last key chosen, carried across segments and sections so that the line continues
    // smoothly.
    int m_previous;
    std::map<char, Motif> m_motifs;
    std::map<std::pair<char, int>, std::vector<PhraseNote>> m_phrases;
};

} // namespace

void writeMelody(const TunePlan& plan, MidiTrack& track, int channel, std::uint64_t seed)
{
    MelodyComposer composer(plan, seed);
    composer.write(track, channel);
}

} // namespace corvandel::assets::audio
