// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/FrmPeriodBank.h"

#include "forms/Window.h"

#include <array>
#include <string>

namespace corvandel::windows {

// Builds hidden pictures of one size on the given window, and labels the card faces with their
// rank and suit.
FrmPeriodBank::FrmPeriodBank(forms::Window& w)
    : img_Card(w, 0, 53, "img_Card")
    , ImgCribPix2(w, 0, 9, "ImgCribPix2")
    , ImgCribPix(w, 0, 9, "ImgCribPix")
{
    using namespace forms::literals;
    constexpr std::array<const char*, 4> kSuits {"Spades", "Diamonds", "Clubs", "Hearts"};
    for (int card = 0; card <= 52; ++card) {
        forms::Image& face = img_Card[card];
        face.setStretch(true);
        face.move(0_tw, 0_tw, 1380_tw, 1950_tw);
        face.setVisible(false);
        // Slot 0 is no card; the sums below would give it rank 0 and Spades.
        if (card >= 1) {
            // Card 14 gives 13 % 13 + 1 = 1 and suit 13 / 13 = 1, Diamonds.
            face.setTag(std::to_string((card - 1) % 13 + 1));
            face.setToolTipText(kSuits[static_cast<std::size_t>((card - 1) / 13)]);
        }
    }
    for (int back = 0; back <= 8; ++back) {
        for (forms::Image* pile : {&ImgCribPix2[back], &ImgCribPix[back]}) {
            pile->setStretch(true);
            pile->move(0_tw, 0_tw, 1380_tw, 1950_tw);
            pile->setVisible(false);
        }
    }
}

} // namespace corvandel::windows
