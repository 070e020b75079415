// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the game's sound effects (NAME.wav) and tunes (NAME.mid) into the folder given as the
// only argument. Everything is synthesised or composed from fixed seeds: two runs write the same
// bytes.

#include "SoundEffects.h"
#include "TuneCatalogue.h"
#include "TuneComposer.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace corvandel::assets::audio;

// Tunes must last between one and three minutes.
constexpr double kShortestTuneS = 60.0;
constexpr double kLongestTuneS = 180.0;

bool writeFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(
        reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::cerr << "generate_audio: cannot write " << path << '\n';
        return false;
    }
    return true;
}

int generate(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    for (const SoundRecipe& recipe : allSoundRecipes()) {
        if (!writeFile(folder / (std::string(recipe.name) + ".wav"), renderSound(recipe))) {
            return 1;
        }
    }
    for (const TuneEntry& tune : tuneCatalogue()) {
        const double seconds = tuneSeconds(tune);
        if (seconds < kShortestTuneS || seconds > kLongestTuneS) {
            std::cerr << "generate_audio: " << tune.name << " lasts " << seconds << " s\n";
            return 1;
        }
        if (!writeFile(folder / (std::string(tune.name) + ".mid"), composeTune(tune))) {
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: generate_audio OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        return generate(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "generate_audio: " << e.what() << '\n';
        return 1;
    }
}
