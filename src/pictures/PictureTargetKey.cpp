// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/PictureTargetKey.h"

#include <algorithm>
#include <array>

namespace corvandel::pictures {

namespace {

using enum PictureSlot;

// Maps the key word of a picture request to the slot it fills and to the resource taken on
// failure. findPictureTargetKey searches the table for one word, and pictureTargetKeys hands out
// the whole of it. Several words may share a slot: XCribPlayer and XHandPlayer both fill
// ImgPtsTotalPyr but fall back to PTS1MSGCRIB and PTS1MSGHAND. ImgPlyrzMarble has no row, because
// the loader fills it along with ImgisMarble. The length in the array type has to follow the rows:
// a larger number would add rows with an empty key.
constexpr std::array<PictureTargetKey, 44> kKeys {{
    {"xitchx", ImgXoutA, "EXITWHT"},
    {"minchx", ImgXminA, "MINEXITWHT"},
    {"CM-pic", ImgFrameAboutBckpic, "CM-WHT-3"},
    {"BX-pic", ImgNow, "BX-WHT-3"},
    {"cardspix", img_Card0, "DECKONE1"},
    {"Boardpix", ImageBoard1, "BOARDSPIX1-121"},
    {"Boardpix29", ImageBoard29inv, "BOARDSPIX9INV"},
    {"Velour", ImgisVelour, "BCKSLVR5"},
    {"pixthatch", ImgisThatch, "THATCHWHT"},
    {"pixTessel", ImgisTessel, "TESSELWHT"},
    {"NewThatch", ImgisNewThatch, "THNEWWHT"},
    {"Marble", ImgisMarble, "MARBLEWHT"},
    {"shellfan", ImgisShellFan, "SHELLFANWHT1A"},
    {"starneon", ImgisStarNeon, "STARNEONWHT1"},
    {"CasinoRoyale", ImgisCasino, "CASINOWHT"},
    {"TubeVert", ImgisTubeVert, "TUBEWHT2"},
    {"TubeHor", ImgisTubeHor, "TUBEWHT2H"},
    {"FourSuitz", Imgis4Suits, "SUITZWHT"},
    {"PlaidBack", ImgisPlaid, "PLAIDWHT"},
    {"SBF-pic", ImgFrameHSBckpic, "SCRBOARDWHT"},
    {"SBB-pic", ImgScoreBoardBck, "SCRBCKWHT"},
    {"CutCards-pic", ImgCutCards, "CUTCARDSBLU"},
    {"VBC-pix", ImgVaImageBck, "VBCPIXWHT"},
    {"HiBack-pix", ImgHilitesBack, "FBG3SMWHT"},
    {"OptBack-pix", ImgOptionsBack, "FBG3BIGWHT"},
    {"Instruct-pix-1", ImgInstructPix1, "INSTRENG1"},
    {"Instruct-pix-2", ImgInstructPix2, "INSTRENG2"},
    {"Instruct-pix-3", ImgInstructPix3, "INSTRENG3"},
    {"InstructBack", ImgInstructBck, "INSBCKWHT"},
    {"Form2About", Form2Background, ""},
    {"OOF-pic", ImgFrameHSBckpic, "SCRBOARDWHT"},
    {"OOB-pic", ImgScoreBoardBck, "SCRBCKWHT"},
    {"WinnerPixPC", ImgWinPC, ""},
    {"WinnerPixPYR", ImgWinPlyr, ""},
    {"XCribPlayer", ImgPtsTotalPyr, "PTS1MSGCRIB"},
    {"XCribPC", ImgPtsTotalPC, "PTS1MSGCRIB"},
    {"XHandPlayer", ImgPtsTotalPyr, "PTS1MSGHAND"},
    {"XHandPC", ImgPtsTotalPC, "PTS1MSGHAND"},
    {"PTSPlayer", ImgWinPlyr, "PTS1MSG0"},
    {"PTSComputer", ImgWinPC, "PTS1MSG0"},
    {"smBoard1", ImgBoardsPix1, "BOARDSM1WHT"},
    {"smBoard3", ImgBoardsPix3, "BOARDSM3WHT"},
    {"smBoard7", ImgBoardsPix7, "BOARDSM7WHT"},
    {"smBoard8", ImgBoardsPix8, "BOARDSM8WHT"},
}};

} // namespace

// The span points at the constant table itself, in table order, so it stays valid for the whole
// run.
std::span<const PictureTargetKey> pictureTargetKeys()
{
    return kKeys;
}

std::optional<PictureTargetKey> findPictureTargetKey(std::string_view key)
{
    // Compares whole words, letter case included: "Marble" is found, "marble" is not. The first
    // match wins, so a second row with the same word would never be reached.
    const auto found = std::ranges::find(kKeys, key, &PictureTargetKey::key);
    if (found == kKeys.end()) {
        return std::nullopt;
    }
    // A copy whose text views point at the table's literals, not at the argument, so the caller
    // may clear its own key string afterwards.
    return *found;
}

} // namespace corvandel::pictures
