// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the player clicks on a 1024 x 768 screen: the game window's options and their entries,
// and the controls of the windows they open, all at fixed places at that screen size; and the
// few places that follow the screen's size, on any screen.

#include "VirtualScreen.h"

#include <QRect>

namespace corvandel::testing {

inline constexpr int kScreenWidth = 1024;
inline constexpr int kScreenHeight = 768;
// The start window once grown to show its start panel.
inline constexpr int kStartWindowHeight = 251;

inline constexpr Input kOptions = clickAt(45, 9);
inline constexpr Input kBackgrounds = clickAt(76, 48);
inline constexpr Input kCribOptions = clickAt(76, 96);
inline constexpr Input kInstructions = clickAt(76, 120);
inline constexpr Input kStatistics = clickAt(76, 144);
inline constexpr Input kAboutGame = clickAt(76, 192);
inline constexpr Input kFindInternetOpponent = clickAt(741, 478);
inline constexpr Input kVerifyRecentVersion = clickAt(426, 340);
inline constexpr Input kGameCloseBox = clickAt(1012, 9);
inline constexpr Input kQuitCancel = clickAt(426, 407);
inline constexpr Input kWindowSystemClose = pressKeys("alt+F4");
// The game window's own panels, which show on the screen only: the options menu (the same on
// every screen), and the quit countdown.
inline constexpr QRect kOptionsMenu {20, 20, 115, 201};
inline constexpr QRect kQuitCountdown {394, 352, 65, 65};
// The close boxes of the side screens.
inline constexpr Input kStatisticsCloseBox = clickAt(590, 219);
inline constexpr Input kInstructionsCloseBox = clickAt(763, 114);
inline constexpr Input kUpdaterCloseBox = clickAt(577, 281);
inline constexpr Input kChooserCloseBox = clickAt(635, 243);
inline constexpr Input kLobbyCloseBox = clickAt(590, 218);
// A corner of the backdrop, away from the start window.
inline constexpr Input kBackdropCorner = clickAt(10, 700);
inline constexpr Input kLanguageLink = clickAt(511, 499);
// The terms' agreement on the start window, and PLAY in its place: two clicks apart, never one
// double click.
inline constexpr Input kAgreeToTheTerms = clickAt(420, 454);
inline constexpr Input kPlay = clickAt(512, 462);
// The lobby's name box, its Find Opponent button, the first opponent, and the request panel's
// buttons: ACCEPT, PLAY NOW and, after a lost link, PC continue.
inline constexpr Input kLobbyName = clickAt(338, 453);
inline constexpr Input kSelectAll = pressKeys("ctrl+a");
inline constexpr Input kFindOpponent = clickAt(425, 508);
inline constexpr Input kFirstOpponent = clickAt(320, 245);
inline constexpr Input kAccept = clickAt(360, 411);
inline constexpr Input kPlayNow = clickAt(422, 411);
inline constexpr Input kPcContinue = clickAt(492, 411);

// The game window's options and their entries stand at the top left of the play area, which
// covers any screen of 800 x 600 or 1024 x 768 from its top left corner.
// Where a button shows, inside its place: what shows there changes as its panel shows.
constexpr QRect around(const Input& button)
{
    return {button.x - 20, button.y - 7, 40, 14};
}

// The start window stands in the middle of any screen.
constexpr Input onTheStartWindow(const Input& place, int width, int height)
{
    return clickAt(place.x - (kScreenWidth - width) / 2, place.y - (kScreenHeight - height) / 2);
}

constexpr Input backdropCornerOn(int height)
{
    return clickAt(kBackdropCorner.x, kBackdropCorner.y - (kScreenHeight - height));
}

constexpr Input gameCloseBoxOn(int width)
{
    return clickAt(kGameCloseBox.x - (kScreenWidth - width), kGameCloseBox.y);
}

constexpr Input gameMinimiseBoxOn(int width)
{
    return clickAt(width - 33, 12);
}

} // namespace corvandel::testing
