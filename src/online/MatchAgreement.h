// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Takes two listed players from the pick of a name to the same online game on both machines:
// the request, the incoming-request panel with ACCEPT and DECLINE, PLAY NOW on both sides, and
// the lobby's close routine that every ending passes through.

#include <string>

namespace corvandel::engine {
struct OnlineMailbox;
} // namespace corvandel::engine

namespace corvandel::windows {
class Form1;
class FormClient;
} // namespace corvandel::windows

namespace corvandel::online {

class LobbyLink;
class LobbyLinkEvents;
class LobbyNeeds;
class LobbyWeb;
class LobbyWindow;
class OnlineEntry;
struct LobbyState;
enum class BrokenOff;

class MatchAgreement
{
public:
    MatchAgreement(LobbyState& state,
        engine::OnlineMailbox& online,
        windows::FormClient& formClient,
        windows::Form1& form1,
        LobbyNeeds& needs,
        LobbyLink& link,
        LobbyWeb& web,
        LobbyWindow& window);
    MatchAgreement(const MatchAgreement&) = delete;
    MatchAgreement& operator=(const MatchAgreement&) = delete;
    ~MatchAgreement();

    // The lobby's reopening after a lost link, and what the link's events show; set once they
    // stand.
    void setEntry(OnlineEntry* entry) { m_entry = entry; }
    void setLinkEvents(LobbyLinkEvents* linkEvents) { m_linkEvents = linkEvents; }

    // The listening end accepted a request to play from `remoteAddress`.
    void onConnectionRequest(const std::string& remoteAddress);
    // The listening end dropped a caller before any agreement; a player who accepted it is told.
    void onCallerDropped();
    // Sends the remove request and forgets the listing.
    void sendRemoveRequest();
    // The table's end or cancel of an online game: off the lobby, and the notify box unticked.
    void RemoveRequest();
    // The lobby's close routine (the Click of `ImgHideOpponents`).
    void ImgHideOpponents_Click();
    // PLAY NOW, on both machines.
    void LblBeginNow_Click();

private:
    void LblPickOpponent_Click(int k);
    void LblRequestYes_Click();
    void LblRequestNo_Click();
    void TimerBeginGameServer_Timer();
    void LblAnnulerGame_Click();
    void LblOrdiCont_Click();
    void sendBeginRequest();
    void forgetOpponent();
    // The caller's request goes without a word and the listening end listens again.
    void dropRequest();
    // The requester's name, record and game length leave the request panel.
    void clearRequestLabels();
    void hidePanelAndButtons();
    void stopHintsAndNotify();
    [[nodiscard]] bool onlineGameRunning() const;
    // The request panel shows and tells of that broken link.
    [[nodiscard]] bool panelTells(BrokenOff brokenOff) const;
    // While the lost-link panel shows, `LinkState` is its word, whatever a game step beneath it
    // wrote there since.
    void keepLostLinkWord();

    LobbyState& m_state;
    engine::OnlineMailbox& m_online;
    windows::FormClient& m_formClient;
    windows::Form1& m_form1;
    LobbyNeeds& m_needs;
    LobbyLink& m_link;
    LobbyWeb& m_web;
    LobbyWindow& m_window;
    OnlineEntry* m_entry = nullptr;
    LobbyLinkEvents* m_linkEvents = nullptr;
};

} // namespace corvandel::online
