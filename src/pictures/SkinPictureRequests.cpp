// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/SkinPictureRequests.h"

namespace corvandel::pictures {

// Turns a request number into a picture key and a resource name, using only the skin's values and
// the arguments; it loads nothing itself. Most numbers pass on a name the skin already holds,
// while the minimise box and the thumbnails build theirs from a prefix and a code. An empty result
// means there is nothing to request, as for a number outside 1..19. The key is a view of a literal
// and the resource an owned string, so a request may outlive the skin values it came from.
std::optional<SkinPictureRequest> skinPictureRequest(
    int number, const SkinState& skin, int BoardStyle, std::string_view boardPictureName)
{
    const SkinPatternNames& names = skin.patternNames;
    // Without a colour set the code is empty, and request 16 would then ask for plain BOARDSM1.
    const std::string boardCode =
        skin.CurrentColourSet ? std::string(boardColourCode(*skin.CurrentColourSet)) : "";
    const std::string backCode(CardBackColourCode(skin.CardBackIndex, true));
    switch (number) {
    case 1:
        return SkinPictureRequest {"TubeHor", skin.horizontalTubeName};
    case 2:
        return SkinPictureRequest {"TubeVert", skin.verticalTubeName};
    case 3:
        return SkinPictureRequest {"starneon", names.ImgMainNeon};
    case 4:
        return SkinPictureRequest {"Marble", names.ImgPlyrzMarble};
    case 5:
        return SkinPictureRequest {"pixthatch", names.ImgMainThatch};
    case 6:
        return SkinPictureRequest {"NewThatch", names.ImgPlyrzThatch};
    case 7:
        return SkinPictureRequest {"xitchx", skin.exitName};
    case 8:
        // The minimise box follows the close box's name: EXITWHT gives MINEXITWHT.
        return SkinPictureRequest {"minchx", "MIN" + skin.exitName};
    case 9:
        return SkinPictureRequest {"shellfan", names.ImgMainShell};
    case 10:
        return SkinPictureRequest {"CasinoRoyale", names.ImgMainCasino};
    case 11:
        return SkinPictureRequest {"Velour", skin.velourName};
    case 12:
        return SkinPictureRequest {"FourSuitz", names.ImgMainSuits};
    case 13:
        return SkinPictureRequest {"PlaidBack", names.ImgMainPlaid};
    case 14:
        return SkinPictureRequest {"pixTessel", names.ImgPlyrzTessel};
    case 15:
        if (BoardStyle == 1 || BoardStyle == 3 || BoardStyle == 7 || BoardStyle == 8) {
            return SkinPictureRequest {"Boardpix", std::string(boardPictureName)};
        }
        return std::nullopt;
    case 16:
        // A code of WHT gives BOARDSM1WHT, which is also the fallback of the smBoard1 key.
        return SkinPictureRequest {"smBoard1", "BOARDSM1" + boardCode};
    case 17:
        return SkinPictureRequest {"smBoard3", "BOARDSM3" + boardCode};
    case 18:
        // Thumbnails 7 and 8 take their code from the card back, not from the colour set, so they
        // change when another back is chosen.
        return SkinPictureRequest {"smBoard7", "BOARDSM7" + backCode};
    case 19:
        return SkinPictureRequest {"smBoard8", "BOARDSM8" + backCode};
    default:
        return std::nullopt;
    }
}

} // namespace corvandel::pictures
