// SPDX-License-Identifier: GPL-3.0-or-later
#include "TuneCatalogue.h"

#include <array>

namespace corvandel::assets::audio {
namespace {

using C = CompStyle;
using B = BassStyle;
using D = DrumKit;
using H = HarmonyKind;
using M = Meter;

// General MIDI programs with the keys each sounds well in, as a lead or as chords.
constexpr Voice kPiano {0, 60, 88};
// Both the lead and the chords of MIDIZEBBPIANO1 use this voice, so the two parts share keys 60 to
// 88 and are told apart by channel, volume and pan rather than by register.
constexpr Voice kBrightPiano {1, 60, 88};
// Programs count from 0, as they are sent in the MIDI message; charts that count from 1 list this
// one as 4. The other two numbers are MIDI keys, where 60 is middle C, so this range runs from ten
// semitones below it to ten above.
constexpr Voice kHonkyTonk {3, 50, 70};
constexpr Voice kElectricPiano {4, 52, 74};
constexpr Voice kHarpsichord {6, 53, 72};
constexpr Voice kClavinet {7, 55, 72};
constexpr Voice kCelesta {8, 72, 96};
constexpr Voice kVibraphone {11, 60, 84};
constexpr Voice kMarimba {12, 55, 76};
// The range lies mostly above the marimba's 55 to 76. In MIDIORU3SMILES, where the xylophone leads
// over marimba arpeggios, the two can meet only on keys 67 to 76.
constexpr Voice kXylophone {13, 67, 91};
constexpr Voice kDrawbarOrgan {16, 52, 72};
constexpr Voice kRockOrgan {18, 52, 72};
constexpr Voice kAccordion {21, 58, 84};
constexpr Voice kHarmonica {22, 60, 84};
// One range has to suit two roles: chords under a trumpet in MIDITOLVSS, and both lead and chords
// in MIDIXZEBGUITAR. Narrowing it for one role changes the other as well.
constexpr Voice kNylonGuitar {24, 52, 79};
constexpr Voice kSteelGuitar {25, 52, 76};
constexpr Voice kJazzGuitar {26, 55, 79};
constexpr Voice kCleanGuitar {27, 55, 79};
constexpr Voice kMutedGuitar {28, 52, 70};
// Plays the chords of MIDIORUEXTREME, under the higher distortion guitar, and the lead of
// MIDITOLVLR. An edit to its keys therefore reaches a chord part and a melody.
constexpr Voice kOverdriveGuitar {29, 52, 72};
constexpr Voice kDistortionGuitar {30, 55, 84};
constexpr Voice kViolin {40, 62, 91};
constexpr Voice kHarp {46, 52, 79};
constexpr Voice kTrumpet {56, 58, 82};
constexpr Voice kMutedTrumpet {59, 58, 82};
// Leads MIDIWULFUNKEDUP but supplies the stride chords of MIDITOLVTGAHTMI, where the piccolo's
// lowest key, 74, is just under the top of this range.
constexpr Voice kBrassSection {61, 55, 76};
constexpr Voice kAltoSax {65, 56, 80};
constexpr Voice kTenorSax {66, 50, 75};
constexpr Voice kOboe {68, 60, 86};
constexpr Voice kClarinet {71, 55, 84};
constexpr Voice kPiccolo {72, 74, 98};
constexpr Voice kFlute {73, 67, 93};
constexpr Voice kTinWhistle {78, 74, 96};
constexpr Voice kOcarina {79, 64, 86};
constexpr Voice kSquareLead {80, 60, 84};
constexpr Voice kSawLead {81, 58, 84};
// Same program as the lead above, with a lower and narrower range for use as accompaniment: the
// top falls from 84 to 74. When one sound needs different keys for different roles, it gets a
// second Voice like this.
constexpr Voice kSawChords {81, 55, 74};
constexpr Voice kFiddle {110, 62, 91};
constexpr Voice kSteelDrums {114, 60, 84};

// Bass and pad sounds are bare program numbers because TuneStyle stores only a program for those
// parts, with no key range. They go in the bassProgram and padProgram fields, which are
// neighbouring ints, so the compiler accepts them in the wrong order without complaint.
constexpr int kAcousticBass = 32;
constexpr int kFingeredBass = 33;
constexpr int kPickedBass = 34;
constexpr int kFretlessBass = 35;
constexpr int kSlapBass = 36;
constexpr int kSynthBass = 38;
// Not a bass in the General MIDI grouping, but any program can carry the bass part. Here it plays
// roots and fifths for the march.
constexpr int kTuba = 58;
// Takes the bass part of MIDIORULIBRARY, playing roots below the harpsichord with no drums.
constexpr int kCello = 42;
constexpr int kStrings = 48;
// Used in two ways: as the pad program of MIDIZEBVELKOR1, and wrapped in an inline Voice with keys
// 50 to 70 as the held chords of MIDIXORUHIDDEN. The second use needs the explicit range because
// the constant has none.
constexpr int kWarmPad = 89;

// clang-format off
constexpr std::array kTunes = {
    // While a game runs: livelier tempos and full rhythm sections.
    TuneEntry{"MIDIWULFUNKEDUP",
        {M::FourFour, false, 106, 114, H::FunkVamp, kBrassSection, 0.6, C::FunkStabs, kClavinet,
         B::Funk, kSlapBass, kNoProgram, D::Funk, false}, 0x5A17'0001},
    TuneEntry{"MIDIWULFUNKYOU",
        {M::FourFour, false, 102, 110, H::FunkVamp, kAltoSax, 0.55, C::FunkStabs, kMutedGuitar,
         B::Funk, kFingeredBass, kNoProgram, D::Funk, false}, 0x5A17'0002},
    TuneEntry{"MIDIWULSUDDENLY",
        {M::FourFour, false, 122, 132, H::Pop, kSawLead, 0.55, C::Pulse, kPiano,
         B::Eighths, kFingeredBass, kStrings, D::Pop, false}, 0x5A17'0003},
    TuneEntry{"MIDIORUEXTREME",
        {M::FourFour, false, 144, 156, H::MinorPop, kDistortionGuitar, 0.65, C::Strum, kOverdriveGuitar,
         B::Eighths, kPickedBass, kNoProgram, D::Rock, false}, 0x5A17'0004},
    TuneEntry{"MIDIORUIWANNA",
        {M::FourFour, false, 116, 126, H::Pop, kSquareLead, 0.55, C::Strum, kSteelGuitar,
         B::Eighths, kFingeredBass, kNoProgram, D::Pop, false}, 0x5A17'0005},
    TuneEntry{"MIDIORULIBRARY",
        {M::FourFour, false, 112, 120, H::Classical, kOboe, 0.5, C::Arpeggio, kHarpsichord,
         B::Roots, kCello, kNoProgram, D::None, false}, 0x5A17'0006},
    TuneEntry{"MIDIORU3SMILES",
        {M::FourFour, false, 120, 130, H::Pop, kXylophone, 0.6, C::Arpeggio, kMarimba,
         B::RootFifth, kAcousticBass, kNoProgram, D::Pop, false}, 0x5A17'0007},
    TuneEntry{"MIDITOLVBTBBA",
        {M::FourFour, true, 132, 144, H::Blues, kTenorSax, 0.55, C::Stride, kHonkyTonk,
         B::Boogie, kAcousticBass, kNoProgram, D::Shuffle, false}, 0x5A17'0008},
    TuneEntry{"MIDITOLVCCK",
        {M::FourFour, false, 124, 136, H::Folk, kFiddle, 0.6, C::Strum, kSteelGuitar,
         B::RootFifth, kAcousticBass, kNoProgram, D::Pop, false}, 0x5A17'0009},
    TuneEntry{"MIDITOLVCTYD",
        {M::FourFour, false, 112, 120, H::Pop, kViolin, 0.5, C::Arpeggio, kPiano,
         B::Roots, kFingeredBass, kStrings, D::Pop, false}, 0x5A17'000A},
    TuneEntry{"MIDITOLVFSS",
        {M::FourFour, true, 150, 166, H::Jazz, kTrumpet, 0.6, C::JazzComp, kPiano,
         B::Walking, kAcousticBass, kNoProgram, D::Swing, false}, 0x5A17'000B},
    TuneEntry{"MIDITOLVLR",
        {M::FourFour, false, 132, 144, H::Pop, kOverdriveGuitar, 0.6, C::Pulse, kRockOrgan,
         B::Eighths, kPickedBass, kNoProgram, D::Rock, false}, 0x5A17'000C},
    TuneEntry{"MIDITOLVRASIFIS",
        {M::FourFour, false, 140, 150, H::MinorPop, kSteelDrums, 0.5, C::Skank, kCleanGuitar,
         B::Reggae, kFingeredBass, kNoProgram, D::Reggae, false}, 0x5A17'000D},
    TuneEntry{"MIDITOLVSS",
        {M::FourFour, false, 126, 136, H::Jazz, kMutedTrumpet, 0.5, C::Fingerpick, kNylonGuitar,
         B::Bossa, kAcousticBass, kNoProgram, D::Bossa, false}, 0x5A17'000E},
    TuneEntry{"MIDITOLVSIFW",
        {M::ThreeFour, false, 150, 168, H::Folk, kAccordion, 0.55, C::WaltzChords, kPiano,
         B::Roots, kAcousticBass, kNoProgram, D::Waltz, false}, 0x5A17'000F},
    TuneEntry{"MIDITOLVTGAHTMI",
        {M::FourFour, false, 116, 124, H::Classical, kPiccolo, 0.55, C::Stride, kBrassSection,
         B::RootFifth, kTuba, kNoProgram, D::March, false}, 0x5A17'0010},
    TuneEntry{"MIDIZEBVELKOR1",
        {M::FourFour, false, 120, 128, H::MinorPop, kSquareLead, 0.5, C::SynthArp, kSawChords,
         B::Octaves, kSynthBass, kWarmPad, D::Disco, false}, 0x5A17'0011},
    TuneEntry{"MIDIZEBBPIANO1",
        {M::FourFour, false, 120, 132, H::Classical, kBrightPiano, 0.6, C::Stride, kBrightPiano,
         B::None, kNoProgram, kNoProgram, D::None, false}, 0x5A17'0012},
    TuneEntry{"MIDIZEBYXTPIANO1",
        {M::FourFour, false, 112, 124, H::Pop, kPiano, 0.55, C::Arpeggio, kPiano,
         B::Roots, kAcousticBass, kNoProgram, D::Pop, false}, 0x5A17'0013},
    TuneEntry{"MIDIZEBJCLAR1",
        {M::FourFour, true, 136, 150, H::Jazz, kClarinet, 0.6, C::Stride, kPiano,
         B::Walking, kAcousticBass, kNoProgram, D::Swing, false}, 0x5A17'0014},

    // While no game runs: calmer tempos, softer playing, fewer drums.
    TuneEntry{"MIDIXORUHIDDEN",
        {M::FourFour, false, 70, 78, H::Modal, kOcarina, 0.3, C::Sustain, {kWarmPad, 50, 70},
         B::Roots, kFretlessBass, kNoProgram, D::None, true}, 0x5A17'0101},
    TuneEntry{"MIDIXORUIRISH",
        {M::SixEight, false, 120, 128, H::Folk, kTinWhistle, 0.75, C::JigChords, kHarp,
         B::Jig, kAcousticBass, kNoProgram, D::Jig, true}, 0x5A17'0102},
    TuneEntry{"MIDIXZEBFLUTE",
        {M::FourFour, false, 80, 90, H::Pop, kFlute, 0.4, C::Arpeggio, kHarp,
         B::Roots, kAcousticBass, kStrings, D::None, true}, 0x5A17'0103},
    TuneEntry{"MIDIXZEBGUITAR",
        {M::FourFour, false, 84, 96, H::Classical, kNylonGuitar, 0.45, C::Fingerpick, kNylonGuitar,
         B::None, kNoProgram, kNoProgram, D::None, true}, 0x5A17'0104},
    TuneEntry{"MIDIXZEBJAZZO",
        {M::FourFour, true, 100, 112, H::Jazz, kJazzGuitar, 0.5, C::JazzComp, kPiano,
         B::Walking, kAcousticBass, kNoProgram, D::Brush, true}, 0x5A17'0105},
    TuneEntry{"MIDIXZEBSAX",
        {M::FourFour, false, 80, 90, H::Jazz, kTenorSax, 0.4, C::JazzComp, kElectricPiano,
         B::Roots, kFingeredBass, kNoProgram, D::Brush, true}, 0x5A17'0106},
    TuneEntry{"MIDIXRUV7AM",
        {M::FourFour, false, 84, 92, H::Jazz, kVibraphone, 0.4, C::Arpeggio, kElectricPiano,
         B::Roots, kFingeredBass, kNoProgram, D::Shaker, true}, 0x5A17'0107},
    TuneEntry{"MIDIXRUVACOUS",
        {M::FourFour, false, 92, 100, H::Folk, kHarmonica, 0.45, C::Strum, kSteelGuitar,
         B::RootFifth, kAcousticBass, kNoProgram, D::Shaker, true}, 0x5A17'0108},
    TuneEntry{"MIDIXRUVBASICR",
        {M::FourFour, false, 96, 104, H::Pop, kCleanGuitar, 0.45, C::Pulse, kDrawbarOrgan,
         B::Eighths, kFingeredBass, kNoProgram, D::Rock, true}, 0x5A17'0109},
    TuneEntry{"MIDIXRUVBRIGHT1",
        {M::FourFour, false, 92, 100, H::Pop, kCelesta, 0.45, C::Arpeggio, kBrightPiano,
         B::Roots, kFingeredBass, kNoProgram, D::Shaker, true}, 0x5A17'010A},
    TuneEntry{"MIDIXRUVHOPNBOP",
        {M::FourFour, true, 112, 120, H::Jazz, kAltoSax, 0.75, C::JazzComp, kPiano,
         B::Walking, kAcousticBass, kNoProgram, D::Swing, true}, 0x5A17'010B},
};
// clang-format on

} // namespace

// Rows are filled by position in the order of TuneStyle. MIDIXORUIRISH, for example, reads as 6/8,
// no swing, 120 to 128 quarters a minute, folk harmony, tin whistle at density 0.75, jig chords on
// harp, jig bass on acoustic bass, no pad, jig drums, idle. The seed after the style fixes the
// random choices, so changing it gives a different tune under the same name. Seeds are distinct,
// with low digits from 0001 for tunes during a game and from 0101 for idle ones.
std::span<const TuneEntry> tuneCatalogue()
{
    // The array has static storage and its names view string literals, so the span and the names
    // in it stay valid for the whole run. The array deduces its length from the rows, so a new row
    // is included without updating a count.
    return kTunes;
}

} // namespace corvandel::assets::audio
