// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/PeerMessage.h"

#include "platform/Log.h"

#include <algorithm>
#include <bitset>
#include <charconv>

namespace corvandel::online {
namespace {

// A plain decimal number: digits only, no leading zero, at most three digits.
std::optional<int> plainNumber(std::string_view field)
{
    // The three-character limit keeps the value at 999 or below, so the conversion cannot overflow
    // an int. "0" passes, while "07" and an empty field do not, which leaves one spelling for each
    // number.
    if (field.empty() || field.size() > 3 || (field.size() > 1 && field.front() == '0')) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // from_chars stops quietly at the first character it cannot use: "12x" gives 12 without an
    // error. Comparing `end` with the end of the field is what turns such a tail into a refusal.
    if (error != std::errc {} || end != field.data() + field.size()) {
        return std::nullopt;
    }
    return value;
}

// Both bounds are inclusive. `what` opens either error text, so callers pass a label such as "deck
// card" or the message's own kind word.
common::Result<int> numberIn(std::string_view field, int low, int high, std::string_view what)
{
    const std::optional<int> value = plainNumber(field);
    if (!value) {
        return common::failure(
            std::string(what) + " is no plain number: " + platform::quotedForLog(field));
    }
    if (*value < low || *value > high) {
        return common::failure(std::string(what) + " out of range: " + std::to_string(*value));
    }
    return *value;
}

// Counts include the kind itself. A "New-Deck" has 55: the kind, 52 cards, the cut and the
// subtype. For a Request the 2 is only a minimum, which parsePeerMessage replaces once it can read
// field 1.
std::size_t expectedFields(MessageKind kind)
{
    switch (kind) {
    case MessageKind::NewDeck:
        return 55;
    case MessageKind::Discards:
        return 3;
    case MessageKind::Player2Cut:
    case MessageKind::StartCard:
    case MessageKind::CardPlayed:
    case MessageKind::GameFinie:
    case MessageKind::Recue:
    case MessageKind::Request:
        break;
    }
    return 2;
}

// The field count of an agreement message by its field 1; any count for a text it does not know.
std::optional<std::size_t> requestFields(std::string_view text)
{
    if (text == kRequest61Accepted || text == kRequest121Accepted) {
        return 6;
    }
    if (text == kRequestRefused) {
        return 5;
    }
    if (text == kLetUsBegin) {
        return 2;
    }
    return std::nullopt;
}

// Indexes up to fields[54] without a check of its own, so it may run only after parsePeerMessage
// has confirmed 55 fields. Field 0 is the kind, 1 to 52 the cards, 53 the cut and 54 the subtype.
common::Result<ReceivedMessage> readDeck(const std::vector<std::string>& fields)
{
    ReceivedMessage message;
    message.kind = MessageKind::NewDeck;
    const std::optional<DeckSubtype> subtype = deckSubtypeFrom(fields[54]);
    if (!subtype) {
        return common::failure("unknown deck subtype " + platform::quotedForLog(fields[54]));
    }
    message.deckSubtype = *subtype;
    // Indexed directly by card number, hence 53 bits with bit 0 unused. The range check must come
    // before the lookup, because operator[] does not check its index.
    std::bitset<53> seen;
    for (std::size_t i = 0; i < 52; ++i) {
        const common::Result<int> card = numberIn(fields[i + 1], 1, 52, "deck card");
        if (!card) {
            return common::failure(card.error());
        }
        // With 52 cards read, all within 1..52, refusing repeats is enough to prove the deck a
        // permutation; no card can then be missing.
        if (seen[static_cast<std::size_t>(card.value())]) {
            return common::failure("deck holds card " + std::to_string(card.value()) + " twice");
        }
        seen.set(static_cast<std::size_t>(card.value()));
        message.deck[i] = card.value();
    }
    // The subtype decides how field 53 is read. Without a cut it must be exactly "0", so an empty
    // field or "00" fails, and `number` keeps its default 0.
    if (deckCarriesCut(*subtype)) {
        const common::Result<int> cut = numberIn(fields[53], 1, 52, "deck cut");
        if (!cut) {
            return common::failure(cut.error());
        }
        message.number = cut.value();
    } else if (fields[53] != "0") {
        return common::failure(
            "deck without a cut has cut field " + platform::quotedForLog(fields[53]));
    }
    return message;
}

} // namespace

std::optional<std::string> composeGameMessage(
    SendCommand command, std::string_view MessageSubtype, const OutgoingPayload& payload)
{
    const auto number = [](int value) { return std::to_string(value); };
    // Looked up before the switch, but read only by the pack commands. For a subtype such as
    // "Start-Card" it is simply empty.
    const std::optional<DeckSubtype> deck = deckSubtypeFrom(MessageSubtype);
    switch (command) {
    case SendCommand::ServerSendPack:
    case SendCommand::ClientSendPack: {
        // The deck's owner must match the command's side: ClientSendPack with "P1-New-Deck" yields
        // nothing, because deckSender names the server for it.
        if (!deck || deckSender(*deck) != sendCommandRole(command)) {
            return std::nullopt;
        }
        std::string text(kindWord(MessageKind::NewDeck));
        text += '|';
        for (const common::CardNumber card : payload.DeckOrder) {
            text += number(card.number());
            text += '|';
        }
        // The payload field is shared with card plays and may hold a number unrelated to a cut, so
        // a deck without one writes a literal 0, the only value readDeck accepts there.
        text += number(deckCarriesCut(*deck) ? payload.PeerCutOrCardIndex : 0);
        text += '|';
        text += MessageSubtype;
        return text;
    }
    case SendCommand::ClientSendCard:
    case SendCommand::ServerSendCard:
        // Only the client may send this cut. The start card and a played card go with either
        // side's command, and the end notice only with the server's.
        if (MessageSubtype == kPlayer2Cut && command == SendCommand::ClientSendCard) {
            return std::string(kindWord(MessageKind::Player2Cut)) + '|'
                + number(payload.PeerCutOrCardIndex);
        }
        if (MessageSubtype == kStartCard) {
            return std::string(kindWord(MessageKind::StartCard)) + '|'
                + number(payload.StartCardPosition);
        }
        if (MessageSubtype == kCardPlayed) {
            return std::string(kindWord(MessageKind::CardPlayed)) + '|'
                + number(payload.PeerCutOrCardIndex);
        }
        if (MessageSubtype == kGameFinie && command == SendCommand::ServerSendCard) {
            // The trailing bar matters: splitFields turns "GAME-FINIE|" into two fields, the
            // second empty, which meets the expected count of 2.
            return std::string(kindWord(MessageKind::GameFinie)) + '|';
        }
        return std::nullopt;
    case SendCommand::ClientSendDiscards:
    case SendCommand::ServerSendDiscards: {
        // The subtype word is "Player-Discards", but the message itself starts with the kind word
        // "Discards".
        if (MessageSubtype != kPlayerDiscards) {
            return std::nullopt;
        }
        const std::array<int, 2>& thrown = command == SendCommand::ClientSendDiscards
            ? payload.ClientDiscards
            : payload.ServerDiscards;
        return std::string(kindWord(MessageKind::Discards)) + '|' + number(thrown[0]) + '|'
            + number(thrown[1]);
    }
    }
    return std::nullopt;
}

std::string answerText(std::string_view answer)
{
    return std::string(kindWord(MessageKind::Recue)) + '|' + std::string(answer);
}

// Empty parts are kept, so "a||b" gives three fields and a trailing bar adds an empty one. Even an
// empty text gives one empty field, so callers can use front() without a check.
std::vector<std::string> splitFields(std::string_view text)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = text.find('|', start);
        if (bar == std::string_view::npos) {
            fields.emplace_back(text.substr(start));
            return fields;
        }
        fields.emplace_back(text.substr(start, bar - start));
        start = bar + 1;
    }
}

common::Result<ReceivedMessage> parsePeerMessage(std::string_view text)
{
    const std::vector<std::string> fields = splitFields(text);
    const std::optional<MessageKind> kind = kindFrom(fields.front());
    if (!kind) {
        return common::failure("unknown kind " + platform::quotedForLog(fields.front()));
    }
    std::optional<std::size_t> expected = expectedFields(*kind);
    // A bare "Request" has no field 1 to look up, so it keeps the count of 2 and fails below. An
    // unknown agreement text clears `expected` and passes with its fields uncounted.
    if (*kind == MessageKind::Request) {
        expected = fields.size() < 2 ? expected : requestFields(fields[1]);
    }
    if (expected && fields.size() != *expected) {
        return common::failure(fields.front() + " has " + std::to_string(fields.size())
            + " fields instead of " + std::to_string(*expected));
    }
    ReceivedMessage message;
    message.kind = *kind;
    switch (*kind) {
    case MessageKind::NewDeck:
        return readDeck(fields);
    case MessageKind::Player2Cut:
    case MessageKind::StartCard:
    case MessageKind::CardPlayed: {
        // The three kinds share one reader and differ in range: a cut is 1..52, a start position
        // 13..52 and a played slot 1..4. "Start-Card|12" is therefore refused.
        const int low = *kind == MessageKind::StartCard ? 13 : 1;
        const int high = *kind == MessageKind::CardPlayed ? 4 : 52;
        const common::Result<int> value = numberIn(fields[1], low, high, fields[0]);
        if (!value) {
            return common::failure(value.error());
        }
        message.number = value.value();
        return message;
    }
    case MessageKind::Discards:
        for (std::size_t i = 0; i < 2; ++i) {
            const common::Result<int> position = numberIn(fields[i + 1], 1, 6, "throw");
            if (!position) {
                return common::failure(position.error());
            }
            message.discards[i] = position.value();
        }
        // Each position is already in range here, but "Discards|3|3" would throw one card twice.
        if (message.discards[0] == message.discards[1]) {
            return common::failure(
                "both throws name position " + std::to_string(message.discards[0]));
        }
        return message;
    case MessageKind::GameFinie:
        if (!fields[1].empty()) {
            return common::failure("GAME-FINIE carries " + platform::quotedForLog(fields[1]));
        }
        return message;
    case MessageKind::Recue:
        if (fields[1] != kConfirmation && fields[1] != kGameFinie) {
            return common::failure("RECUE answers " + platform::quotedForLog(fields[1]));
        }
        message.texts = {fields[1]};
        return message;
    case MessageKind::Request:
        message.texts.assign(fields.begin() + 1, fields.end());
        return message;
    }
    return common::failure("unknown kind");
}

} // namespace corvandel::online
