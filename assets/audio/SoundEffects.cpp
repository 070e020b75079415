// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundEffects.h"

#include "WavFile.h"

#include <cstdint>

namespace corvandel::assets::audio {
namespace {

// About 2 dB of headroom: loud enough to hear, never clipped; and a cap on the average level so
// that buzzes and held tones are no louder than clicks to the ear.
constexpr double kPeakLevel = 0.8;
constexpr double kLoudnessCap = 0.2;

std::uint64_t seedOf(std::string_view name)
{
    std::uint64_t hash = 0xCBF29CE484222325ULL; // FNV-1a
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
    }
    return hash;
}

} // namespace

std::vector<SoundRecipe> allSoundRecipes()
{
    std::vector<SoundRecipe> all;
    for (const auto family :
        {cardSoundRecipes(), interfaceSoundRecipes(), celebrationSoundRecipes()}) {
        all.insert(all.end(), family.begin(), family.end());
    }
    return all;
}

std::vector<unsigned char> renderSound(const SoundRecipe& recipe)
{
    SoundCanvas canvas(recipe.lengthS, seedOf(recipe.name));
    recipe.draw(canvas);
    return encodeWav(canvas.finished(kPeakLevel, kLoudnessCap));
}

} // namespace corvandel::assets::audio
