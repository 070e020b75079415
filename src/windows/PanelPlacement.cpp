// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/PanelPlacement.h"

#include "windows/Form1.h"

namespace corvandel::windows {

namespace {

// Half of a length in twips, to the nearest whole twip.
forms::Twips halfToWholeTwip(forms::Length length)
{
    return forms::Twips::fromDouble(length.twips().value / 2.0);
}

forms::Length halfWayDown(forms::Size size, forms::Pixels screenHeight)
{
    return halfToWholeTwip(forms::Length(screenHeight) - size.height);
}

// The play area's left edge on the screen: the game window's place plus the play area's place
// in it.
forms::Length playAreaLeft(const Form1& form1)
{
    return form1.left() + form1.table.PicturePobbin.left();
}

} // namespace

forms::Point CentrePanelOnHand(const Form1& form1, forms::Size size, forms::Pixels screenHeight)
{
    const forms::Frame& hand = form1.table.FramePlayerCards;
    const forms::Length offset = halfToWholeTwip(hand.width() - size.width);
    return {playAreaLeft(form1) + hand.left() + offset, halfWayDown(size, screenHeight)};
}

forms::Point centrePanelOnPlayArea(const Form1& form1, forms::Size size, forms::Pixels screenHeight)
{
    const forms::Length offset = halfToWholeTwip(form1.table.PicturePobbin.width() - size.width);
    return {playAreaLeft(form1) + offset, halfWayDown(size, screenHeight)};
}

} // namespace corvandel::windows
