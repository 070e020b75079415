// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's moves through the game window's controls, as a player makes them: the cut, the
// shuffle, two throws and Discard, the first card that keeps the count at 31 or less, DEAL.

namespace corvandel::engine {
struct EngineState;
}
namespace corvandel::windows {
class Form1;
}

namespace corvandel::testing {

// Makes the player's next move when the table takes one now; false when it takes none. With
// `cutsFirst` the player cuts for the deal before the other side (online, the Server).
bool playerActsOn(windows::Form1& form1, const engine::EngineState& s, bool cutsFirst);

} // namespace corvandel::testing
