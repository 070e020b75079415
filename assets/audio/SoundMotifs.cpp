// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundMotifs.h"

#include <algorithm>

namespace corvandel::assets::audio {

// Builds small recognisable sounds by placing tones and noise bursts on a canvas, with times in
// seconds from the canvas start and gain scaling everything a call adds. Nothing is returned or
// kept between calls; the sounds simply add up in the canvas. Several functions also draw
// variations from the canvas's own generator, which supplies the noise samples too, so adding or
// reordering calls or draws changes the noise that follows.
void cardSnap(SoundCanvas& canvas, double atS, double brightnessHz, double gain)
{
    canvas.add(Noise {.startS = atS,
        .lengthS = 0.05,
        .filter = FilterKind::HighPass,
        .cutoffHz = brightnessHz,
        .q = 0.8,
        .envelope = {.attackS = 0.0008, .decayS = 0.009, .releaseS = 0.01},
        .gain = gain});
    // A quiet falling thump gives the snap some body; it outlasts the noise, whose decay is less
    // than half as long.
    canvas.add(Tone {.startS = atS,
        .lengthS = 0.08,
        .frequencyHz = 150.0,
        .endFrequencyHz = 90.0,
        .partials = {{1.0, 1.0}, {2.3, 0.3}},
        .envelope = {.attackS = 0.001, .decayS = 0.02, .releaseS = 0.02},
        .gain = 0.5 * gain});
}

// The envelope scales with the length, so short and long slides share one shape: a rise over the
// first 40%, decay to about 0.37 by 70%, then a fade to silence.
void cardSlide(
    SoundCanvas& canvas, double atS, double lengthS, double fromHz, double toHz, double gain)
{
    canvas.add(Noise {.startS = atS,
        .lengthS = lengthS,
        .filter = FilterKind::BandPass,
        .cutoffHz = fromHz,
        .endCutoffHz = toHz,
        .q = 1.1,
        .envelope = {.attackS = 0.4 * lengthS, .decayS = 0.3 * lengthS, .releaseS = 0.3 * lengthS},
        .gain = gain});
}

// The partials are not whole multiples of the base, much like those of a struck bar, which is why
// this sounds like wood and not like a string. The noise click follows the pitch at three times
// its frequency.
void woodTap(SoundCanvas& canvas, double atS, double frequencyHz, double gain)
{
    canvas.add(Tone {.startS = atS,
        .lengthS = 0.16,
        .frequencyHz = frequencyHz,
        .partials = {{1.0, 1.0}, {2.76, 0.45}, {5.4, 0.2}, {8.9, 0.08}},
        .envelope = {.attackS = 0.0008, .decayS = 0.03, .releaseS = 0.03},
        .gain = gain});
    canvas.add(Noise {.startS = atS,
        .lengthS = 0.02,
        .filter = FilterKind::BandPass,
        .cutoffHz = 3.0 * frequencyHz,
        .q = 2.0,
        .envelope = {.attackS = 0.0005, .decayS = 0.004, .releaseS = 0.005},
        .gain = 1.5 * gain});
}

// The 4.07 and 6.1 partials lie slightly off whole multiples and give a metallic edge. Decay
// follows the ring time: with a ring of 1 second the level is down to about 0.07 when the final
// fade starts at 0.8.
void chime(SoundCanvas& canvas, double atS, double midiNote, double ringS, double gain)
{
    canvas.add(Tone {.startS = atS,
        .lengthS = ringS,
        .frequencyHz = noteHz(midiNote),
        .partials = {{1.0, 1.0}, {2.0, 0.35}, {3.0, 0.12}, {4.07, 0.18}, {6.1, 0.05}},
        .envelope = {.attackS = 0.002, .decayS = 0.3 * ringS, .releaseS = 0.2 * ringS},
        .gain = gain});
}

void brassNote(SoundCanvas& canvas, double atS, double midiNote, double lengthS, double gain)
{
    std::vector<Partial> partials;
    for (int n = 1; n <= 10; ++n) {
        // Amplitude falls roughly with the square of the harmonic number: about 1.35 for the
        // first, 0.86 for the second and 0.07 for the tenth.
        partials.push_back({static_cast<double>(n), 1.0 / (0.6 + 0.4 * n * n * 0.35)});
    }
    // The slow decay keeps the note nearly sustained. The release is capped at 0.12 seconds but
    // shrinks for notes under 0.3, so a 0.2 second note fades over 0.08 and keeps some of its
    // body.
    canvas.add(Tone {.startS = atS,
        .lengthS = lengthS,
        .frequencyHz = noteHz(midiNote),
        .partials = partials,
        .envelope = {.attackS = 0.035,
            .decayS = 2.5 * lengthS,
            .releaseS = std::min(0.12, 0.4 * lengthS)},
        .vibratoHz = 5.5,
        .vibratoSemitones = 0.08,
        .gain = gain});
}

// Rises or falls depending on which frequency is higher; a toHz of 0 holds the starting pitch.
void blip(SoundCanvas& canvas, double atS, double fromHz, double toHz, double lengthS, double gain)
{
    canvas.add(Tone {.startS = atS,
        .lengthS = lengthS,
        .frequencyHz = fromHz,
        .endFrequencyHz = toHz,
        .partials = {{1.0, 1.0}, {2.0, 0.15}},
        .envelope = {.attackS = 0.002, .decayS = 0.35 * lengthS, .releaseS = 0.3 * lengthS},
        .gain = gain});
}

// Unlike cardSlide, the level peaks at the middle, and the fade begins at 60% of the length, so
// the sound swells and passes.
void whoosh(
    SoundCanvas& canvas, double atS, double lengthS, double fromHz, double toHz, double gain)
{
    canvas.add(Noise {.startS = atS,
        .lengthS = lengthS,
        .filter = FilterKind::BandPass,
        .cutoffHz = fromHz,
        .endCutoffHz = toHz,
        .q = 0.9,
        .envelope = {.attackS = 0.5 * lengthS, .decayS = 0.25 * lengthS, .releaseS = 0.4 * lengthS},
        .gain = gain});
}

void crowd(SoundCanvas& canvas, double atS, double lengthS, double swellS, double gain)
{
    // Vowel-like bands: a crowd is many open vowels at once.
    constexpr double kFormantsHz[] = {350.0, 620.0, 900.0, 1250.0, 2400.0};
    // Paired by index with the bands above, whose size drives the loop, so both arrays must keep
    // the same length.
    constexpr double kLevels[] = {0.9, 1.0, 0.8, 0.55, 0.3};
    for (std::size_t f = 0; f < std::size(kFormantsHz); ++f) {
        for (int layer = 0; layer < 3; ++layer) {
            Rng& rng = canvas.rng();
            // Three layers per band, each with its own start, pitch drift and wander rate, keep
            // the 15 bursts from moving in step. Braced initialisers are evaluated in order, so
            // the draws are repeatable. The late starts let the sound run up to 0.15 seconds past
            // lengthS.
            canvas.add(Noise {.startS = atS + rng.between(0.0, 0.15),
                .lengthS = lengthS,
                .filter = FilterKind::BandPass,
                .cutoffHz = kFormantsHz[f] * rng.between(0.9, 1.1),
                .endCutoffHz = kFormantsHz[f] * rng.between(0.85, 1.0),
                .q = 2.5,
                .envelope = {.attackS = swellS,
                    .decayS = 0.6 * lengthS,
                    .releaseS = 0.45 * lengthS},
                .gain = gain * kLevels[f],
                .wanderHz = rng.between(3.0, 9.0),
                .wanderDepth = 0.7});
        }
    }
}

// Squaring the position crowds the claps toward the start: 0.5 lands at a quarter of the length,
// so about half of them fall in that first quarter. The same position also lowers the gain, down
// to 0.4 of its value at the end.
void applause(SoundCanvas& canvas, double atS, double lengthS, double perSecond, double gain)
{
    Rng& rng = canvas.rng();
    const int claps = static_cast<int>(perSecond * lengthS);
    for (int i = 0; i < claps; ++i) {
        const double position = rng.uniform();
        // Fewer claps toward the end: the applause thins out as it fades.
        const double at = atS + lengthS * position * position;
        canvas.add(Noise {.startS = at,
            .lengthS = 0.03,
            .filter = FilterKind::BandPass,
            .cutoffHz = rng.between(900.0, 2000.0),
            .q = 1.4,
            .envelope = {.attackS = 0.0007, .decayS = 0.007, .releaseS = 0.01},
            .gain = gain * rng.between(0.4, 1.0) * (1.0 - 0.6 * position)});
    }
}

void whistle(SoundCanvas& canvas, double atS, double lengthS, double gain)
{
    Rng& rng = canvas.rng();
    // Drawn once and shared by both tones, so the fall starts at the very pitch where the rise
    // ended. The first tone fades out and the second fades in at the joint, which hides the
    // restart of the phase.
    const double top = rng.between(2300.0, 3000.0);
    canvas.add(Tone {.startS = atS,
        .lengthS = 0.35 * lengthS,
        .frequencyHz = 0.7 * top,
        .endFrequencyHz = top,
        .envelope = {.attackS = 0.03, .decayS = 0.0, .releaseS = 0.02},
        .vibratoHz = 7.0,
        .vibratoSemitones = 0.15,
        .gain = gain});
    canvas.add(Tone {.startS = atS + 0.35 * lengthS,
        .lengthS = 0.65 * lengthS,
        .frequencyHz = top,
        .endFrequencyHz = 0.6 * top,
        .envelope = {.attackS = 0.01, .decayS = 0.0, .releaseS = 0.3 * lengthS},
        .vibratoHz = 7.0,
        .vibratoSemitones = 0.15,
        .gain = gain});
}

// The 1.5 and 1.98 partials suggest a drum's pitch without a full harmonic series. The length is
// fixed at 1.2 seconds, so a canvas must leave that much room for the whole ring.
void timpani(SoundCanvas& canvas, double atS, double midiNote, double gain)
{
    canvas.add(Tone {.startS = atS,
        .lengthS = 1.2,
        .frequencyHz = noteHz(midiNote),
        .partials = {{1.0, 1.0}, {1.5, 0.5}, {1.98, 0.35}, {2.44, 0.2}},
        .envelope = {.attackS = 0.003, .decayS = 0.35, .releaseS = 0.2},
        .gain = gain});
    canvas.add(Noise {.startS = atS,
        .lengthS = 0.08,
        .filter = FilterKind::LowPass,
        .cutoffHz = 600.0,
        .envelope = {.attackS = 0.001, .decayS = 0.02, .releaseS = 0.03},
        .gain = 0.8 * gain});
}

// Strokes start every 0.035 seconds but last 0.06, so neighbours overlap into a roll. One second
// gives 28 strokes, as the count is rounded down, and a length under one interval adds nothing.
void snareRoll(SoundCanvas& canvas, double atS, double lengthS, double gain)
{
    constexpr double kStrokeS = 0.035;
    const int strokes = static_cast<int>(lengthS / kStrokeS);
    for (int i = 0; i < strokes; ++i) {
        // Grows from 0.4 at the first stroke to 1.0 at the last; the max avoids dividing by zero
        // when there is a single stroke, which then plays at 0.4.
        const double swell = 0.4 + 0.6 * static_cast<double>(i) / std::max(1, strokes - 1);
        canvas.add(Noise {.startS = atS + i * kStrokeS,
            .lengthS = 0.06,
            .filter = FilterKind::HighPass,
            .cutoffHz = 1800.0,
            .q = 0.7,
            .envelope = {.attackS = 0.001, .decayS = 0.015, .releaseS = 0.02},
            .gain = gain * swell * ((i % 2) == 0 ? 1.0 : 0.8)});
    }
}

} // namespace corvandel::assets::audio
