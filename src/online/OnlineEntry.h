// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opens the lobby over the game window: "Find Internet Opponent", and the reopening after a
// lost link, with the lost-link panel that offers CANCEL and, during a game, PC continue.

namespace corvandel::engine {
struct OnlineMailbox;
} // namespace corvandel::engine

namespace corvandel::windows {
class Form1;
class FormClient;
} // namespace corvandel::windows

namespace corvandel::online {

class LobbyNeeds;
class LobbyWindow;
struct LobbyState;

class OnlineEntry
{
public:
    OnlineEntry(LobbyState& state,
        engine::OnlineMailbox& online,
        windows::FormClient& formClient,
        windows::Form1& form1,
        LobbyNeeds& needs,
        LobbyWindow& window);
    OnlineEntry(const OnlineEntry&) = delete;
    OnlineEntry& operator=(const OnlineEntry&) = delete;
    ~OnlineEntry();

    // Shows the lobby modally over the player's hand; returns at once (the lobby stays up until
    // its close routine hides it).
    void LblWebOpponent_Click();

private:
    void loadSkinPictures();
    void placeOverTheHand();
    void showLostLinkPanel();

    LobbyState& m_state;
    engine::OnlineMailbox& m_online;
    windows::FormClient& m_formClient;
    windows::Form1& m_form1;
    LobbyNeeds& m_needs;
    LobbyWindow& m_window;
};

} // namespace corvandel::online
