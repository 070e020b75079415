// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponent/ComputerPlayer.h"

#include "opponent/ComputerPlay.h"
#include "opponent/CribThrow.h"

namespace corvandel::opponent {

// Passes both of the computer's decisions to the free functions of this namespace, along with the
// one generator, which is held by reference and must outlive this object.
ComputerPlayer::ComputerPlayer(common::RandomSource& random)
    : m_random(random)
{ }

engine::ThrowChoice ComputerPlayer::ComputerDiscard(
    std::span<const common::Card, 6> hand, common::Side Dealer)
{
    return opponent::ComputerDiscard(hand, Dealer, m_random);
}

int ComputerPlayer::ComputerPlayCard(const engine::ComputerPlayInput& input)
{
    return opponent::ComputerPlayCard(input, m_random);
}

} // namespace corvandel::opponent
