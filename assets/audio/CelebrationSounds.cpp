// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a game: the closing gong, cheering crowds and fanfares.
#include "SoundEffects.h"
#include "SoundMotifs.h"

#include <array>

namespace corvandel::assets::audio {
namespace {

// Builds the closing sounds by layering timed tones, noise and ready-made motifs on a SoundCanvas,
// with times in seconds from the start of the sound. The fanfares are tables of FanfareNote that
// playBrass turns into brass notes; entries with the same start time form a chord. The recipe
// table ties each drawing function to a name and a number, and celebrationSoundRecipes hands that
// table out.
struct FanfareNote
{
    double atS;
    double midiNote;
    double lengthS;
};

// The gain applies to each note and is not shared across a chord.
void playBrass(SoundCanvas& c, std::span<const FanfareNote> notes, double gain)
{
    for (const FanfareNote& n : notes) {
        brassNote(c, n.atS, n.midiNote, n.lengthS, gain);
    }
}

// The game is over: a low gong with a shimmering tail.
void gong(SoundCanvas& c)
{
    // Partials at uneven ratios such as 1.48 and 2.76 make the tone metallic rather than a clear
    // pitch; 1.48 times 98 Hz is about 145 Hz.
    c.add(Tone {.startS = 0.0,
        .lengthS = 2.2,
        .frequencyHz = 98.0,
        .partials = {{1.0, 1.0}, {1.48, 0.6}, {2.0, 0.45}, {2.76, 0.35}, {3.43, 0.2}, {4.1, 0.12}},
        .envelope = {.attackS = 0.004, .decayS = 0.8, .releaseS = 0.5},
        .vibratoHz = 3.0,
        .vibratoSemitones = 0.02,
        .gain = 1.0});
    c.add(Noise {.startS = 0.0,
        .lengthS = 1.5,
        .filter = FilterKind::BandPass,
        .cutoffHz = 3000.0,
        .endCutoffHz = 1500.0,
        .q = 3.0,
        .envelope = {.attackS = 0.002, .decayS = 0.4, .releaseS = 0.4},
        .gain = 0.25});
}

void crowdOfTwo(SoundCanvas& c)
{
    crowd(c, 0.0, 2.8, 0.25, 1.0);
    applause(c, 0.1, 2.6, 30.0, 0.5);
}

void crowdOfFour(SoundCanvas& c)
{
    crowd(c, 0.0, 3.6, 0.35, 1.0);
    applause(c, 0.1, 3.4, 60.0, 0.6);
    whistle(c, 0.6, 0.7, 0.12);
    whistle(c, 1.7, 0.6, 0.1);
}

void cheer(SoundCanvas& c)
{
    crowd(c, 0.0, 2.6, 0.15, 1.0);
    crowd(c, 0.9, 1.6, 0.1, 0.6);
    whistle(c, 0.3, 0.8, 0.12);
    applause(c, 0.2, 2.3, 40.0, 0.45);
}

// A rising call of three pickups to a held major chord over a timpani stroke.
void fanfareRising(SoundCanvas& c)
{
    constexpr std::array kNotes = {
        FanfareNote {0.0, 67.0, 0.14},
        FanfareNote {0.15, 67.0, 0.14},
        FanfareNote {0.3, 67.0, 0.14},
        FanfareNote {0.45, 72.0, 0.45},
        FanfareNote {0.9, 67.0, 0.2},
        FanfareNote {1.1, 72.0, 0.2},
        FanfareNote {1.3, 76.0, 1.2},
        FanfareNote {1.3, 72.0, 1.2},
        FanfareNote {1.3, 67.0, 1.2},
    };
    playBrass(c, kNotes, 0.35);
    // The strokes are timed by hand to the table above: 0.45 is the first high note and 1.3 the
    // held chord. Move them together.
    timpani(c, 0.45, 48.0, 0.8);
    timpani(c, 1.3, 43.0, 0.9);
}

// A march-like call that ends on a held chord with a snare roll under it.
void fanfareMarch(SoundCanvas& c)
{
    constexpr std::array kNotes = {
        FanfareNote {0.0, 70.0, 0.2},
        FanfareNote {0.25, 74.0, 0.2},
        FanfareNote {0.5, 77.0, 0.4},
        FanfareNote {0.95, 74.0, 0.15},
        FanfareNote {1.12, 77.0, 0.15},
        FanfareNote {1.3, 82.0, 1.6},
        FanfareNote {1.3, 77.0, 1.6},
        FanfareNote {1.3, 74.0, 1.6},
        FanfareNote {1.3, 70.0, 1.6},
    };
    playBrass(c, kNotes, 0.3);
    snareRoll(c, 0.5, 0.8, 0.35);
    timpani(c, 1.3, 46.0, 1.0);
}

constexpr std::array kCelebrationRecipes = {
    SoundRecipe {"KXBENDT1", 2.2, gong},
    SoundRecipe {"KXBFO2CRWD", 2.8, crowdOfTwo},
    SoundRecipe {"KXBFO4CRWD", 3.6, crowdOfFour},
    SoundRecipe {"KXBSCHEER2", 2.6, cheer},
    SoundRecipe {"KXBWINNER1", 2.6, fanfareRising},
    SoundRecipe {"KXBWINNER2", 3.0, fanfareMarch},
};

} // namespace

std::span<const SoundRecipe> celebrationSoundRecipes()
{
    // The span points at a constant with static lifetime, so it stays valid after the return.
    return kCelebrationRecipes;
}

} // namespace corvandel::assets::audio
