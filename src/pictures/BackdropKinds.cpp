// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/BackdropKinds.h"

#include "platform/Random.h"

#include <array>

namespace corvandel::pictures {

namespace {

using windows::Form3Backdrop;

// Draws a desktop pattern from a fixed list after taking out the kinds already on show. Both
// public functions filter through allowed(), so the names listed and the kinds drawn agree.
constexpr std::array<BackdropChoice, 10> kKinds {{
    {"Velour", &Form3Backdrop::ImgisVelour},
    {"Thatch", &Form3Backdrop::ImgisThatch},
    {"Tessel", &Form3Backdrop::ImgisTessel},
    {"NewThatch", &Form3Backdrop::ImgisNewThatch},
    {"Marble", &Form3Backdrop::ImgisMarble},
    {"Shell-Fan", &Form3Backdrop::ImgisShellFan},
    {"Star-Neon", &Form3Backdrop::ImgisStarNeon},
    {"Casino", &Form3Backdrop::ImgisCasino},
    {"4-Suits", &Form3Backdrop::Imgis4Suits},
    {"Tubes", &Form3Backdrop::ImgisTubeHor},
}};

// The ten kinds differ from each other, so the three on show remove three at most; seven or more
// remain, and the roll is never asked for zero faces.
std::vector<BackdropChoice> allowed(const KindsOnShow& onShow)
{
    std::vector<BackdropChoice> kinds;
    for (const BackdropChoice& choice : kKinds) {
        if (choice.kind != onShow.TableBackgroundKind && choice.kind != onShow.CardAreaKind
            && choice.kind != onShow.deckBackdropKind) {
            kinds.push_back(choice);
        }
    }
    return kinds;
}

} // namespace

std::vector<std::string_view> allowedBackdropKinds(const KindsOnShow& onShow)
{
    std::vector<std::string_view> kinds;
    for (const BackdropChoice& choice : allowed(onShow)) {
        kinds.push_back(choice.kind);
    }
    return kinds;
}

BackdropChoice drawBackdropKind(const KindsOnShow& onShow, platform::Random& random)
{
    const std::vector<BackdropChoice> kinds = allowed(onShow);
    BackdropChoice choice =
        kinds[static_cast<std::size_t>(random.roll(static_cast<int>(kinds.size())) - 1)];
    // This second roll is made only for tubes, so how far the generator advances depends on the
    // kind drawn.
    if (choice.kind == "Tubes" && random.roll(4) >= 3) {
        choice.tile = &Form3Backdrop::ImgisTubeVert;
    }
    return choice;
}

} // namespace corvandel::pictures
