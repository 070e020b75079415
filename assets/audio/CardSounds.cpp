// SPDX-License-Identifier: GPL-3.0-or-later
// Sounds of the cards and pegs themselves.
#include "SoundEffects.h"
#include "SoundMotifs.h"

#include <array>

namespace corvandel::assets::audio {
namespace {

// A card thrown to the crib or laid in the play: a short slide, then the snap on the table.
void laidCard(SoundCanvas& c)
{
    cardSlide(c, 0.0, 0.08, 3200.0, 1600.0, 0.5);
    cardSnap(c, 0.07, 2200.0, 1.0);
}

// A riffle shuffle: the flicks of the two halves speed up, then the cards are squared.
void shuffle(SoundCanvas& c)
{
    Rng& rng = c.rng();
    double at = 0.02;
    for (int i = 0; i < 44; ++i) {
        const double progress = i / 43.0;
        c.add(Noise {.startS = at,
            .lengthS = 0.02,
            .filter = FilterKind::BandPass,
            .cutoffHz = rng.between(2400.0, 4600.0),
            .q = 1.6,
            .envelope = {.attackS = 0.0006, .decayS = 0.004, .releaseS = 0.006},
            .gain = rng.between(0.5, 1.0)});
        at += rng.between(0.8, 1.2) * (0.026 - 0.012 * progress);
    }
    c.add(Noise {.startS = 0.78,
        .lengthS = 0.22,
        .filter = FilterKind::LowPass,
        .cutoffHz = 2500.0,
        .endCutoffHz = 700.0,
        .q = 0.7,
        .envelope = {.attackS = 0.02, .decayS = 0.06, .releaseS = 0.08},
        .gain = 0.35});
    woodTap(c, 0.98, 320.0, 0.35);
    cardSnap(c, 1.0, 1600.0, 0.6);
}

// Dealing: a card sent across the cloth.
void dealSweepUp(SoundCanvas& c)
{
    cardSlide(c, 0.0, 0.2, 1200.0, 3600.0, 0.8);
    cardSnap(c, 0.19, 2600.0, 0.55);
}

void dealSweepDown(SoundCanvas& c)
{
    cardSlide(c, 0.0, 0.18, 3400.0, 1100.0, 0.8);
    cardSnap(c, 0.17, 2000.0, 0.6);
}

void dealFlick(SoundCanvas& c)
{
    cardSlide(c, 0.0, 0.05, 4000.0, 2500.0, 0.6);
    cardSnap(c, 0.045, 3000.0, 0.8);
}

// A thrown card taken back into the hand: a rising lift.
void cardLifted(SoundCanvas& c)
{
    c.add(Tone {.startS = 0.0,
        .lengthS = 0.36,
        .frequencyHz = 420.0,
        .endFrequencyHz = 1700.0,
        .partials = {{1.0, 1.0}, {2.0, 0.25}, {3.0, 0.1}},
        .envelope = {.attackS = 0.04, .decayS = 0.0, .releaseS = 0.12},
        .gain = 0.5});
    c.add(Noise {.startS = 0.0,
        .lengthS = 0.36,
        .filter = FilterKind::BandPass,
        .cutoffHz = 1500.0,
        .endCutoffHz = 6000.0,
        .q = 1.0,
        .envelope = {.attackS = 0.1, .decayS = 0.0, .releaseS = 0.15},
        .gain = 0.4});
}

// Pegging: a peg pushed into its hole.
void pegTap(SoundCanvas& c)
{
    woodTap(c, 0.0, 780.0, 1.0);
}

// Pegging a larger count: the back peg lifted and set in front.
void pegLeap(SoundCanvas& c)
{
    woodTap(c, 0.0, 640.0, 0.7);
    woodTap(c, 0.13, 880.0, 1.0);
}

void slapHard(SoundCanvas& c)
{
    c.add(Noise {.startS = 0.0,
        .lengthS = 0.12,
        .filter = FilterKind::LowPass,
        .cutoffHz = 4500.0,
        .q = 0.7,
        .envelope = {.attackS = 0.0008, .decayS = 0.02, .releaseS = 0.04},
        .gain = 1.0});
    cardSnap(c, 0.0, 1200.0, 0.8);
}

void slapLight(SoundCanvas& c)
{
    cardSnap(c, 0.0, 2800.0, 1.0);
    cardSnap(c, 0.06, 3400.0, 0.4);
}

// The lid of the card box shutting.
void boxShut(SoundCanvas& c)
{
    cardSlide(c, 0.0, 0.1, 900.0, 2200.0, 0.4);
    woodTap(c, 0.1, 260.0, 1.0);
}

void cardPop(SoundCanvas& c)
{
    blip(c, 0.0, 520.0, 260.0, 0.1, 0.8);
    cardSnap(c, 0.0, 3500.0, 0.4);
}

constexpr std::array kCardRecipes = {
    SoundRecipe {"KXBDSCRD", 0.22, laidCard},
    SoundRecipe {"KXBSHUFFLE", 1.2, shuffle},
    SoundRecipe {"KXBWS1", 0.3, dealSweepUp},
    SoundRecipe {"KXBWS2", 0.28, dealSweepDown},
    SoundRecipe {"KXBMN", 0.16, dealFlick},
    SoundRecipe {"KXBHIGHRISESND", 0.4, cardLifted},
    SoundRecipe {"KXBSPASS1", 0.2, pegTap},
    SoundRecipe {"KXBSPASS2", 0.32, pegLeap},
    SoundRecipe {"KXBSLP1", 0.2, slapHard},
    SoundRecipe {"KXBSLP2", 0.2, slapLight},
    SoundRecipe {"KXBBS", 0.3, boxShut},
    SoundRecipe {"KXBMP", 0.14, cardPop},
};

} // namespace

std::span<const SoundRecipe> cardSoundRecipes()
{
    return kCardRecipes;
}

} // namespace corvandel::assets::audio
