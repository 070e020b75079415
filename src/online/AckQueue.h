// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game messages sent and not yet answered, each waiting for its own "RECUE". The peer
// answers every text it receives, in the order received, so each answer belongs to the oldest
// text sent and not yet answered; a message sent again is answered again, and its second answer
// must not count for the message after it.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace corvandel::online {

class AckQueue
{
public:
    // Sending again stops growing the answers awaited past this many texts.
    static constexpr std::size_t kMaxTransmissions = 64;

    // No message waits for its answer.
    bool empty() const { return m_waiting.empty(); }
    std::size_t waitingCount() const { return m_waiting.size(); }
    // Some text went out whose answer has not come.
    bool awaitsAnswer() const { return !m_transmissions.empty(); }
    // The texts that wait, oldest first.
    std::vector<std::string> waitingTexts() const;

    // A new message went out.
    void sent(std::string text);
    // Every waiting message is to go out again: their texts, oldest first.
    [[nodiscard]] std::vector<std::string> resend();
    // An answer came: the text of the message it answers, or none when it answers a message
    // already answered or nothing was sent.
    std::optional<std::string> answered();
    void clear();

private:
    struct Waiting
    {
        std::uint64_t id;
        std::string text;
    };

    std::deque<Waiting> m_waiting;
    // The message of every text sent and not yet answered, in the order sent.
    std::deque<std::uint64_t> m_transmissions;
    std::uint64_t m_nextId = 0;
};

} // namespace corvandel::online
