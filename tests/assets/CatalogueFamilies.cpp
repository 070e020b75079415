// SPDX-License-Identifier: GPL-3.0-or-later
#include "CatalogueFamilies.h"

#include <array>
#include <utility>

namespace corvandel::assets::testing {
namespace {

using Names = std::vector<std::string>;

const Names kSkinCodes {"BLU", "GOLD", "GRN", "ORNG", "PINK", "PPL", "WHT"};
// The boards spell blue as BLUE where kSkinCodes has BLU; the other codes agree. Mixing up the two
// lists would give names such as BOARDSM1BLU.
const Names kBoardSkinCodes {"BLUE", "GOLD", "GRN", "ORNG", "PINK", "PPL", "WHT"};
// White must stay first, because withoutWhite drops the first entry whatever it is.
const Names kBackCodes {"WHT", "BLU", "GRN", "ORNG", "PINK", "PPL", "RED", "SKY", "YLW"};
const Names kBoardBackCodes {"WHT", "BLUE", "GRN", "ORNG", "PINK", "PPL", "RED", "SKY", "YLW"};
const Names kTubeCodes {"BLU-1",
    "BLU-2",
    "BLU-3",
    "BLU-4",
    "GOLD-1",
    "GOLD-2",
    "GRN-1",
    "GRN-2",
    "ORNG-1",
    "ORNG-2",
    "ORNG-3",
    "PINK",
    "PPL-1",
    "PPL-2",
    "WHT-1",
    "WHT-2",
    "WHT-3"};
// These names spell gold as GLD and have a silver, unlike kTubeCodes, so neither list can be
// derived from the other.
const Names kTubes {"TUBEBLU1",
    "TUBEBLU2",
    "TUBEGLD1",
    "TUBEGLD2",
    "TUBEGRN1",
    "TUBEGRN2",
    "TUBEORNG1",
    "TUBEORNG2",
    "TUBEORNG3",
    "TUBEPINK",
    "TUBEPPL1",
    "TUBEPPL2",
    "TUBESLVR",
    "TUBEWHT1",
    "TUBEWHT2"};
const Names kExits {"EXITBLU1",
    "EXITBLU2",
    "EXITBLU3",
    "EXITBLU4",
    "EXITBLU5",
    "EXITCHR",
    "EXITGLD1",
    "EXITGLD2",
    "EXITGRN1",
    "EXITGRN2",
    "EXITORNG1",
    "EXITORNG2",
    "EXITORNG3",
    "EXITPINK1",
    "EXITPINK2",
    "EXITPPL1",
    "EXITPPL2",
    "EXITPPL3",
    "EXITSLVR",
    "EXITWHT"};
// Written out because the numbers have gaps: there is no BCKGLD1, BCKPPL3 or BCKSLVR4, so numbered
// can't produce them.
const Names kVelours {"BCKBLU1",
    "BCKBLU2",
    "BCKBLU3",
    "BCKBLU4",
    "BCKBLU5",
    "BCKGLD2",
    "BCKGLD3",
    "BCKGLD4",
    "BCKGRN1",
    "BCKGRN2",
    "BCKGRN3",
    "BCKGRN4",
    "BCKORNG1",
    "BCKORNG2",
    "BCKPINK1",
    "BCKPINK2",
    "BCKPINK3",
    "BCKPPL1",
    "BCKPPL2",
    "BCKPPL4",
    "BCKRED1",
    "BCKRED2",
    "BCKRED3",
    "BCKSLVR1",
    "BCKSLVR2",
    "BCKSLVR3",
    "BCKSLVR5",
    "BCKWHT1",
    "BCKWHT2",
    "BCKWHT3"};

// Gives one kind and one size to the whole list and keeps its order. Other fields of Expected keep
// their defaults; a family that needs more changes the entries afterwards, as patternTiles does
// with maxSide.
std::vector<Expected> each(const Names& names, FileKind kind, int width, int height)
{
    std::vector<Expected> out;
    for (const std::string& name : names) {
        out.push_back({name, kind, width, height});
    }
    return out;
}

// Adds no separator, so a dash must be part of the prefix: "CM-" with "BLU-1" gives CM-BLU-1.
Names prefixed(const std::string& prefix, const Names& suffixes)
{
    Names out;
    for (const std::string& suffix : suffixes) {
        out.push_back(prefix + suffix);
    }
    return out;
}

// Both ends are included and numbers aren't padded with zeros: 9 to 12 gives four names ending in
// 9, 10, 11 and 12. A last below first gives an empty list.
Names numbered(const std::string& prefix, int first, int last)
{
    Names out;
    for (int n = first; n <= last; ++n) {
        out.push_back(prefix + std::to_string(n));
    }
    return out;
}

// Drops by position, not by value, so it suits only a non-empty list that starts with WHT.
// kSkinCodes has WHT at its end and would lose BLU instead. From kBackCodes it leaves eight codes.
Names withoutWhite(const Names& codes)
{
    return Names(codes.begin() + 1, codes.end());
}

std::vector<Expected> deck(const std::string& pack, FileKind kind)
{
    return each(numbered(pack, 1, 52), kind, 92, 130);
}

// Six styles in two lengths make 12 boards, BOARDSPIX1-121 to BOARDSPIX6-61.
std::vector<Expected> pegBoards()
{
    Names names;
    for (int style = 1; style <= 6; ++style) {
        for (const char* length : {"-121", "-61"}) {
            names.push_back("BOARDSPIX" + std::to_string(style) + length);
        }
    }
    return each(names, FileKind::Gif, 171, 560);
}

// Only styles 1 and 3 come in colours: 2 styles x 2 lengths x 7 codes = 28 names, such as
// BOARDSPIX1-121-BLUE.
std::vector<Expected> colouredPegBoards()
{
    Names names;
    for (const char* board : {"BOARDSPIX1", "BOARDSPIX3"}) {
        for (const char* length : {"-121-", "-61-"}) {
            const Names more = prefixed(std::string(board) + length, kBoardSkinCodes);
            names.insert(names.end(), more.begin(), more.end());
        }
    }
    return each(names, FileKind::Gif, 171, 560);
}

// The last digit runs from 0 to 8 after the style digit, so the names are BOARDSPIX70 to
// BOARDSPIX78 and BOARDSPIX80 to BOARDSPIX88, 18 in all.
std::vector<Expected> thermometerBoards()
{
    Names names = numbered("BOARDSPIX7", 0, 8);
    const Names eight = numbered("BOARDSPIX8", 0, 8);
    names.insert(names.end(), eight.begin(), eight.end());
    return each(names, FileKind::Jpeg, 171, 560);
}

std::vector<Expected> barBoards()
{
    return each(numbered("BOARDSPIX", 9, 12), FileKind::Jpeg, 171, 560);
}

// The suffix stands after the number, which numbered can't do, hence the loop. The overlays share
// the bar boards' size but are GIF where the boards are JPEG.
std::vector<Expected> barOverlays()
{
    Names names;
    for (int style = 9; style <= 12; ++style) {
        names.push_back("BOARDSPIX" + std::to_string(style) + "INV");
    }
    return each(names, FileKind::Gif, 171, 560);
}

// Styles 1 and 3 take the seven skin codes as GIF, and 7 and 8 the nine back codes as JPEG: 7 + 7
// + 9 + 9 = 32. All four lists use the BLUE spelling.
std::vector<Expected> boardThumbnails()
{
    auto out = each(prefixed("BOARDSM1", kBoardSkinCodes), FileKind::Gif, 27, 81);
    const auto three = each(prefixed("BOARDSM3", kBoardSkinCodes), FileKind::Gif, 27, 81);
    const auto seven = each(prefixed("BOARDSM7", kBoardBackCodes), FileKind::Jpeg, 27, 81);
    const auto eight = each(prefixed("BOARDSM8", kBoardBackCodes), FileKind::Jpeg, 27, 81);
    // Pointers to the named lists spare a copy of each in the initializer list; the lists outlive
    // the loop.
    for (const auto* more : {&three, &seven, &eight}) {
        out.insert(out.end(), more->begin(), more->end());
    }
    return out;
}

// One pixel lower than the 92 x 130 cards of the decks, and with no white one.
std::vector<Expected> fannedDecks()
{
    return each(prefixed("CUTCARDS", withoutWhite(kBackCodes)), FileKind::Gif, 92, 129);
}

std::vector<Expected> velours()
{
    return each(kVelours, FileKind::Jpeg, 30, 18);
}

std::vector<Expected> tubes()
{
    auto out = each(kTubes, FileKind::Jpeg, 18, 420);
    // Each tube is listed a second time with H added and its sides swapped, 420 x 18 for 18 x 420.
    // The loop variable is a copy because its name is changed before it is stored.
    for (Expected across : each(kTubes, FileKind::Jpeg, 420, 18)) {
        across.name += "H";
        out.push_back(across);
    }
    return out;
}

std::vector<Expected> patternTiles()
{
    auto out = each(prefixed("THATCH", kSkinCodes), FileKind::Jpeg, 194, 194);
    const std::array more {
        each(prefixed("THNEW", kSkinCodes), FileKind::Jpeg, 240, 192),
        each(prefixed("MARBLE", kSkinCodes), FileKind::Jpeg, 572, 273),
        each(prefixed("PLAID", kSkinCodes), FileKind::Gif, 100, 100),
        each(prefixed("SUITZ", kSkinCodes), FileKind::Jpeg, 260, 260),
        each(prefixed("CASINO", kSkinCodes), FileKind::Jpeg, 520, 520),
    };
    for (const auto& family : more) {
        out.insert(out.end(), family.begin(), family.end());
    }
    // This family goes through its own loop because maxSide has to be set on each entry, which
    // each has no parameter for.
    for (Expected tessel : each(prefixed("TESSEL", kSkinCodes), FileKind::Jpeg, 85, 85)) {
        tessel.maxSide = 120;
        out.push_back(tessel);
    }
    return out;
}

std::vector<Expected> shellFans()
{
    // The letter stands for the side of the square in pixels, so the pairs must stay together:
    // SHELLFANBLU1A is 120 x 120 and SHELLFANBLU1D is 60 x 60.
    constexpr std::array<std::pair<char, int>, 4> kSizes {
        {{'A', 120}, {'B', 96}, {'C', 78}, {'D', 60}}};
    // 7 codes x 3 patterns x 4 sizes = 84 pictures.
    std::vector<Expected> out;
    for (const std::string& code : kSkinCodes) {
        for (int pattern = 1; pattern <= 3; ++pattern) {
            for (const auto& [letter, side] : kSizes) {
                out.push_back({"SHELLFAN" + code + std::to_string(pattern) + letter,
                    FileKind::Jpeg,
                    side,
                    side});
            }
        }
    }
    return out;
}

std::vector<Expected> starNeons()
{
    Names names;
    for (const std::string& code : kSkinCodes) {
        names.push_back("STARNEON" + code + "1");
        names.push_back("STARNEON" + code + "2");
    }
    return each(names, FileKind::Jpeg, 200, 200);
}

std::vector<Expected> windowBoxes()
{
    auto out = each(kExits, FileKind::Jpeg, 11, 11);
    // The prefix goes before the whole exit name, as in MINEXITBLU1, so each of the 20 exit
    // pictures has a minimise picture beside it.
    const auto minimise = each(prefixed("MIN", kExits), FileKind::Jpeg, 14, 6);
    out.insert(out.end(), minimise.begin(), minimise.end());
    return out;
}

std::vector<Expected> panelBackgrounds()
{
    // Only the FBG1 pictures use the back codes, without white; FBG2 and FBG3 use the skin codes.
    // That makes 2 x 8 + 4 x 7 = 44.
    auto out = each(prefixed("FBG1SM", withoutWhite(kBackCodes)), FileKind::Gif, 171, 168);
    const std::array more {
        each(prefixed("FBG1BIG", withoutWhite(kBackCodes)), FileKind::Gif, 183, 560),
        each(prefixed("FBG2SM", kSkinCodes), FileKind::Gif, 171, 168),
        each(prefixed("FBG2BIG", kSkinCodes), FileKind::Gif, 183, 560),
        each(prefixed("FBG3SM", kSkinCodes), FileKind::Gif, 171, 168),
        each(prefixed("FBG3BIG", kSkinCodes), FileKind::Gif, 183, 560),
    };
    for (const auto& family : more) {
        out.insert(out.end(), family.begin(), family.end());
    }
    return out;
}

std::vector<Expected> screenPictures()
{
    auto out = each(prefixed("VBCPIX", kSkinCodes), FileKind::Jpeg, 435, 295);
    // The CM and BX pictures follow the 17 tube codes and BARWHTMP stands alone; the rest follow
    // the seven skin codes.
    const std::array more {
        each(prefixed("CM-", kTubeCodes), FileKind::Jpeg, 144, 185),
        each(prefixed("BX-", kTubeCodes), FileKind::Jpeg, 396, 234),
        each(prefixed("SCRBCK", kSkinCodes), FileKind::Jpeg, 350, 320),
        each(prefixed("SCRBOARD", kSkinCodes), FileKind::Gif, 370, 370),
        each(prefixed("INSBCK", kSkinCodes), FileKind::Jpeg, 690, 556),
        each({"BARWHTMP"}, FileKind::Jpeg, 22, 770),
    };
    for (const auto& family : more) {
        out.insert(out.end(), family.begin(), family.end());
    }
    return out;
}

std::vector<Expected> instructionPages()
{
    Names names = numbered("INSTRENG", 1, 3);
    const Names french = numbered("INSTRFRA", 1, 3);
    names.insert(names.end(), french.begin(), french.end());
    return each(names, FileKind::Gif, 690, 556);
}

// Each style has totals from 0 to 29 and three captions, 33 pictures, so 99 in all. The captions
// of style 3 are 58 pixels wide, against 65 for the others.
std::vector<Expected> showPictures()
{
    std::vector<Expected> out;
    for (int style = 1; style <= 3; ++style) {
        const std::string prefix = "PTS" + std::to_string(style) + "MSG";
        const auto totals = each(numbered(prefix, 0, 29), FileKind::Gif, 260, 22);
        out.insert(out.end(), totals.begin(), totals.end());
        const auto captions = each(
            prefixed(prefix, {"CRIB", "HAND", "MAIN"}), FileKind::Gif, style == 3 ? 58 : 65, 22);
        out.insert(out.end(), captions.begin(), captions.end());
    }
    return out;
}

std::vector<Expected> winnerBanners()
{
    // Width in pixels, then the number of banners in each language. The position gives the number
    // in the name, so the order matters: the third pair yields WIN3MSGENG1 to WIN3MSGENG18, each
    // 204 wide.
    constexpr std::array<std::pair<int, int>, 4> kFamilies {
        {{92, 14}, {148, 14}, {204, 18}, {260, 18}}};
    std::vector<Expected> out;
    for (std::size_t k = 0; k < kFamilies.size(); ++k) {
        const auto [width, count] = kFamilies[k];
        for (const char* language : {"ENG", "FRA"}) {
            const auto family =
                each(numbered("WIN" + std::to_string(k + 1) + "MSG" + language, 1, count),
                    FileKind::Gif,
                    width,
                    22);
            out.insert(out.end(), family.begin(), family.end());
        }
    }
    return out;
}

// The rows hold functions, not finished lists, which lets the table be constexpr. The lists are
// built on each call, and a call must wait until the name lists above are initialized, so not from
// another file's static initialization.
constexpr std::array kFamilies {
    FamilyRow {"DeckOne", [] { return deck("DECKONE", FileKind::Gif); }},
    FamilyRow {"DeckTwo", [] { return deck("DECKTWO", FileKind::Bmp24); }},
    FamilyRow {"DeckThree", [] { return deck("DECKTHREE", FileKind::Bmp24); }},
    FamilyRow {"DeckFour", [] { return deck("DECKFOUR", FileKind::Gif); }},
    FamilyRow {"PegBoards", pegBoards},
    FamilyRow {"ColouredPegBoards", colouredPegBoards},
    FamilyRow {"ThermometerBoards", thermometerBoards},
    FamilyRow {"BarBoards", barBoards},
    FamilyRow {"BarOverlays", barOverlays},
    FamilyRow {"BoardThumbnails", boardThumbnails},
    FamilyRow {"FannedDecks", fannedDecks},
    FamilyRow {"Velours", velours},
    FamilyRow {"Tubes", tubes},
    FamilyRow {"PatternTiles", patternTiles},
    FamilyRow {"ShellFans", shellFans},
    FamilyRow {"StarNeons", starNeons},
    FamilyRow {"WindowBoxes", windowBoxes},
    FamilyRow {"PanelBackgrounds", panelBackgrounds},
    FamilyRow {"ScreenPictures", screenPictures},
    FamilyRow {"InstructionPages", instructionPages},
    FamilyRow {"ShowPictures", showPictures},
    FamilyRow {"WinnerBanners", winnerBanners},
};

} // namespace

// The span views a table with static storage, so it stays valid for the whole run and the caller
// owns nothing.
std::span<const FamilyRow> catalogueFamilies()
{
    return kFamilies;
}

} // namespace corvandel::assets::testing
