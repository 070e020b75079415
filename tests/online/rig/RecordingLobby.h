// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A lobby that records what the link asks of it and shows as a test says; after a lost link a
// test may let it answer as the player would (PC continue or CANCEL).

#include "online/LobbyServices.h"

#include <functional>
#include <string>
#include <vector>

namespace corvandel::engine {
struct OnlineMailbox;
}

namespace corvandel::testing {

class RecordingLobby final : public online::LobbyServices
{
public:
    explicit RecordingLobby(const engine::OnlineMailbox& mailbox)
        : m_mailbox(mailbox)
    { }

    bool lobbyVisible() const override { return visible; }
    bool requestPanelVisible() const override { return requestPanel; }
    void showLostLinkPanel(online::LostLinkPanel panel) override { panels.push_back(panel); }
    void setNotifyTag(std::string_view tag) override { notifyTag = tag; }
    void LblWebOpponent_Click() override;
    void onConnectionRequest(const std::string& remoteAddress) override
    {
        connectionRequests.push_back(remoteAddress);
    }
    void onAgreementMessage(online::LinkRole end, std::span<const std::string> fields) override;
    void onRefusalSent() override { ++refusalsSent; }
    void onAcceptanceSent() override { ++acceptancesSent; }
    void onCallerDropped() override { ++callersDropped; }
    void RemoveRequest() override { ++removeRequests; }
    void hideRequestPanel() override { ++requestPanelHidings; }

    bool visible = false;
    bool requestPanel = false;
    std::vector<online::LostLinkPanel> panels;
    std::string notifyTag = "untouched";
    // `LinkState` at each opening of the lobby.
    std::vector<std::string> openings;
    std::vector<std::string> connectionRequests;
    std::vector<std::vector<std::string>> agreements;
    int refusalsSent = 0;
    int acceptancesSent = 0;
    int callersDropped = 0;
    int removeRequests = 0;
    int requestPanelHidings = 0;
    // Runs after each opening, as the player's answer in the lobby.
    std::function<void()> onOpening;

private:
    const engine::OnlineMailbox& m_mailbox;
};

} // namespace corvandel::testing
