// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lobby's place until the lobby window is built: it never shows, lists nobody and makes no
// web request; after a lost link it asks the player, in a question box, whether the computer
// goes on with the game (PC continue) or the game is cancelled, as the lobby's lost-link panel
// will; when an online game is over it gives the main window back.
// TODO(#17): give way to the lobby window.

#include "online/LobbyServices.h"

namespace corvandel::engine {
struct OnlineMailbox;
class TableSettings;
} // namespace corvandel::engine
namespace corvandel::forms {
class Desktop;
}
namespace corvandel::online {
class OnlinePlay;
}
namespace corvandel::windows {
class Form1;
}

namespace corvandel::app {

class LobbyStandIn final : public online::LobbyServices
{
public:
    LobbyStandIn(forms::Desktop& desktop,
        windows::Form1& form1,
        engine::OnlineMailbox& mailbox,
        const engine::TableSettings& settings);
    // Online play is built after its lobby; the App hands it over once it stands.
    void setOnlinePlay(online::OnlinePlay* onlinePlay) { m_onlinePlay = onlinePlay; }

    bool lobbyVisible() const override { return false; }
    bool requestPanelVisible() const override { return false; }
    void showLostLinkPanel(online::LostLinkPanel) override { }
    void setNotifyTag(std::string_view) override { }
    void LblWebOpponent_Click() override;
    void onConnectionRequest(const std::string&) override { }
    void onAgreementMessage(online::LinkRole, std::span<const std::string>) override { }
    void onRefusalSent() override { }
    void onAcceptanceSent() override { }
    void RemoveRequest() override { }
    void hideRequestPanel() override { }

private:
    forms::Desktop& m_desktop;
    windows::Form1& m_form1;
    engine::OnlineMailbox& m_mailbox;
    const engine::TableSettings& m_settings;
    online::OnlinePlay* m_onlinePlay = nullptr;
};

} // namespace corvandel::app
