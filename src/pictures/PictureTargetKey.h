// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture-request keys: for each key word, the picture slot it fills and the resource taken
// when the requested one fails.

#include <optional>
#include <span>
#include <string_view>

namespace corvandel::pictures {

// A picture property that a key fills, named after its control (array elements carry their
// index); `Form2Background` is the panel window's own background picture.
enum class PictureSlot
{
    ImgXoutA,
    ImgXminA,
    ImgFrameAboutBckpic,
    ImgNow,
    img_Card0,
    ImageBoard1,
    ImageBoard29inv,
    ImgisVelour,
    ImgisThatch,
    ImgisTessel,
    ImgisNewThatch,
    ImgisMarble,
    ImgPlyrzMarble,
    ImgisShellFan,
    ImgisStarNeon,
    ImgisCasino,
    ImgisTubeVert,
    ImgisTubeHor,
    Imgis4Suits,
    ImgisPlaid,
    ImgFrameHSBckpic,
    ImgScoreBoardBck,
    ImgCutCards,
    ImgVaImageBck,
    ImgHilitesBack,
    ImgOptionsBack,
    ImgInstructPix1,
    ImgInstructPix2,
    ImgInstructPix3,
    ImgInstructBck,
    Form2Background,
    ImgWinPC,
    ImgWinPlyr,
    ImgPtsTotalPyr,
    ImgPtsTotalPC,
    ImgBoardsPix1,
    ImgBoardsPix3,
    ImgBoardsPix7,
    ImgBoardsPix8,
};

inline constexpr int kPictureSlotCount = static_cast<int>(PictureSlot::ImgBoardsPix8) + 1;

struct PictureTargetKey
{
    std::string_view key;
    PictureSlot slot;
    // "" for the keys that have no fallback.
    std::string_view fallbackResource;
};

// Every key, exactly as callers write it.
[[nodiscard]] std::span<const PictureTargetKey> pictureTargetKeys();

// The key written exactly so (letter case included), or nothing.
[[nodiscard]] std::optional<PictureTargetKey> findPictureTargetKey(std::string_view key);

} // namespace corvandel::pictures
