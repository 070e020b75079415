// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lobby window's own behaviour: its load and the caption routine `ceTranslate`, the name
// and group boxes, the Find Opponent button, the rotating hints, the notify box with
// `vaAviserJoueur`, and the mouse-over effects.

#include <string>

namespace corvandel::engine {
struct OnlineMailbox;
} // namespace corvandel::engine

namespace corvandel::forms {
class TextBox;
} // namespace corvandel::forms

namespace corvandel::windows {
class Form1;
class FormClient;
} // namespace corvandel::windows

namespace corvandel::online {

class LobbyNeeds;
class OpponentList;
struct LobbyState;

class LobbyWindow
{
public:
    LobbyWindow(LobbyState& state,
        engine::OnlineMailbox& online,
        windows::FormClient& formClient,
        windows::Form1& form1,
        LobbyNeeds& needs,
        OpponentList& opponents);
    LobbyWindow(const LobbyWindow&) = delete;
    LobbyWindow& operator=(const LobbyWindow&) = delete;
    ~LobbyWindow();

    [[nodiscard]] bool requestPanelShown() const;

    // Resets the lobby and sets every text in the current language; loads the main window when
    // it is not loaded yet.
    void ceTranslate();
    // Brings the lobby up over whatever shows.
    void vaAviserJoueur();
    // Stops the Find Opponent button's glow and puts its still picture back.
    void stopGlow();
    void FocusNameBox();
    void FocusGroupBox();

private:
    void load();
    void LblNamePlyr_Click();
    void LblGroupName_Click();
    void TxtNamePlyr_Change();
    void TxtGroupName_Change();
    [[nodiscard]] bool TxtNamePlyr_Validate();
    [[nodiscard]] bool TxtGroupName_Validate();
    void LblGoOnline_Click();
    void Check1Aviser_Click();
    void TimerMessageVar_Timer();
    void wireMouseOver();
    void normalCloseBox();
    void setHintAndStatusIdle();
    [[nodiscard]] bool boxesRefused() const;
    [[nodiscard]] bool isNamePlaceholder(const std::string& text) const;
    // Whether the name box's text may be the player's name; when it is refused for what it
    // holds, the status line tells why.
    [[nodiscard]] bool nameUsable(const std::string& name);

    LobbyState& m_state;
    engine::OnlineMailbox& m_online;
    windows::FormClient& m_formClient;
    windows::Form1& m_form1;
    LobbyNeeds& m_needs;
    OpponentList& m_opponents;
};

} // namespace corvandel::online
