// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrumPart.h"

#include <array>
#include <span>
#include <string_view>

namespace corvandel::assets::audio {
namespace {

// General MIDI percussion keys.
constexpr int kKick = 36;
constexpr int kSideStick = 37;
constexpr int kSnare = 38;
constexpr int kClap = 39;
constexpr int kLowTom = 45;
constexpr int kClosedHat = 42;
constexpr int kPedalHat = 44;
constexpr int kOpenHat = 46;
constexpr int kMidTom = 47;
constexpr int kHighTom = 50;
constexpr int kCrash = 49;
constexpr int kRide = 51;
constexpr int kTambourine = 54;
constexpr int kRide2 = 59;
constexpr int kShakerKey = 70;

// One instrument's hits across a bar, evenly spaced steps: X accent, x normal, g ghost, . rest.
struct Lane
{
    // The number of characters sets the grid, since groove divides the bar by it: in a 1920-tick
    // bar, 16 steps are 120 ticks each and 12 steps are 160. Lanes of one kit may differ in
    // length.
    int key;
    std::string_view hits;
};

// clang-format off
constexpr std::array kRock = {Lane{kKick, "x.....x.x......."}, Lane{kSnare, "....X.......X..."},
                              Lane{kClosedHat, "x.x.x.x.x.x.x.x."}};
constexpr std::array kPop = {Lane{kKick, "x.......x.x....."}, Lane{kSnare, "....x.......x..."},
                             Lane{kClosedHat, "x.x.x.x.x.x.x.x."}, Lane{kTambourine, "....x.......x..."}};
// The closed hat rests on step 14, exactly where the open hat sounds.
constexpr std::array kFunk = {Lane{kKick, "x..x......x..x.."}, Lane{kSnare, "....X..g.g..X..g"},
                              Lane{kClosedHat, "XxXxXxXxXxXxXx.x"}, Lane{kOpenHat, "..............x."}};
// Closed hats mark the beats and open hats the eighths between them, so the two do not meet.
constexpr std::array kDisco = {Lane{kKick, "x...x...x...x..."}, Lane{kClap, "....x.......x..."},
                               Lane{kClosedHat, "x...x...x...x..."}, Lane{kOpenHat, "..x...x...x...x."}};
// Triplet grids: twelve steps to a 4/4 bar.
constexpr std::array kSwing = {Lane{kRide, "x..x.xx..x.x"}, Lane{kPedalHat, "...x.....x.."},
                               Lane{kKick, "g.....g....."}, Lane{kSnare, "........g..g"}};
constexpr std::array kBrush = {Lane{kRide2, "g..g.gg..g.g"}, Lane{kPedalHat, "...g.....g.."},
                               Lane{kKick, "g.....g....."}};
constexpr std::array kShuffle = {Lane{kKick, "x.....x....."}, Lane{kSnare, "...X.....X.."},
                                 Lane{kClosedHat, "x.xx.xx.xx.x"}};
// Kick and side stick meet on step 8, the third beat, and leave the first beat to the hat.
constexpr std::array kReggae = {Lane{kKick, "........x......."}, Lane{kSideStick, "........x......."},
                                Lane{kClosedHat, "x.x.x.x.x.x.x.x."}};
constexpr std::array kBossa = {Lane{kKick, "x..xx..xx..xx..x"}, Lane{kSideStick, "x..x..x...x..x.."},
                               Lane{kClosedHat, "gggggggggggggggg"}};
constexpr std::array kMarch = {Lane{kKick, "x.......x......."}, Lane{kSnare, "x.xgx.x.x.xgx.x."}};
constexpr std::array kShaker = {Lane{kShakerKey, "x.g.x.g.x.g.x.g."}, Lane{kKick, "g.......g......."}};
// Twelve steps to a 3/4 bar (sixteenths) and to a 6/8 bar (sixteenths).
constexpr std::array kWaltz = {Lane{kKick, "x..........."}, Lane{kSideStick, "....x...x..."},
                               Lane{kClosedHat, "g...g...g..."}};
constexpr std::array kJig = {Lane{kLowTom, "X.g.g.x.g.g."}, Lane{kKick, "x.....g....."}};
// clang-format on

std::span<const Lane> lanesOf(DrumKit kit)
{
    // The kits are arrays of different sizes, so a span gives them one type; it refers to
    // constants with static lifetime. A kit of None yields an empty span, and groove then plays
    // nothing.
    switch (kit) {
    case DrumKit::Rock:
        return kRock;
    case DrumKit::Pop:
        return kPop;
    case DrumKit::Funk:
        return kFunk;
    case DrumKit::Disco:
        return kDisco;
    case DrumKit::Swing:
        return kSwing;
    case DrumKit::Brush:
        return kBrush;
    case DrumKit::Shuffle:
        return kShuffle;
    case DrumKit::Reggae:
        return kReggae;
    case DrumKit::Bossa:
        return kBossa;
    case DrumKit::March:
        return kMarch;
    case DrumKit::Shaker:
        return kShaker;
    case DrumKit::Waltz:
        return kWaltz;
    case DrumKit::Jig:
        return kJig;
    case DrumKit::None:
        break;
    }
    return {};
}

// Soft kits keep time without crashes and tom fills.
bool isSoft(DrumKit kit)
{
    return kit == DrumKit::Brush || kit == DrumKit::Shaker || kit == DrumKit::Waltz
        || kit == DrumKit::Jig;
}

// Gives the velocity before random variation and dynamics. A character outside the three marks
// counts as a rest, which groove recognises by the zero.
double levelOf(char hit)
{
    switch (hit) {
    case 'X':
        return 108.0;
    case 'x':
        return 84.0;
    case 'g':
        return 46.0;
    default:
        return 0.0;
    }
}

// Writes the drum part for one call of writeDrums, keeping references to a plan and track that
// must outlive it. Whether the kit is soft is settled once in the constructor and decides the
// fills, the crashes and the closing cymbal.
class DrumWriter
{
public:
    DrumWriter(const TunePlan& plan, MidiTrack& track, std::uint64_t seed)
        : m_plan(plan)
        , m_track(track)
        , m_rng(seed)
        , m_soft(isSoft(plan.style.drums))
    { }

    void write()
    {
        const auto barTicks = static_cast<std::uint32_t>(m_plan.meter.barTicks);
        const auto beatTicks = static_cast<std::uint32_t>(m_plan.meter.beatTicks);
        for (int bar = 0; bar < m_plan.finalBar(); ++bar) {
            const std::uint32_t t0 = m_plan.barTick(bar);
            const bool fill = !m_soft && endsSection(bar);
            // A fill replaces the last beat, so the groove stops before it. In a 1920-tick bar
            // with 480-tick beats the limit is 1440, which keeps steps 0 to 11 of 16.
            groove(t0, fill ? barTicks - beatTicks : barTicks);
            if (fill) {
                tomFill(t0 + barTicks - beatTicks, beatTicks);
            }
            if (!m_soft && startsSection(bar)) {
                // The crash is added on top of the groove, at the downbeat that the previous bar's
                // fill leads into.
                hit(t0, kCrash, 100.0);
            }
        }
        const std::uint32_t last = m_plan.barTick(m_plan.finalBar());
        // The final bar has no groove, just a kick and a cymbal together on its first tick.
        hit(last, kKick, 100.0);
        hit(last, m_soft ? kRide2 : kCrash, m_soft ? 60.0 : 104.0);
    }

private:
    bool startsSection(int bar) const
    {
        const Section* s = m_plan.sectionAt(bar);
        // The start of the ritardando counts as a section start even in mid-section, so it also
        // gets a fill before it and a crash on it.
        return (s != nullptr && s->firstBar == bar) || bar == m_plan.ritardandoBar();
    }

    bool endsSection(int bar) const { return startsSection(bar + 1); }

    void hit(std::uint32_t at, int key, double velocity)
    {
        // The variation is added before scaling, so it narrows as the tune gets quieter: a normal
        // hit of 84 at dynamics 0.5 lands between 39 and 45.
        const double level = (velocity + m_rng.range(-6, 6)) * m_plan.dynamics();
        m_track.note(at, 60, kDrumChannel, key, static_cast<int>(level));
    }

    void groove(std::uint32_t t0, std::uint32_t until)
    {
        const auto barTicks = static_cast<std::uint32_t>(m_plan.meter.barTicks);
        for (const Lane& lane : lanesOf(m_plan.style.drums)) {
            const auto steps = static_cast<std::uint32_t>(lane.hits.size());
            for (std::uint32_t i = 0; i < steps; ++i) {
                // Multiplying before dividing keeps the steps from drifting when the bar does not
                // divide evenly. Step 5 of 12 in 1920 ticks falls at 800.
                const std::uint32_t at = i * barTicks / steps;
                const double level = levelOf(lane.hits[i]);
                // The limit is exclusive, so a hit exactly where the fill begins is left to the
                // fill.
                if (at < until && level > 0.0) {
                    hit(t0 + at, lane.key, level);
                }
            }
        }
    }

    // Sixteenths down the toms, getting louder into the next section.
    void tomFill(std::uint32_t at, std::uint32_t length)
    {
        constexpr std::array kToms = {kHighTom, kMidTom, kLowTom, kSnare};
        const std::uint32_t step = length / 4;
        for (std::uint32_t i = 0; i < 4; ++i) {
            // The velocities climb 76, 84, 92, 100, and the last stroke is the snare.
            hit(at + i * step, kToms[i], 76.0 + 8.0 * i);
        }
        // A kick under the first stroke anchors the fill, because the groove's own kick is silent
        // for this beat.
        hit(at, kKick, 80.0);
    }

    const TunePlan& m_plan;
    MidiTrack& m_track;
    // Draws are used up lane by lane within a bar, so changing a kit's lanes or their order alters
    // the variation of later hits.
    Rng m_rng;
    bool m_soft;
};

} // namespace

void writeDrums(const TunePlan& plan, MidiTrack& track, std::uint64_t seed)
{
    DrumWriter writer(plan, track, seed);
    writer.write();
}

} // namespace corvandel::assets::audio
