// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChordPart.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

namespace corvandel::assets::audio {
namespace {

// Sixteenth-note stab patterns of a funk rhythm part, one per section letter.
constexpr std::array<std::string_view, 4> kFunkStabs = {
    "x..x..x...x.x...",
    "..x..x.x..x..x.x",
    "x.x..x...x.x..x.",
    "...x..x.x..x.x.x",
};

// One chord hit of a comping rhythm. Each rhythm has exactly two slots, so a rhythm with a single
// hit fills the other with eighth -1, which jazzComp skips.
struct Stab
{
    int eighth; // position in eighths from the bar start
    int eighths; // length in eighths
};

// Comping rhythms of a jazz pianist, in eighths of a 4/4 bar.
constexpr std::array<std::array<Stab, 2>, 5> kJazzComps = {{
    {{{0, 2}, {-1, 0}}},
    {{{3, 1}, {6, 2}}},
    {{{1, 1}, {5, 1}}},
    {{{2, 2}, {7, 1}}},
    {{{0, 1}, {3, 2}}},
}};

// The chord's notes closely stacked from `low` up, within one octave; without the root when the
// chord has four notes and the bass has it.
std::vector<int> voicing(const TunePlan& plan, const Chord& chord, int low, bool rootless)
{
    std::vector<int> pcs = chordPitchClasses(chord, plan.tonicPc);
    // The root comes first in the pitch classes, so erasing the front removes it. Chords of other
    // sizes keep their root even when rootless is asked for.
    if (rootless && pcs.size() == 4) {
        pcs.erase(pcs.begin());
    }
    std::vector<int> keys;
    for (const int pc : pcs) {
        keys.push_back(keyAtOrAbove(pc, low));
    }
    // Each pitch class is placed on its own, which can break the order: C major (0, 4, 7) from low
    // 55 gives 60, 64, 55. Sorting makes that 55, 60, 64, and arpeggio and strum rely on rising
    // keys.
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Writes the chord part for one call of writeChords. It holds references to the plan and track, so
// both must outlive it, and it remembers the funk pattern chosen for each section letter.
class ChordWriter
{
public:
    ChordWriter(const TunePlan& plan, MidiTrack& track, int channel, std::uint64_t seed)
        : m_plan(plan)
        , m_track(track)
        , m_channel(channel)
        , m_rng(seed)
        , m_low(plan.style.chords.low)
        , m_bt(static_cast<std::uint32_t>(plan.meter.beatTicks))
        , m_level(70.0 * plan.dynamics())
    { }

    void write()
    {
        for (int bar = 0; bar < m_plan.finalBar(); ++bar) {
            writeBar(bar, m_plan.barTick(bar), m_plan.chordAt(bar));
        }
        const int last = m_plan.finalBar();
        const auto barTicks = static_cast<std::uint32_t>(m_plan.meter.barTicks);
        // The final bar ignores the comping style: the full voicing, root included, is held and
        // played slightly louder.
        const std::vector<int> keys = voicing(m_plan, m_plan.chordAt(last), m_low, false);
        chord(m_plan.barTick(last), barTicks - 20, keys, m_level + 6);
    }

private:
    void writeBar(int bar, std::uint32_t t0, const Chord& c)
    {
        const std::vector<int> keys = voicing(m_plan, c, m_low, false);
        const int rootPc = chordPitchClasses(c, m_plan.tonicPc).front();
        // The low root is sought from an octave under the voicing, giving the styles with their
        // own bass notes a separate bass register.
        const int lowRoot = keyAtOrAbove(rootPc, m_low - 12);
        const auto beats = static_cast<std::uint32_t>(m_plan.meter.beats);
        const auto barTicks = static_cast<std::uint32_t>(m_plan.meter.barTicks);
        switch (m_plan.style.comp) {
        case CompStyle::Sustain:
            chord(t0, barTicks - 10, keys, m_level - 8);
            break;
        case CompStyle::Pulse:
            for (std::uint32_t b = 0; b < beats; ++b) {
                chord(t0 + b * m_bt, m_bt * 8 / 10, keys, m_level + (b == 0 ? 8 : 0));
            }
            break;
        case CompStyle::Arpeggio:
            // Each note rings 432 ticks over a step of 240, so neighbours overlap like undamped
            // strings. The synth version below rings 110 of 120 and stays detached.
            arpeggio(t0, keys, 240, barTicks / 240, 432);
            break;
        case CompStyle::SynthArp:
            arpeggio(t0, keys, 120, barTicks / 120, 110);
            break;
        case CompStyle::Fingerpick:
            fingerpick(t0, keys, lowRoot);
            break;
        case CompStyle::Strum:
            strum(t0, keys, lowRoot);
            break;
        case CompStyle::Stride:
            for (std::uint32_t b = 0; b < beats; ++b) {
                if (b % 2 == 0) {
                    note(t0 + b * m_bt, m_bt * 9 / 10, lowRoot, m_level + 6);
                } else {
                    chord(t0 + b * m_bt, m_bt * 7 / 10, keys, m_level);
                }
            }
            break;
        case CompStyle::JazzComp:
            // This style alone asks for the rootless voicing, so the keys computed above are not
            // used here.
            jazzComp(t0, voicing(m_plan, c, m_low, true));
            break;
        case CompStyle::Skank:
            for (std::uint32_t b = 0; b < beats; ++b) {
                // The chord falls half a beat after each beat, leaving the beats themselves empty.
                chord(t0 + b * m_bt + m_bt / 2, 90, keys, m_level + 4);
            }
            break;
        case CompStyle::WaltzChords:
            // Starting at beat 1 leaves the downbeat to the bass.
            for (std::uint32_t b = 1; b < beats; ++b) {
                chord(t0 + b * m_bt, m_bt * 6 / 10, keys, m_level);
            }
            break;
        case CompStyle::JigChords: {
            // The remainder keeps the pitch class within 0 to 11: root 9 plus 7 is 16, which
            // becomes 4. The offsets below are fixed for a 1440-tick 6/8 bar, with a bass note on
            // the first eighth of each group of three and a chord on the third.
            const int fifth = keyAtOrAbove((rootPc + 7) % 12, m_low - 12);
            note(t0, 220, lowRoot, m_level + 6);
            chord(t0 + 480, 200, keys, m_level - 4);
            note(t0 + 720, 220, fifth, m_level + 2);
            chord(t0 + 1200, 200, keys, m_level - 4);
            break;
        }
        case CompStyle::FunkStabs:
            funkStabs(bar, t0, keys);
            break;
        }
    }

    // The random shift is drawn per note, so the keys of one chord differ a little in loudness.
    void note(std::uint32_t at, std::uint32_t length, int key, double velocity)
    {
        playNote(m_track, m_plan, m_channel, at, length, key, velocity + m_rng.range(-4, 4));
    }

    void chord(
        std::uint32_t at, std::uint32_t length, const std::vector<int>& keys, double velocity)
    {
        for (const int key : keys) {
            note(at, length, key, velocity);
        }
    }

    // Broken chord rising and falling through the voicing and the root an octave up.
    void arpeggio(std::uint32_t t0,
        std::vector<int> keys,
        std::uint32_t step,
        std::uint32_t count,
        std::uint32_t ring)
    {
        // This doubles the lowest voiced key, whichever chord note that is. The vector is taken by
        // value because it grows here, and it must not be empty.
        keys.push_back(keys.front() + 12);
        const auto n = static_cast<int>(keys.size());
        for (std::uint32_t i = 0; i < count; ++i) {
            // The cycle counts the top and bottom once each, so neither is repeated at the turn.
            // Four keys give a cycle of 6 and the indexes 0, 1, 2, 3, 2, 1.
            const int cycle = 2 * (n - 1);
            const int position = static_cast<int>(i) % cycle;
            const int index = position < n ? position : cycle - position;
            note(t0 + i * step,
                ring,
                keys[static_cast<std::size_t>(index)],
                m_level - (i % 2 == 0 ? 0 : 8));
        }
    }

    void fingerpick(std::uint32_t t0, const std::vector<int>& keys, int lowRoot)
    {
        const auto n = keys.size();
        const auto beats = static_cast<std::uint32_t>(m_plan.meter.beats);
        // A bass note covers two beats, or the one left over: with three beats, the note on the
        // last beat lasts a single beat less 20 ticks.
        for (std::uint32_t b = 0; b < beats; b += 2) {
            note(t0 + b * m_bt,
                std::min<std::uint32_t>(2, beats - b) * m_bt - 20,
                lowRoot,
                m_level + 6);
        }
        // Pairs of an eighth and an index into the voicing. Eighths 0 and 4 are left out because
        // in 4/4 the bass notes sound there.
        constexpr std::array<std::pair<int, std::size_t>, 6> kPicks = {
            {{1, 0}, {2, 1}, {3, 2}, {5, 1}, {6, 2}, {7, 0}}};
        for (const auto& [eighth, which] : kPicks) {
            const auto at = static_cast<std::uint32_t>(eighth) * 240;
            // Shorter bars drop the late picks: 1440 ticks keep eighths 1, 2, 3 and 5.
            if (at < static_cast<std::uint32_t>(m_plan.meter.barTicks)) {
                note(t0 + at, 360, keys[which % n], m_level - 6);
            }
        }
    }

    // Down strums sweep low to high, up strums catch only the top strings, high to low.
    void strum(std::uint32_t t0, const std::vector<int>& keys, int lowRoot)
    {
        std::vector<int> strings = {lowRoot};
        strings.insert(strings.end(), keys.begin(), keys.end());
        strings.push_back(keys.front() + 12);
        const bool waltz = m_plan.meter.beats == 3;
        static constexpr std::array<int, 6> kFourFour = {0, 2, 3, 5, 6, 7};
        static constexpr std::array<int, 5> kThreeFour = {0, 2, 3, 4, 5};
        const std::span<const int> eighths =
            waltz ? std::span<const int>(kThreeFour) : std::span<const int>(kFourFour);
        const auto barTicks = static_cast<std::uint32_t>(m_plan.meter.barTicks);
        for (std::size_t i = 0; i < eighths.size(); ++i) {
            const auto at = static_cast<std::uint32_t>(eighths[i]) * 240;
            // Strings ring until the next strum, or to the end of the bar after the last one.
            const std::uint32_t next = i + 1 < eighths.size()
                ? static_cast<std::uint32_t>(eighths[i + 1]) * 240
                : barTicks;
            const bool down = eighths[i] % 2 == 0;
            // An up strum takes the top four strings. The subtraction is unsigned, so at least
            // four must exist; a triad makes five and its up strum skips just the low root.
            const std::size_t first = down ? 0 : strings.size() - 4;
            for (std::size_t s = first; s < strings.size(); ++s) {
                // Strings sound 10 ticks apart in sweep order. With five strings an up strum
                // starts at string 4 and reaches string 1 after 30 ticks.
                const std::size_t order = down ? s : strings.size() - 1 - s;
                const auto spread = static_cast<std::uint32_t>(order) * 10;
                note(t0 + at + spread,
                    next - at - spread - 5,
                    strings[s],
                    m_level + (down ? 2 : -10));
            }
        }
    }

    void jazzComp(std::uint32_t t0, const std::vector<int>& keys)
    {
        // The comping rhythms assume eight eighths to the bar, so other meters get one chord a
        // beat long.
        if (m_plan.meter.beats != 4) {
            chord(t0, m_bt, keys, m_level);
            return;
        }
        const auto& stabs = kJazzComps[static_cast<std::size_t>(
            m_rng.range(0, static_cast<int>(kJazzComps.size()) - 1))];
        for (const Stab& stab : stabs) {
            if (stab.eighth >= 0) {
                const auto at = static_cast<std::uint32_t>(stab.eighth) * 240;
                chord(t0 + at,
                    static_cast<std::uint32_t>(stab.eighths) * 240 - 40,
                    keys,
                    m_level - 4);
            }
        }
    }

    void funkStabs(int bar, std::uint32_t t0, const std::vector<int>& keys)
    {
        const Section* section = m_plan.sectionAt(bar);
        const char letter = section != nullptr ? section->letter : 'I';
        // As in the bass part, the pattern is drawn at a letter's first appearance and reused, so
        // repeated sections match. The bass draws its own figure independently.
        if (!m_funkPattern.contains(letter)) {
            m_funkPattern[letter] =
                static_cast<std::size_t>(m_rng.range(0, static_cast<int>(kFunkStabs.size()) - 1));
        }
        const std::string_view pattern = kFunkStabs[m_funkPattern[letter]];
        for (std::size_t step = 0; step < pattern.size(); ++step) {
            if (pattern[step] == 'x') {
                chord(t0 + static_cast<std::uint32_t>(step) * 120, 90, keys, m_level + 6);
            }
        }
    }

    const TunePlan& m_plan;
    MidiTrack& m_track;
    int m_channel;
    Rng m_rng;
    int m_low;
    std::uint32_t m_bt;
    double m_level;
    std::map<char, std::size_t> m_funkPattern;
};

} // namespace

void writeChords(const TunePlan& plan, MidiTrack& track, int channel, std::uint64_t seed)
{
    ChordWriter writer(plan, track, channel, seed);
    writer.write();
}

// The pad uses no randomness and treats the final bar like the others. It is voiced from key 55
// whatever register the chord instrument has.
void writePad(const TunePlan& plan, MidiTrack& track, int channel)
{
    const auto barTicks = static_cast<std::uint32_t>(plan.meter.barTicks);
    const double level = 50.0 * plan.dynamics();
    for (int bar = 0; bar < plan.totalBars(); ++bar) {
        for (const int key : voicing(plan, plan.chordAt(bar), 55, false)) {
            playNote(track, plan, channel, plan.barTick(bar), barTicks - 10, key, level);
        }
    }
}

} // namespace corvandel::assets::audio
