// SPDX-License-Identifier: GPL-3.0-or-later
#include "lobbyserver/RequestFramer.h"

#include <algorithm>

namespace corvandel::lobbyserver {
namespace {

constexpr std::string_view kHeadEnd = "\r\n\r\n";

} // namespace

void RequestFramer::append(std::string_view bytes)
{
    const std::size_t needed = m_bytes.size() + bytes.size();
    if (needed > m_bytes.capacity()) {
        // Room for a whole head at most: a head that trickles in holds no slack beyond it.
        m_bytes.reserve(
            std::max(needed, std::min(2 * m_bytes.capacity(), m_maxHeadBytes + kHeadEnd.size())));
    }
    m_bytes.append(bytes);
}

bool RequestFramer::needsMore()
{
    return headEnd() == std::string::npos && m_bytes.size() < m_maxHeadBytes + kHeadEnd.size();
}

RequestFramer::Step RequestFramer::next(std::string& head)
{
    const std::size_t end = headEnd();
    if (end == std::string::npos) {
        return m_bytes.size() >= m_maxHeadBytes + kHeadEnd.size() ? Step::TooLarge : Step::More;
    }
    if (end > m_maxHeadBytes) {
        return Step::TooLarge;
    }
    head.assign(m_bytes, 0, end);
    m_bytes.erase(0, end + kHeadEnd.size());
    m_searched = 0;
    if (m_bytes.empty()) {
        std::string().swap(m_bytes);
    }
    return Step::Head;
}

void RequestFramer::discard()
{
    std::string().swap(m_bytes);
    m_searched = 0;
}

std::size_t RequestFramer::headEnd()
{
    // A head that trickles in is searched once, not again from its start at every byte.
    const std::size_t from = m_searched >= kHeadEnd.size() ? m_searched - (kHeadEnd.size() - 1) : 0;
    const std::size_t end = m_bytes.find(kHeadEnd, from);
    m_searched = end == std::string::npos ? m_bytes.size() : end;
    return end;
}

} // namespace corvandel::lobbyserver
