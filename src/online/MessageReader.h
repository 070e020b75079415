// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cuts the bytes that arrive on one end of the link into whole messages. The wire has no framing:
// two messages may arrive as one text and one message in two, so each message is read by the
// fields its kind has and ends where its last field must end. A last field that could still go
// on (a number that may gain a digit, free text) is held until more bytes come or the arrivals
// have settled. Nothing incomplete is handed on, no message grows past a cap, and bytes that
// cannot begin a message are thrown away up to the next kind.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace corvandel::online {

class MessageReader
{
public:
    // Longer than any message of the game or the agreement.
    static constexpr std::size_t kMaxMessageBytes = 512;

    struct Output
    {
        std::vector<std::string> messages;
        // Each stretch of bytes thrown away, with why.
        std::vector<std::string> rejected;
    };

    // True while the held bytes end in a message that is whole unless more follows.
    bool waitingToSettle() const { return m_waitingToSettle; }
    std::size_t heldBytes() const { return m_buffer.size(); }

    // Takes an arrival; hands on every message it completes.
    [[nodiscard]] Output feed(std::string_view bytes);
    // No more bytes came for a while: the message that waited for its end is taken as it stands.
    [[nodiscard]] Output settle();
    // Forgets what is held (a new connection starts fresh).
    void clear();

private:
    Output readHeld(bool settling);

    std::string m_buffer;
    bool m_waitingToSettle = false;
};

} // namespace corvandel::online
