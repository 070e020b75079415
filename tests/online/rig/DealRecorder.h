// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a table shows of each deal at two moments both tables of an online game pass: the throws
// (the six cards of each hand, the scores, the dealer) and the start of the play (the kept hands,
// the crib, the start card); the two tables must show the same, each from its own side.

#include "common/Side.h"
#include "engine/TableWords.h"

#include <string>
#include <utility>
#include <vector>

namespace corvandel::engine {
struct EngineState;
}

namespace corvandel::testing {

// Cards as rank and suit word, in order.
using Hand = std::vector<std::pair<int, std::string>>;

struct DealView
{
    Hand playerCards;
    Hand computerCards;
    Hand crib;
    std::pair<int, std::string> startCard;
    int playerScore = 0;
    int computerScore = 0;
    common::Side dealer = common::Side::None;
    bool operator==(const DealView&) const = default;
};

// The same view seen from the other side of the table.
DealView mirrored(const DealView& view);

class DealRecorder
{
public:
    // Records a view when the table reaches one of the two moments.
    void look(const engine::EngineState& s);

    std::vector<DealView> views;

private:
    engine::GamePhase m_lastPhase = engine::GamePhase::None;
};

} // namespace corvandel::testing
