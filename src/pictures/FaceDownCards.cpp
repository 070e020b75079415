// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/FaceDownCards.h"

#include "windows/Form1Options.h"

namespace corvandel::pictures {

void giveBackToFaceDownCards(std::span<forms::Image* const> cards,
    const windows::Form1Options& options,
    const forms::PicturePtr& back)
{
    const auto& backs = options.imgCardBack;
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
