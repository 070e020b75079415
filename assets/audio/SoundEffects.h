// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's sound effects: each a named recipe drawn onto a canvas of its own length.

#include "SoundCanvas.h"

#include <span>
#include <string_view>
#include <vector>

namespace corvandel::assets::audio {

struct SoundRecipe
{
    std::string_view name;
    double lengthS;
    void (*draw)(SoundCanvas& canvas);
};

// Cards dealt, shuffled, laid and pegged.
std::span<const SoundRecipe> cardSoundRecipes();
// Menus, panels, screens and other interface cues.
std::span<const SoundRecipe> interfaceSoundRecipes();
// The end of a game: fanfares, crowds and the closing gong.
std::span<const SoundRecipe> celebrationSoundRecipes();

std::vector<SoundRecipe> allSoundRecipes();

// The WAV bytes of one effect, its noise seeded from its name so that every build agrees.
[[nodiscard]] std::vector<unsigned char> renderSound(const SoundRecipe& recipe);

} // namespace corvandel::assets::audio
