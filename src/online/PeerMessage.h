// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The `PeerMessage`: "|"-separated fields with the kind first. Composes the game messages a game
// step prepares, and reads a received text into checked values: every field count, every number
// and every deck is checked here, so nothing out of range ever reaches the game.

#include "common/Result.h"
#include "engine/DeckOrder.h"
#include "online/PeerWords.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvandel::online {

// What a game step has prepared for `SendGameMessage`.
struct OutgoingPayload
{
    engine::DeckOrder DeckOrder;
    int PeerCutOrCardIndex = 0;
    int StartCardPosition = 0;
    std::array<int, 2> ServerDiscards {};
    std::array<int, 2> ClientDiscards {};
};

// The text that `command` and the subtype name, or none when the subtype does not go with it.
[[nodiscard]] std::optional<std::string> composeGameMessage(
    SendCommand command, std::string_view MessageSubtype, const OutgoingPayload& payload);

// The answer to a game message ("Confirmation") or to the end notice ("GAME-FINIE").
std::string answerText(std::string_view answer);

// A received message after its checks.
struct ReceivedMessage
{
    MessageKind kind = MessageKind::Recue;
    // "New-Deck": a permutation of 1..52, its subtype, and its cut (0 unless the subtype
    // carries one).
    std::array<int, 52> deck {};
    DeckSubtype deckSubtype = DeckSubtype::P1NewDeck;
    // The cut of a deck or of "Player-2-Cut" (1..52), the start position (13..52), or the hand
    // slot of a played card (1..4).
    int number = 0;
    // Two different hand positions 1..6.
    std::array<int, 2> discards {};
    // "RECUE": field 1; "Request": every field after the kind.
    std::vector<std::string> texts;
    bool operator==(const ReceivedMessage&) const = default;
};

// Splits at every "|".
std::vector<std::string> splitFields(std::string_view text);

// One whole message read and checked: the field count of its kind, plain decimal numbers in
// their ranges, a deck that is a permutation, two different throws.
[[nodiscard]] common::Result<ReceivedMessage> parsePeerMessage(std::string_view text);

// The texts of field 1 of an agreement message.
inline constexpr std::string_view kRequest61Accepted = "Request 61 Point Game Accepted";
inline constexpr std::string_view kRequest121Accepted = "Request 121 Point Game Accepted";
inline constexpr std::string_view kRequestRefused = "Request to Play Refused";
inline constexpr std::string_view kLetUsBegin = "Let Us Begin Game Now";

} // namespace corvandel::online
