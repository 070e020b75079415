// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Moving cards into the crib and closing up a hand after the throws: the steps the player's, the
// computer's and the online opponent's throws share.

#include "engine/OneBased.h"
#include "forms/ControlArray.h"
#include "forms/Image.h"

#include <array>
#include <string>

namespace corvandel::engine {

struct EngineState;
struct TableContext;

// Copies a hand slot into a crib slot: the four words and the face.
void throwIntoCrib(EngineState& s,
    forms::Image& crib,
    int cribSlot,
    const OneBased<int, 6>& ranks,
    const OneBased<int, 6>& values,
    const OneBased<std::string, 6>& suits,
    const OneBased<std::string, 6>& rankNames,
    const forms::Image& face,
    int handSlot);
// The four kept cards of a six-card hand move to slots 1..4 in their order, faces with them.
void closeUpHand(OneBased<int, 6>& ranks,
    OneBased<int, 6>& values,
    OneBased<std::string, 6>& suits,
    OneBased<std::string, 6>& rankNames,
    forms::ControlArray<forms::Image>& faces,
    forms::ControlArray<forms::Image>& keptFaces,
    const std::array<int, 4>& keptSlots);
// The hand slots 1..6 that two throws leave, in order.
std::array<int, 4> keptSlotsWithout(int first, int second);
// The computer side's four kept cards face down in the given order; its dealt backs hidden.
void layOutFaceDown(TableContext& context, const std::array<int, 4>& slotAtLeft);
// The crib sorted by rank with the game's exchange sort, faces with it.
void sortCrib(TableContext& context);
// The crib pile beside the dealer's hand, of two throws or of all four.
void showCribPile(TableContext& context, bool allFourThrows, int left);

} // namespace corvandel::engine
