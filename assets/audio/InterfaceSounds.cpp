// SPDX-License-Identifier: GPL-3.0-or-later
// Cues of the windows, menus and panels.
#include "SoundEffects.h"
#include "SoundMotifs.h"

#include <array>

namespace corvandel::assets::audio {
namespace {

// The start window grows: a rising rush of air with a glint at the top.
void windowGrows(SoundCanvas& c)
{
    whoosh(c, 0.0, 0.5, 300.0, 5000.0, 1.0);
    c.add(Tone {.startS = 0.05,
        .lengthS = 0.45,
        .frequencyHz = 500.0,
        .endFrequencyHz = 1500.0,
        .partials = {{1.0, 1.0}, {1.005, 0.8}},
        .envelope = {.attackS = 0.2, .decayS = 0.0, .releaseS = 0.2},
        .gain = 0.15});
    chime(c, 0.42, 96.0, 0.2, 0.25);
}

// A panel closes, a game begins, a message starts to pulse: a soft pop.
void softPop(SoundCanvas& c)
{
    blip(c, 0.0, 320.0, 150.0, 0.16, 1.0);
    c.add(Noise {.startS = 0.0,
        .lengthS = 0.015,
        .filter = FilterKind::BandPass,
        .cutoffHz = 2000.0,
        .q = 1.0,
        .envelope = {.attackS = 0.0005, .decayS = 0.003, .releaseS = 0.005},
        .gain = 0.4});
}

// An option chosen: a crisp two-step tick.
void optionTick(SoundCanvas& c)
{
    blip(c, 0.0, 1200.0, 1200.0, 0.045, 0.8);
    blip(c, 0.05, 1800.0, 1800.0, 0.06, 0.7);
}

// A screen opens: two bells going up.
void screenOpens(SoundCanvas& c)
{
    chime(c, 0.0, 76.0, 0.25, 0.7);
    chime(c, 0.12, 83.0, 0.32, 0.8);
}

// A screen closes, a countdown second: a short zoom downward.
void zoomDown(SoundCanvas& c)
{
    blip(c, 0.0, 1400.0, 480.0, 0.24, 0.7);
    whoosh(c, 0.0, 0.24, 4000.0, 900.0, 0.5);
}

// Refused: two low buzzy notes falling.
void refused(SoundCanvas& c)
{
    const std::vector<Partial> buzz = {{1.0, 1.0}, {3.0, 0.33}, {5.0, 0.2}, {7.0, 0.12}};
    c.add(Tone {.startS = 0.0,
        .lengthS = 0.16,
        .frequencyHz = 220.0,
        .partials = buzz,
        .envelope = {.attackS = 0.005, .decayS = 0.0, .releaseS = 0.03},
        .gain = 0.6});
    c.add(Tone {.startS = 0.19,
        .lengthS = 0.24,
        .frequencyHz = 185.0,
        .endFrequencyHz = 170.0,
        .partials = buzz,
        .envelope = {.attackS = 0.005, .decayS = 0.0, .releaseS = 0.08},
        .gain = 0.6});
}

// The backgrounds choice: a glassy arpeggio.
void glassArpeggio(SoundCanvas& c)
{
    constexpr std::array kNotes = {84.0, 88.0, 91.0, 96.0};
    for (std::size_t i = 0; i < kNotes.size(); ++i) {
        chime(c, 0.08 * static_cast<double>(i), kNotes[i], 0.5, 0.5);
    }
}

// A skin change: a sweep up, bright detuned voices settling on a chord.
void skinSweep(SoundCanvas& c)
{
    whoosh(c, 0.0, 0.6, 500.0, 7000.0, 0.7);
    constexpr std::array kChord = {72.0, 76.0, 79.0};
    for (const double note : kChord) {
        c.add(Tone {.startS = 0.35,
            .lengthS = 0.55,
            .frequencyHz = noteHz(note),
            .partials = {{1.0, 1.0}, {1.004, 0.7}, {2.0, 0.2}},
            .envelope = {.attackS = 0.08, .decayS = 0.3, .releaseS = 0.2},
            .gain = 0.25});
    }
}

// The updater opens, a step of the play: a soft three-note vibraphone fall.
void vibraphoneFall(SoundCanvas& c)
{
    constexpr std::array kNotes = {79.0, 76.0, 72.0};
    for (std::size_t i = 0; i < kNotes.size(); ++i) {
        c.add(Tone {.startS = 0.13 * static_cast<double>(i),
            .lengthS = 0.42,
            .frequencyHz = noteHz(kNotes[i]),
            .partials = {{1.0, 1.0}, {4.0, 0.15}},
            .envelope = {.attackS = 0.003, .decayS = 0.18, .releaseS = 0.1},
            .vibratoHz = 6.0,
            .vibratoSemitones = 0.03,
            .gain = 0.6});
    }
}

// The close box: a lid popping open.
void lidPop(SoundCanvas& c)
{
    blip(c, 0.0, 240.0, 520.0, 0.09, 1.0);
    woodTap(c, 0.1, 420.0, 0.6);
}

// A little music box: three high plucked notes.
void musicBox(SoundCanvas& c)
{
    constexpr std::array kNotes = {96.0, 91.0, 100.0};
    for (std::size_t i = 0; i < kNotes.size(); ++i) {
        chime(c, 0.14 * static_cast<double>(i), kNotes[i], 0.3, 0.6);
    }
}

// A request or an answer from the other player: a springy boing.
void boing(SoundCanvas& c)
{
    c.add(Tone {.startS = 0.0,
        .lengthS = 0.65,
        .frequencyHz = 170.0,
        .endFrequencyHz = 620.0,
        .partials = {{1.0, 1.0}, {2.0, 0.3}, {3.0, 0.1}},
        .envelope = {.attackS = 0.004, .decayS = 0.25, .releaseS = 0.15},
        .vibratoHz = 11.0,
        .vibratoSemitones = 1.2,
        .gain = 1.0});
}

void cancelBlips(SoundCanvas& c)
{
    blip(c, 0.0, 880.0, 880.0, 0.12, 0.8);
    blip(c, 0.14, 587.0, 560.0, 0.18, 0.8);
}

// Ice crystals: a cluster of high inharmonic bells.
void iceChime(SoundCanvas& c)
{
    Rng& rng = c.rng();
    for (int i = 0; i < 7; ++i) {
        c.add(Tone {.startS = 0.05 * i + rng.between(0.0, 0.02),
            .lengthS = 0.45,
            .frequencyHz = rng.between(2200.0, 4200.0),
            .partials = {{1.0, 1.0}, {2.71, 0.3}, {4.93, 0.1}},
            .envelope = {.attackS = 0.001, .decayS = 0.12, .releaseS = 0.1},
            .gain = rng.between(0.3, 0.6)});
    }
}

void oopsSlide(SoundCanvas& c)
{
    c.add(Tone {.startS = 0.0,
        .lengthS = 0.45,
        .frequencyHz = 900.0,
        .endFrequencyHz = 280.0,
        .partials = {{1.0, 1.0}, {2.0, 0.2}},
        .envelope = {.attackS = 0.01, .decayS = 0.0, .releaseS = 0.15},
        .vibratoHz = 8.0,
        .vibratoSemitones = 0.5,
        .gain = 0.8});
}

// A whispered "psst": two hisses.
void psst(SoundCanvas& c)
{
    for (const double at : {0.0, 0.25}) {
        c.add(Noise {.startS = at,
            .lengthS = 0.2,
            .filter = FilterKind::HighPass,
            .cutoffHz = 4200.0,
            .q = 0.7,
            .envelope = {.attackS = 0.04, .decayS = 0.08, .releaseS = 0.08},
            .gain = 1.0});
    }
}

void savedRise(SoundCanvas& c)
{
    constexpr std::array kNotes = {84.0, 88.0, 91.0};
    for (std::size_t i = 0; i < kNotes.size(); ++i) {
        chime(c, 0.07 * static_cast<double>(i), kNotes[i], 0.25, 0.6);
    }
}

void savedDing(SoundCanvas& c)
{
    chime(c, 0.0, 79.0, 0.5, 0.6);
    chime(c, 0.0, 84.0, 0.5, 0.5);
}

constexpr std::array kInterfaceRecipes = {
    SoundRecipe {"KXBFRMZ", 0.62, windowGrows},
    SoundRecipe {"KXBHP", 0.18, softPop},
    SoundRecipe {"KXBOPSNEXT", 0.12, optionTick},
    SoundRecipe {"KXBMNU", 0.45, screenOpens},
    SoundRecipe {"KXBZOOMCRD", 0.26, zoomDown},
    SoundRecipe {"KXBWA", 0.45, refused},
    SoundRecipe {"KXBOOR1", 0.75, glassArpeggio},
    SoundRecipe {"KXBOOR2", 0.9, skinSweep},
    SoundRecipe {"KXBOOR3", 0.7, vibraphoneFall},
    SoundRecipe {"KXBPTYBOX1", 0.3, lidPop},
    SoundRecipe {"KXBPTYBOX2", 0.6, musicBox},
    SoundRecipe {"KXBXBOINGX", 0.66, boing},
    SoundRecipe {"KXBCANCEL1", 0.34, cancelBlips},
    SoundRecipe {"KXBICG", 0.8, iceChime},
    SoundRecipe {"KXBOS", 0.46, oopsSlide},
    SoundRecipe {"KXBPSTXXX", 0.46, psst},
    SoundRecipe {"KXBSVE1", 0.42, savedRise},
    SoundRecipe {"KXBSVE2", 0.5, savedDing},
};

} // namespace

std::span<const SoundRecipe> interfaceSoundRecipes()
{
    return kInterfaceRecipes;
}

} // namespace corvandel::assets::audio
