// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture loader's and the own-picture chooser's values under their given names.

#include <string>

namespace corvandel::pictures {

struct PicturesState
{
    // The pending picture request: a picture-request key, "" when none is pending. Callers set
    // it right before the request; the loader clears it.
    std::string PictureRequestKey;
    // The pack whose 52 faces are in the picture bank, "" until a load has finished.
    std::string LoadedPackName;

    // The own-picture chooser, as the backgrounds choice reads and answers it.
    // "drive" once a file was picked and read, "game" after the automatic button and at the end
    // of start-up, "" before either.
    std::string ChooserPickState;
    // "Random-Background" while the automatic button asks for random built-in backgrounds.
    std::string AutomaticBackgroundRequest;
    // "Users-CardBacks" while the player's own picture is the card back.
    std::string OwnCardBacksInUse;
};

} // namespace corvandel::pictures
