// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/FaceDownCards.h"

#include "windows/Form1Options.h"
#include "windows/Form1Table.h"

namespace corvandel::pictures {

// Lists the table places that can lie face down and gives a newly chosen back to those that show a
// back or nothing. The pointers lead into `table`, so the list must not outlive it.
std::vector<forms::Image*> cardPlacesOutsideTheCrib(windows::Form1Table& table)
{
    std::vector<forms::Image*> cards {&table.imgDeckBackPlayer, &table.imgDeckBackPC};
    for (int card = 1; card <= 6; ++card) {
        cards.push_back(&table.ImgCompBack[card]);
    }
    for (int card = 1; card <= 4; ++card) {
        cards.push_back(&table.ImgHandCardPC[card]);
        cards.push_back(&table.ImgHandCardPlyr[card]);
    }
    return cards;
}

void giveBackToFaceDownCards(std::span<forms::Image* const> cards,
    const windows::Form1Options& options,
    const forms::PicturePtr& back)
{
    const auto& backs = options.imgCardBack;
    // Compares the picture handles, not the pixels. If an entry of `imgCardBack` is replaced
    // before this runs, cards still holding the old one count as faces.
    const auto isBack = [&backs](const forms::PicturePtr& picture) {
        for (int index = backs.firstIndex(); index <= backs.lastIndex(); ++index) {
            if (backs[index].picture() == picture) {
                return true;
            }
        }
        return false;
    };
    for (forms::Image* card : cards) {
        if (!card->picture() || isBack(card->picture())) {
            card->setPicture(back);
        }
    }
}

} // namespace corvandel::pictures
