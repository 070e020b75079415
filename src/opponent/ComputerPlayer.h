// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer opponent the App hands to the game table, drawing from the App's generator.

#include "engine/ComputerOpponent.h"

namespace corvandel::common {
class RandomSource;
}

namespace corvandel::opponent {

class ComputerPlayer final : public engine::ComputerOpponent
{
public:
    explicit ComputerPlayer(common::RandomSource& random);
    ComputerPlayer(const ComputerPlayer&) = delete;
    ComputerPlayer& operator=(const ComputerPlayer&) = delete;

    engine::ThrowChoice ComputerDiscard(
        std::span<const common::Card, 6> hand, common::Side Dealer) override;
    int ComputerPlayCard(const engine::ComputerPlayInput& input) override;

private:
    common::RandomSource& m_random;
};

} // namespace corvandel::opponent
