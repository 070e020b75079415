// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture loader's and the own-picture chooser's values under their given names.

#include "forms/Picture.h"

#include <string>
#include <string_view>

namespace corvandel::pictures {

// The words of the chooser's values.
namespace chooser {
inline constexpr std::string_view kMain = "Main";
inline constexpr std::string_view kPlayers = "Players";
inline constexpr std::string_view kCardBacks = "CardBacks";
inline constexpr std::string_view kPickedFromDrive = "drive";
inline constexpr std::string_view kPickedByGame = "game";
inline constexpr std::string_view kImageNoGood = "ImageNoGood";
inline constexpr std::string_view kRandomBackground = "Random-Background";
inline constexpr std::string_view kUsersCardBacks = "Users-CardBacks";
} // namespace chooser

struct PicturesState
{
    // The pending picture request: a picture-request key, "" when none is pending. Callers set
    // it right before the request; the loader clears it.
    std::string PictureRequestKey;
    // The pack whose 52 faces are in the picture bank, "" until a load has finished.
    std::string LoadedPackName;

    // The own-picture chooser.
    // What an applied picture goes to: "Main" (the table), "Players" (the two card areas) or
    // "CardBacks".
    std::string ChooserTarget = std::string(chooser::kMain);
    // "drive" once a file was picked and read, "game" after the automatic button and at the end
    // of start-up, "" before either; the apply button works only in "drive".
    std::string ChooserPickState;
    // "ImageNoGood" while the picked picture is under 10 pixels wide or high.
    std::string PictureRefused;
    // The file last picked and read.
    std::string PickedPicturePath;
    // "Random-Background" while the automatic button asks for random built-in backgrounds.
    std::string AutomaticBackgroundRequest;
    // "Users-CardBacks" while the player's own picture is the card back.
    std::string OwnCardBacksInUse;
    // The own picture as last prepared for its target.
    forms::PicturePtr ImgMainUsers;
};

} // namespace corvandel::pictures
