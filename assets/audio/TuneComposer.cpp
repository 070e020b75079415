// SPDX-License-Identifier: GPL-3.0-or-later
#include "TuneComposer.h"

#include "BassLine.h"
#include "ChordPart.h"
#include "DrumPart.h"
#include "MelodyLine.h"
#include "MidiFile.h"
#include "TunePlan.h"

#include <string>

namespace corvandel::assets::audio {
namespace {

// A MIDI channel holds one program, volume and pan at a time, so each part needs its own. Drums
// use kDrumChannel, since General MIDI sets a channel aside for percussion.
constexpr int kLeadChannel = 0;
constexpr int kChordChannel = 1;
constexpr int kBassChannel = 2;
constexpr int kPadChannel = 3;

// General MIDI controllers.
constexpr int kVolume = 7;
constexpr int kPan = 10;
constexpr int kReverb = 91;

// Each part draws from its own stream, so a change to one part leaves the others as they were.
std::uint64_t partSeed(std::uint64_t tuneSeed, int part)
{
    // The + 1 keeps part 0 from multiplying to zero, which would seed the mixer with the bare tune
    // seed that planTune starts from.
    Rng mixer(tuneSeed ^ (0xD1B54A32D192ED03ULL * static_cast<std::uint64_t>(part + 1)));
    return mixer.next();
}

MidiTrack conductor(const TuneEntry& tune, const TunePlan& plan)
{
    MidiTrack track {std::string(tune.name)};
    track.tempo(0, plan.quartersPerMinute);
    track.timeSignature(0, plan.meter.numerator, plan.meter.denominator);
    track.keySignature(0, keySignatureSharps(plan.tonicPc, plan.mode), plan.mode == Mode::Minor);
    // One tempo event per quarter approximates a smooth slow-down. In 4/4 the last three bars give
    // 12 events: at 120 the first repeats 120 and the last sets 92.5.
    for (std::uint32_t tick = plan.barTick(plan.ritardandoBar()); tick < plan.endTick();
         tick += kTicksPerQuarter) {
        track.tempo(tick, plan.tempoAt(tick));
    }
    return track;
}

MidiTrack instrument(const char* name, int channel, int program, int volume, int pan)
{
    MidiTrack track {name};
    // Sound and mix are set at tick 0, ahead of the notes the part writers add. Pan 64 is the
    // centre; lower is left, higher is right.
    track.programChange(0, channel, program);
    track.controlChange(0, channel, kVolume, volume);
    track.controlChange(0, channel, kPan, pan);
    track.controlChange(0, channel, kReverb, 48);
    return track;
}

} // namespace

std::vector<unsigned char> composeTune(const TuneEntry& tune)
{
    const TunePlan plan = planTune(tune);
    const TuneStyle& style = plan.style;
    std::vector<MidiTrack> tracks;
    // The tempo map goes first, where multi-track MIDI files keep it.
    tracks.push_back(conductor(tune, plan));

    MidiTrack lead = instrument("Lead", kLeadChannel, style.lead.program, 100, 64);
    writeMelody(plan, lead, kLeadChannel, partSeed(tune.seed, 0));
    tracks.push_back(std::move(lead));

    MidiTrack chords = instrument("Chords", kChordChannel, style.chords.program, 84, 44);
    writeChords(plan, chords, kChordChannel, partSeed(tune.seed, 1));
    tracks.push_back(std::move(chords));

    // Part numbers are fixed, so leaving out the bass does not alter the drums' seed.
    if (style.bass != BassStyle::None) {
        MidiTrack bass = instrument("Bass", kBassChannel, style.bassProgram, 96, 64);
        writeBass(plan, bass, kBassChannel, partSeed(tune.seed, 2));
        tracks.push_back(std::move(bass));
    }
    if (style.padProgram != kNoProgram) {
        MidiTrack pad = instrument("Pad", kPadChannel, style.padProgram, 70, 84);
        // No seed is passed: the pad follows from the plan alone.
        writePad(plan, pad, kPadChannel);
        tracks.push_back(std::move(pad));
    }
    if (style.drums != DrumKit::None) {
        MidiTrack drums = instrument("Drums", kDrumChannel, 0, 92, 64);
        writeDrums(plan, drums, partSeed(tune.seed, 3));
        tracks.push_back(std::move(drums));
    }
    return encodeMidiFile(tracks);
}

double tuneSeconds(const TuneEntry& tune)
{
    // Planning again from the same seed gives the same plan composeTune uses, so no notes need
    // writing.
    return planTune(tune).seconds();
}

} // namespace corvandel::assets::audio
