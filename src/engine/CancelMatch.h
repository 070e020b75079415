// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Abandons the running game: nothing of it runs on, it counts for no side, the table is left idle
// and the options panel is given back.

namespace corvandel::engine {

struct TableContext;

class CancelMatch
{
public:
    explicit CancelMatch(TableContext& context);
    CancelMatch(const CancelMatch&) = delete;
    CancelMatch& operator=(const CancelMatch&) = delete;

    void LblCancelGame_Click();

private:
    void layOutIdleTable();
    void resetLabels();
    void closeOnlineGame();

    TableContext& m_context;
};

} // namespace corvandel::engine
