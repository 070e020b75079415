// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/MessageReader.h"

#include "online/PeerMessage.h"
#include "online/PeerWords.h"
#include "platform/Log.h"

#include <array>
#include <optional>

namespace corvandel::online {
namespace {

// Scans the held bytes from the front and cuts off one message at a time. `feed` and `settle` both
// run `readHeld`, which calls `scanMessage` until the buffer is empty or the scan says to wait.
// `scanMessage` finds the kind and hands a cursor just past its bar to the scanner for that kind's
// fields. Helpers that return an optional leave it empty when the cursor has moved on to the next
// field, and otherwise hand back the result that ends the scan. Nothing but the bytes is kept
// between arrivals, so a message still held is scanned again from its start.
enum class ScanStatus
{
    Complete, // a whole message of `length` bytes
    Incomplete, // more bytes must come
    Ambiguous, // whole at `length` unless more bytes come
    Malformed,
};

// `length` counts from the start of the message, kind included, and is used only for `Complete`
// and `Ambiguous`; `reason` is filled only for `Malformed`.
struct Scan
{
    ScanStatus status = ScanStatus::Malformed;
    std::size_t length = 0;
    std::string reason;
};

// Views the reader's buffer, so it is good only until that buffer changes. Scanners for a last
// field take it by value; those for a field before a bar take it by reference and move it on.
struct Cursor
{
    std::string_view text;
    std::size_t at = 0;
    bool atEnd() const { return at >= text.size(); }
    std::string_view rest() const { return text.substr(at); }
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The length of the kind and its bar that begin the text, 0 when none does.
std::size_t kindTokenAt(std::string_view text, MessageKind kind)
{
    const std::string_view word = kindWord(kind);
    // Strictly longer than the word, so that the bar's index exists.
    return text.size() > word.size() && text.starts_with(word) && text[word.size()] == '|'
        ? word.size() + 1
        : 0;
}

// Whether the text at `at` starts with a kind and its bar.
bool startsWithKind(std::string_view text, std::size_t at)
{
    const std::string_view rest = text.substr(at);
    for (const MessageKind kind : kAllKinds) {
        if (kindTokenAt(rest, kind) != 0) {
            return true;
        }
    }
    return false;
}

// Whether the text is the start of some kind and its bar, and no more.
bool isProperPrefixOfKind(std::string_view text)
{
    for (const MessageKind kind : kAllKinds) {
        const std::string_view word = kindWord(kind);
        // A whole word still without its bar counts too, since the bar may come with the next
        // arrival.
        const bool prefixOfWord = text.size() <= word.size() && word.starts_with(text);
        if (prefixOfWord) {
            return true;
        }
    }
    return false;
}

Scan malformed(std::string reason)
{
    return {ScanStatus::Malformed, 0, std::move(reason)};
}

Scan incomplete()
{
    return {ScanStatus::Incomplete, 0, {}};
}

// A number followed by its bar. Empty optional: the scan ends with `result`.
std::optional<Scan> numberThenBar(Cursor& cursor)
{
    const std::size_t start = cursor.at;
    while (!cursor.atEnd() && isDigit(cursor.text[cursor.at])) {
        ++cursor.at;
    }
    if (cursor.atEnd()) {
        // At most three digits are allowed: "12" at the end of the bytes waits for more, while
        // "1234" is refused at once without waiting for its bar.
        return cursor.at - start > 3 ? malformed("number too long") : incomplete();
    }
    if (cursor.at == start || cursor.text[cursor.at] != '|') {
        return malformed("a number field holds " + platform::quotedForLog(cursor.rest(), 8));
    }
    if (cursor.at - start > 3) {
        return malformed("number too long");
    }
    ++cursor.at;
    return std::nullopt;
}

// A last field of a number in low..high: it ends at the first byte that is no digit; at the end
// of the bytes it is whole only when no further digit could keep it a number of its range.
Scan lastNumber(Cursor cursor, int low, int high)
{
    const std::size_t start = cursor.at;
    int value = 0;
    while (!cursor.atEnd() && isDigit(cursor.text[cursor.at])) {
        // The fourth digit is refused before it is added, so `value` stays at 999 or less and
        // cannot overflow.
        if (cursor.at - start >= 3) {
            return malformed("number too long");
        }
        value = value * 10 + (cursor.text[cursor.at] - '0');
        ++cursor.at;
    }
    if (cursor.at == start) {
        return cursor.atEnd() ? incomplete() : malformed("a number field is empty");
    }
    if (!cursor.atEnd()) {
        // The range serves to judge whether more digits may come, not to refuse a number: with 1
        // to 52, a 60 comes out as `Complete` too.
        return {ScanStatus::Complete, cursor.at, {}};
    }
    const bool leadingZero = cursor.text[start] == '0';
    // `value * 10` is the smallest number one more digit can make. With 1 to 52, "5" could become
    // 50 and is `Ambiguous`, while "6" could only reach 60 and is `Complete` at once. With 13 to
    // 52, "1" is `Incomplete`, as it is too small to stand alone.
    const bool couldGrow = !leadingZero && value * 10 <= high;
    if (!couldGrow) {
        return {ScanStatus::Complete, cursor.at, {}};
    }
    return {value >= low && value <= high ? ScanStatus::Ambiguous : ScanStatus::Incomplete,
        cursor.at,
        {}};
}

// A last field that is one of a few words.
template <std::size_t N> Scan lastWord(Cursor cursor, const std::array<std::string_view, N>& words)
{
    const std::string_view rest = cursor.rest();
    bool couldBecomeOne = false;
    for (const std::string_view word : words) {
        // The match ends the message even when bytes follow, since they may be the next one. No
        // word in a list may begin another, or the shorter could be taken where the longer was
        // meant.
        if (rest.starts_with(word)) {
            return {ScanStatus::Complete, cursor.at + word.size(), {}};
        }
        if (word.starts_with(rest)) {
            couldBecomeOne = true;
        }
    }
    return couldBecomeOne ? incomplete()
                          : malformed("unknown word " + platform::quotedForLog(rest, 16));
}

// A free text that runs to the end: it ends where the next message's kind begins, or at the
// end of the bytes once they have settled.
Scan lastText(Cursor cursor)
{
    const std::size_t bar = cursor.text.find('|', cursor.at);
    if (bar == std::string_view::npos) {
        // Without a bar nothing shows where the text stops, so all of it is taken for now and
        // `settle` decides.
        return {ScanStatus::Ambiguous, cursor.text.size(), {}};
    }
    std::size_t end = std::string_view::npos;
    for (const MessageKind kind : kAllKinds) {
        const std::string_view word = kindWord(kind);
        // The first bar must belong to the next message's kind, so the word is looked for just
        // before it: in "BobRequest|" the text ends after "Bob". The size test keeps that word
        // from reaching back before the field, and still lets the field be empty.
        if (bar >= cursor.at + word.size()
            && cursor.text.substr(bar - word.size(), word.size()) == word) {
            // Should one kind's word end with another's, the smaller end belongs to the longer
            // word and leaves it whole for the next message.
            end = std::min(end, bar - word.size());
        }
    }
    if (end == std::string_view::npos) {
        return malformed("free text holds a bar");
    }
    return {ScanStatus::Complete, end, {}};
}

// A free text followed by its bar.
std::optional<Scan> textThenBar(Cursor& cursor)
{
    const std::size_t bar = cursor.text.find('|', cursor.at);
    if (bar == std::string_view::npos) {
        // No length is checked here; a field whose bar never comes is stopped by the cap in
        // `readHeld`.
        return incomplete();
    }
    cursor.at = bar + 1;
    return std::nullopt;
}

// Expects 53 numbers, each with its bar, and then a subtype word. The numbers' ranges are not
// checked.
Scan scanDeck(Cursor cursor)
{
    for (int field = 0; field < 53; ++field) {
        if (std::optional<Scan> stop = numberThenBar(cursor)) {
            return *stop;
        }
    }
    // The size has to match the number of entries in `kAllDeckSubtypes`, which is read by the same
    // index.
    std::array<std::string_view, 4> subtypes {};
    for (std::size_t i = 0; i < subtypes.size(); ++i) {
        subtypes[i] = deckSubtypeWord(kAllDeckSubtypes[i]);
    }
    return lastWord(cursor, subtypes);
}

// Tries the fixed texts before it falls back to free text. The prefix tests matter: without them a
// half-arrived fixed text would count as free text and be handed on, cut short, once the bytes
// settle.
Scan scanRequest(Cursor cursor)
{
    constexpr std::array<std::string_view, 3> kWithFields {
        kRequest61Accepted, kRequest121Accepted, kRequestRefused};
    const std::string_view rest = cursor.rest();
    if (rest.starts_with(kLetUsBegin)) {
        return {ScanStatus::Complete, cursor.at + kLetUsBegin.size(), {}};
    }
    if (kLetUsBegin.starts_with(rest)) {
        return incomplete();
    }
    for (const std::string_view text : kWithFields) {
        const std::string withBar = std::string(text) + '|';
        if (rest.starts_with(withBar)) {
            cursor.at += withBar.size();
            // The last field has no bar of its own, so the loop starts at 1 and reads one field
            // fewer: three with bars after an acceptance, two after a refusal, and then `lastText`
            // takes the final one.
            const int freeFields = text == kRequestRefused ? 3 : 4;
            for (int field = 1; field < freeFields; ++field) {
                if (std::optional<Scan> stop = textThenBar(cursor)) {
                    return *stop;
                }
            }
            return lastText(cursor);
        }
        if (std::string_view(withBar).starts_with(rest)) {
            return incomplete();
        }
    }
    return lastText(cursor);
}

Scan scanMessage(std::string_view text)
{
    std::optional<MessageKind> kind;
    std::size_t tokenLength = 0;
    // The bar must directly follow the word, so at most one kind can match and the loop needs no
    // early end.
    for (const MessageKind candidate : kAllKinds) {
        if (const std::size_t length = kindTokenAt(text, candidate); length != 0) {
            kind = candidate;
            tokenLength = length;
        }
    }
    if (!kind) {
        return isProperPrefixOfKind(text) ? incomplete() : malformed("no message kind");
    }
    Cursor cursor {text, tokenLength};
    switch (*kind) {
    case MessageKind::NewDeck:
        return scanDeck(cursor);
    case MessageKind::Player2Cut:
        return lastNumber(cursor, 1, 52);
    case MessageKind::StartCard:
        return lastNumber(cursor, 13, 52);
    case MessageKind::CardPlayed:
        return lastNumber(cursor, 1, 4);
    case MessageKind::Discards:
        if (std::optional<Scan> stop = numberThenBar(cursor)) {
            return *stop;
        }
        return lastNumber(cursor, 1, 6);
    case MessageKind::GameFinie:
        return {ScanStatus::Complete, cursor.at, {}};
    case MessageKind::Recue:
        return lastWord(cursor, std::array<std::string_view, 2> {kConfirmation, kGameFinie});
    case MessageKind::Request:
        return scanRequest(cursor);
    }
    return malformed("no message kind");
}

} // namespace

MessageReader::Output MessageReader::feed(std::string_view bytes)
{
    m_buffer.append(bytes);
    return readHeld(false);
}

MessageReader::Output MessageReader::settle()
{
    return readHeld(true);
}

void MessageReader::clear()
{
    m_buffer.clear();
    m_waitingToSettle = false;
}

// Each round either returns or removes at least one byte, so the loop ends. The flag is reset
// first, so it is true afterwards only if this very run stopped at an `Ambiguous` message.
MessageReader::Output MessageReader::readHeld(bool settling)
{
    Output output;
    m_waitingToSettle = false;
    while (!m_buffer.empty()) {
        Scan scan = scanMessage(m_buffer);
        const bool pending =
            scan.status == ScanStatus::Incomplete || scan.status == ScanStatus::Ambiguous;
        // A pending message reaches to the end of the buffer, so the buffer's size is the
        // message's size. 512 bytes may still wait; 513 are given up.
        if (pending && m_buffer.size() > kMaxMessageBytes) {
            scan = malformed("message longer than " + std::to_string(kMaxMessageBytes) + " bytes");
        }
        // Settling takes an `Ambiguous` message only; an `Incomplete` one stays held even then.
        if (scan.status == ScanStatus::Complete
            || (scan.status == ScanStatus::Ambiguous && settling)) {
            output.messages.push_back(m_buffer.substr(0, scan.length));
            m_buffer.erase(0, scan.length);
            continue;
        }
        if (scan.status == ScanStatus::Ambiguous) {
            m_waitingToSettle = true;
            return output;
        }
        if (scan.status == ScanStatus::Incomplete) {
            return output;
        }
        // Throw away up to the next kind; keep a tail that may yet become one.
        std::size_t next = 1;
        // The search starts at 1, so the first byte goes even when the buffer begins with a kind.
        // Otherwise a message with bad fields would be found again at the same place forever.
        while (next < m_buffer.size() && !startsWithKind(m_buffer, next)
            && !isProperPrefixOfKind(std::string_view(m_buffer).substr(next))) {
            ++next;
        }
        output.rejected.push_back(scan.reason + ": "
            + platform::quotedForLog(std::string_view(m_buffer).substr(0, next), 64));
        m_buffer.erase(0, next);
    }
    return output;
}

} // namespace corvandel::online
