// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The connections that entered one phase, oldest first. Every connection of a phase has the same
// time limit, so the first one is always the next to run out, and the one to give up first when
// room is needed. A connection carries its own links, so that moving it costs nothing.

namespace corvandel::lobbyserver {

// What a connection holds to stand in a queue; Node derives from QueueLinks<Node>.
template <typename Node> struct QueueLinks
{
    Node* queuePrevious = nullptr;
    Node* queueNext = nullptr;
};

template <typename Node> class ConnectionQueue
{
public:
    [[nodiscard]] Node* first() const { return m_first; }

    void pushBack(Node* node)
    {
        node->queuePrevious = m_last;
        node->queueNext = nullptr;
        (m_last != nullptr ? m_last->queueNext : m_first) = node;
        m_last = node;
    }
    void remove(Node* node)
    {
        (node->queuePrevious != nullptr ? node->queuePrevious->queueNext : m_first) =
            node->queueNext;
        (node->queueNext != nullptr ? node->queueNext->queuePrevious : m_last) =
            node->queuePrevious;
        node->queuePrevious = nullptr;
        node->queueNext = nullptr;
    }

private:
    Node* m_first = nullptr;
    Node* m_last = nullptr;
};

} // namespace corvandel::lobbyserver
