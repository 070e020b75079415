// SPDX-License-Identifier: GPL-3.0-or-later
#include "TunePlan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace corvandel::assets::audio {
namespace {

constexpr double kSlowestFraction = 0.75;

MeterShape shapeOf(Meter meter)
{
    switch (meter) {
    case Meter::ThreeFour:
        return {3, 4, 3 * kTicksPerQuarter, kTicksPerQuarter, 3};
    case Meter::SixEight:
        // Tempo still counts quarters while the felt beat is a dotted quarter: 120 quarters a
        // minute are 80 felt beats.
        return {6, 8, 3 * kTicksPerQuarter, 3 * kTicksPerQuarter / 2, 2};
    case Meter::FourFour:
        break;
    }
    return {4, 4, 4 * kTicksPerQuarter, kTicksPerQuarter, 4};
}

// The bars before the final chord, leading home.
std::vector<Chord> cadenceChords(HarmonyKind kind)
{
    using Q = Quality;
    // The first number is the root in semitones above the tonic, so jazz gets 2 then 7, the ii-V.
    // Each case returns two chords because planTune sets cadenceBars to 2 and ritardandoBar counts
    // back by it.
    switch (kind) {
    case HarmonyKind::Jazz:
        return {{2, Q::Minor7}, {7, Q::Dominant7}};
    case HarmonyKind::MinorPop:
        return {{8, Q::Major}, {7, Q::Major}};
    case HarmonyKind::Modal:
        return {{5, Q::Major}, {10, Q::Major}};
    case HarmonyKind::FunkVamp:
        return {{5, Q::Dominant7}, {5, Q::Dominant7}};
    case HarmonyKind::Blues:
        return {{5, Q::Dominant7}, {7, Q::Dominant7}};
    case HarmonyKind::Pop:
    case HarmonyKind::Folk:
    case HarmonyKind::Classical:
        break;
    }
    return {{5, Q::Major}, {7, Q::Major}};
}

// Keys that suit most melody instruments and guitars.
constexpr std::array kFriendlyTonics = {0, 2, 5, 7, 9, 10, 3};

constexpr std::array<std::string_view, 4> kForms = {"AABA", "ABAB", "AABB", "ABAA"};

} // namespace

const Section* TunePlan::sectionAt(int bar) const
{
    // The result points into this plan's own vector, so it must not outlive the plan.
    for (const Section& s : sections) {
        if (bar >= s.firstBar && bar < s.firstBar + s.bars) {
            return &s;
        }
    }
    return nullptr;
}

double TunePlan::tempoAt(std::uint32_t tick) const
{
    const std::uint32_t from = barTick(ritardandoBar());
    // Returning early also protects the unsigned subtraction below, which would wrap for an
    // earlier tick.
    if (tick < from) {
        return quartersPerMinute;
    }
    const double progress = std::min(1.0, static_cast<double>(tick - from) / (endTick() - from));
    return quartersPerMinute * (1.0 - (1.0 - kSlowestFraction) * progress);
}

double TunePlan::seconds() const
{
    double total = 0.0;
    // Steps by quarters, like the conductor track, so each quarter lasts as long as its tempo
    // event says: 0.5 seconds at 120.
    for (std::uint32_t beat = 0; beat < endTick(); beat += kTicksPerQuarter) {
        total += 60.0 / tempoAt(beat);
    }
    return total;
}

std::uint32_t TunePlan::swung(std::uint32_t tick) const
{
    if (!style.swing) {
        return tick;
    }
    constexpr std::uint32_t kBeat = kTicksPerQuarter;
    constexpr std::uint32_t kHalf = kBeat / 2;
    constexpr std::uint32_t kLong = 2 * kBeat / 3;
    const std::uint32_t start = tick - tick % kBeat;
    const std::uint32_t within = tick % kBeat;
    // The first half of a beat is stretched to two thirds and the second squeezed into the rest.
    // Halfway moves to 2/3 and three quarters to 5/6, while beat starts stay put, so order is
    // kept.
    if (within <= kHalf) {
        return start + within * kLong / kHalf;
    }
    return start + kLong + (within - kHalf) * (kBeat - kLong) / kHalf;
}

void playNote(MidiTrack& track,
    const TunePlan& plan,
    int channel,
    std::uint32_t start,
    std::uint32_t length,
    int key,
    double velocity)
{
    // Swinging both ends, not the length, keeps neighbours joined: an eighth on the beat lasts 2/3
    // of it, the next 1/3.
    const std::uint32_t from = plan.swung(start);
    const std::uint32_t to = plan.swung(start + length);
    track.note(from,
        std::max<std::uint32_t>(1, to - from),
        channel,
        key,
        static_cast<int>(std::lround(velocity)));
}

TunePlan planTune(const TuneEntry& tune)
{
    // The order of draws is part of each tune: tonic, tempo, target length, A chords, B chords,
    // form. Adding or moving one changes what follows.
    Rng rng(tune.seed);
    const TuneStyle& style = tune.style;
    TunePlan plan {.style = style,
        .meter = shapeOf(style.meter),
        .tonicPc = kFriendlyTonics[static_cast<std::size_t>(
            rng.range(0, static_cast<int>(kFriendlyTonics.size()) - 1))],
        .mode = modeOf(style.harmony),
        .quartersPerMinute = static_cast<double>(rng.range(style.tempoLow, style.tempoHigh)),
        .introBars = 0,
        .sections = {},
        .cadenceBars = 2,
        .barChords = {}};

    const double barSeconds =
        60.0 * plan.meter.barTicks / kTicksPerQuarter / plan.quartersPerMinute;
    // Short bars get a longer introduction: 4/4 at 120 has 2-second bars and four of them, at 80
    // it has 3-second bars and two.
    plan.introBars = barSeconds < 2.2 ? 4 : 2;
    const int bars = sectionBars(style.harmony);
    const double targetSeconds =
        rng.between(style.idle ? 110.0 : 100.0, style.idle ? 150.0 : 140.0);
    // The extra 1 is the final bar. With a 120-second target, 2-second bars and a 4-bar
    // introduction, 106 seconds remain; sections of 8 bars would then give 6.6, rounded to 7.
    const double bodySeconds = targetSeconds - barSeconds * (plan.introBars + plan.cadenceBars + 1);
    const int sectionCount = std::max(3, static_cast<int>(bodySeconds / (barSeconds * bars) + 0.5));

    std::map<char, std::vector<Chord>> chordsOf;
    chordsOf['A'] = drawSectionChords(style.harmony, false, rng);
    chordsOf['B'] = drawSectionChords(style.harmony, true, rng);
    const std::string_view form =
        kForms[static_cast<std::size_t>(rng.range(0, static_cast<int>(kForms.size()) - 1))];

    const std::vector<Chord>& opening = chordsOf['A'];
    for (int bar = 0; bar < plan.introBars; ++bar) {
        plan.barChords.push_back(opening[static_cast<std::size_t>(bar % 4)]);
    }
    std::map<char, int> heard;
    for (int i = 0; i < sectionCount; ++i) {
        const char letter = form[static_cast<std::size_t>(i) % form.size()];
        // Must come before the chords are appended, because totalBars() is the section's first bar
        // only until then. The counter gives AABA the occurrences 0, 1, 0, 2.
        plan.sections.push_back({letter, plan.totalBars(), bars, heard[letter]++});
        const std::vector<Chord>& chords = chordsOf[letter];
        // The drawn chords must number exactly `bars`, or sections and chords drift apart.
        plan.barChords.insert(plan.barChords.end(), chords.begin(), chords.end());
    }
    for (const Chord& chord : cadenceChords(style.harmony)) {
        plan.barChords.push_back(chord);
    }
    plan.barChords.push_back(finalChord(style.harmony));
    return plan;
}

} // namespace corvandel::assets::audio
