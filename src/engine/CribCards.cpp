// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CribCards.h"

#include "engine/HandSort.h"
#include "engine/TableContext.h"
#include "engine/TablePlaces.h"
#include "windows/Form1Table.h"

#include <utility>

namespace corvandel::engine {

using common::Side;
using forms::Twips;

// Copies a hand slot into a crib slot: the four words and the face.
void throwIntoCrib(EngineState& s,
    forms::Image& crib,
    int cribSlot,
    const OneBased<int, 6>& ranks,
    const OneBased<int, 6>& values,
    const OneBased<std::string, 6>& suits,
    const OneBased<std::string, 6>& rankNames,
    const forms::Image& face,
    int handSlot)
{
    // Must run before closeUpHand, which overwrites hand slots. The image passed has to be the one
    // for cribSlot, since words and face are stored separately and nothing here ties them
    // together.
    s.CribRanks[cribSlot] = ranks[handSlot];
    s.CribValues[cribSlot] = values[handSlot];
    s.CribSuits[cribSlot] = suits[handSlot];
    s.CribRankNames[cribSlot] = rankNames[handSlot];
    crib.setPicture(face.picture());
}

// The four kept cards of a six-card hand move to slots 1..4 in their order, faces with them.
void closeUpHand(OneBased<int, 6>& ranks,
    OneBased<int, 6>& values,
    OneBased<std::string, 6>& suits,
    OneBased<std::string, 6>& rankNames,
    forms::ControlArray<forms::Image>& faces,
    forms::ControlArray<forms::Image>& keptFaces,
    const std::array<int, 4>& keptSlots)
{
    // The faces are gathered first and set in a second loop, so the result is right even when
    // faces and keptFaces are the same array, as they are for the computer's hand.
    std::array<forms::PicturePtr, 4> pictures;
    for (int kept = 1; kept <= 4; ++kept) {
        const int from = keptSlots[static_cast<std::size_t>(kept - 1)];
        pictures[static_cast<std::size_t>(kept - 1)] = faces[from].picture();
        // Copying in place needs keptSlots in ascending order, so that no source is overwritten
        // before it is read. Keeping 2, 3, 5, 6 fills 1 from 2, 2 from 3, 3 from 5 and 4 from 6;
        // slots 5 and 6 keep their old words.
        ranks[kept] = ranks[from];
        values[kept] = values[from];
        suits[kept] = suits[from];
        rankNames[kept] = rankNames[from];
    }
    for (int kept = 1; kept <= 4; ++kept) {
        keptFaces[kept].setPicture(pictures[static_cast<std::size_t>(kept - 1)]);
    }
}

std::array<int, 4> keptSlotsWithout(int first, int second)
{
    std::array<int, 4> kept {};
    std::size_t next = 0;
    // Throws 2 and 5 leave 1, 3, 4, 6. The second condition stops at four, which matters if the
    // throws are equal and five slots would remain.
    for (int slot = 1; slot <= 6 && next < kept.size(); ++slot) {
        if (slot != first && slot != second) {
            kept[next++] = slot;
        }
    }
    return kept;
}

void layOutFaceDown(TableContext& context, const std::array<int, 4>& slotAtLeft)
{
    windows::Form1Table& table = context.table;
    for (std::size_t place = 0; place < slotAtLeft.size(); ++place) {
        const int slot = slotAtLeft[place];
        // A slot outside 1..4 is passed over instead of being used as an index.
        if (slot >= 1 && slot <= 4) {
            table.ImgHandCardPC[slot].move(Twips {kKeptCardLefts[place]}, Twips {0});
        }
    }
    for (int slot = 1; slot <= 6; ++slot) {
        table.ImgCompBack[slot].setVisible(false);
    }
    for (int slot = 1; slot <= 4; ++slot) {
        table.ImgHandCardPC[slot].setVisible(true);
    }
}

void sortCrib(TableContext& context)
{
    EngineState& s = context.state;
    windows::Form1Table& table = context.table;
    // The sort counts from 0 and the crib from 1, hence the + 1. An exchange moves the four words
    // and the face together, or a card would show another card's picture.
    exchangeSortByRank(
        4,
        [&](int i) { return s.CribRanks[i + 1]; },
        [&](int i, int j) {
            std::swap(s.CribRanks[i + 1], s.CribRanks[j + 1]);
            std::swap(s.CribValues[i + 1], s.CribValues[j + 1]);
            std::swap(s.CribSuits[i + 1], s.CribSuits[j + 1]);
            std::swap(s.CribRankNames[i + 1], s.CribRankNames[j + 1]);
            forms::PicturePtr picture = table.ImgCribCard[i + 1].picture();
            table.ImgCribCard[i + 1].setPicture(table.ImgCribCard[j + 1].picture());
            table.ImgCribCard[j + 1].setPicture(std::move(picture));
        });
}

void showCribPile(TableContext& context, bool allFourThrows, int left)
{
    TableContext& c = context;
    windows::Form1Table& table = c.table;
    const int cardBack =
        c.services.pictures.OwnCardBacksInUse() ? 0 : c.services.pictures.CardBackIndex();
    // The pile goes on the dealer's side; any dealer other than the player puts it on the
    // computer's.
    forms::Image& pile = c.state.Dealer == Side::Player ? table.ImgCribPyr : table.ImgCribPC;
    pile.move(Twips {left}, Twips {c.state.Dealer == Side::Player ? 0 : kComputerPlayedTop});
    pile.setPicture(c.services.pictures.cribPile(cardBack, allFourThrows));
    pile.setVisible(true);
}

} // namespace corvandel::engine
