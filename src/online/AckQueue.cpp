// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/AckQueue.h"

#include <algorithm>

namespace corvandel::online {

// Keeps two queues: m_waiting has one entry for each message without an answer, m_transmissions
// one id for each text sent. sent() and resend() add ids at the back, and answered() takes one
// from the front for each answer.
std::vector<std::string> AckQueue::waitingTexts() const
{
    std::vector<std::string> texts;
    for (const Waiting& message : m_waiting) {
        texts.push_back(message.text);
    }
    return texts;
}

void AckQueue::sent(std::string text)
{
    const std::uint64_t id = m_nextId++;
    m_waiting.push_back({id, std::move(text)});
    m_transmissions.push_back(id);
}

std::vector<std::string> AckQueue::resend()
{
    std::vector<std::string> texts;
    for (const Waiting& message : m_waiting) {
        // At the cap the remaining texts are left out, since their answers could not be tracked.
        if (m_transmissions.size() >= kMaxTransmissions) {
            break;
        }
        m_transmissions.push_back(message.id);
        texts.push_back(message.text);
    }
    return texts;
}

std::optional<std::string> AckQueue::answered()
{
    if (m_transmissions.empty()) {
        return std::nullopt;
    }
    const std::uint64_t id = m_transmissions.front();
    m_transmissions.pop_front();
    const auto found = std::find_if(m_waiting.begin(),
        m_waiting.end(),
        [id](const Waiting& message) { return message.id == id; });
    // With message 0 sent twice, the first answer removes it and the second ends here.
    if (found == m_waiting.end()) {
        return std::nullopt;
    }
    std::string text = std::move(found->text);
    m_waiting.erase(found);
    return text;
}

void AckQueue::clear()
{
    m_waiting.clear();
    m_transmissions.clear();
}

} // namespace corvandel::online
