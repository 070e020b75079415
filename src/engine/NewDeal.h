// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A later deal: the finished deal is cleared, the deal passes to the other side, the deal is
// announced and the dealer's machine shuffles at once; the DEAL button starts it when the player
// deals.

namespace corvandel::engine {

struct TableContext;
class Deal;

class NewDeal
{
public:
    NewDeal(TableContext& context, Deal& deal);
    NewDeal(const NewDeal&) = delete;
    NewDeal& operator=(const NewDeal&) = delete;

    // The DEAL button.
    void LblBrasser_Click();
    void StartNewDeal();

private:
    TableContext& m_context;
    Deal& m_deal;
};

} // namespace corvandel::engine
