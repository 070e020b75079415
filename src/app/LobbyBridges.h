// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the App hands the lobby what other rooms own: the shell's settings, sounds and options,
// the game table, online play, the picture requests; what online play asks of the lobby; and the
// lobby's view of online play's peer link.

#include "online/LobbyNeeds.h"
#include "online/LobbyServices.h"

#include <span>
#include <string>
#include <string_view>

namespace corvandel::engine {
class MatchEngine;
} // namespace corvandel::engine

namespace corvandel::pictures {
class ResourcePictureLoader;
class Skin;
} // namespace corvandel::pictures

namespace corvandel::shell {
class CribOptionsPanel;
class OptionsMenu;
class SoundEffects;
struct ShellState;
struct UtilitiesState;
} // namespace corvandel::shell

namespace corvandel::windows {
class Form1;
class Form2;
class FormClient;
class frmUpdate;
} // namespace corvandel::windows

namespace corvandel::online {
class Lobby;
class OnlinePlay;
class PeerLink;
struct LobbyState;
} // namespace corvandel::online

namespace corvandel::app {

// The lobby's needs: the shell, the table, online play, the pictures and the skin's glow. No
// colour set is named to it yet, so its entry loads no colour set's pictures; the BEGIN button's
// caption colour stands for the skin's text colour.
class LobbyNeedsBridge final : public online::LobbyNeeds
{
public:
    struct Parts
    {
        shell::ShellState& shell;
        shell::UtilitiesState& utilities;
        shell::SoundEffects& sounds;
        shell::OptionsMenu& optionsMenu;
        shell::CribOptionsPanel& cribOptions;
        engine::MatchEngine& engine;
        pictures::ResourcePictureLoader& pictures;
        windows::Form1& form1;
        windows::Form2& form2;
        windows::frmUpdate& updater;
        windows::FormClient& formClient;
        online::OnlinePlay& onlinePlay;
        pictures::Skin& skin;
    };

    explicit LobbyNeedsBridge(Parts parts);

    [[nodiscard]] bool LanguageIsFrench() const override;
    [[nodiscard]] std::string LocalComputerName() const override;
    [[nodiscard]] bool SpeedGame() const override;
    [[nodiscard]] int BoardStyle() const override;
    void SonsHear(std::string_view SoundName) override;
    void agreeGameLength(bool speedGame) override;
    void closeOptionsMenu() override;
    void hidePanelWindow() override;
    void unloadUpdater() override;
    [[nodiscard]] bool quitting() const override;
    [[nodiscard]] bool NoGameRunning() const override;
    [[nodiscard]] std::string GamePhase() const override;
    [[nodiscard]] int PlayerGamesWon() const override;
    [[nodiscard]] int ComputerGamesWon() const override;
    void beginAgreedOnlineGame() override;
    void LblCancelGame_Click() override;
    void PC_Take_Over() override;
    void LoadResourcePicture(
        std::string_view PictureRequestKey, std::string_view resourceName) override;
    [[nodiscard]] std::string CurrentColourSet() const override { return {}; }
    [[nodiscard]] forms::Colour SkinTextColour() const override;
    void skinTheLobby() override;
    void startButtonGlow() override;
    [[nodiscard]] bool stopButtonGlow() override;

private:
    Parts m_parts;
};

// What online play asks of the lobby: whether the lobby and its request panel show, the
// lost-link panels, the notify state, the lobby's opening, the agreement's messages and the
// answers sent. Online play stands before the lobby, which it is handed once it goes.
class LobbyServicesBridge final : public online::LobbyServices
{
public:
    LobbyServicesBridge(windows::FormClient& formClient, online::LobbyState& state);

    // The lobby, once it stands; nullptr before it goes.
    void setLobby(online::Lobby* lobby) { m_lobby = lobby; }

    [[nodiscard]] bool lobbyVisible() const override;
    [[nodiscard]] bool requestPanelVisible() const override;
    void showLostLinkPanel(online::LostLinkPanel panel) override;
    void setNotifyTag(std::string_view tag) override;
    void LblWebOpponent_Click() override;
    void onConnectionRequest(const std::string& remoteAddress) override;
    void onAgreementMessage(online::LinkRole end, std::span<const std::string> fields) override;
    void onRefusalSent() override;
    void onAcceptanceSent() override;
    void onCallerDropped() override;
    void RemoveRequest() override;
    void hideRequestPanel() override;

private:
    windows::FormClient& m_formClient;
    online::LobbyState& m_state;
    online::Lobby* m_lobby = nullptr;
};

// The lobby's view of online play's peer link: the states of the two ends, listening,
// connecting, the agreement's messages each way and the closes on purpose.
class LobbyPeerLink final : public online::LobbyLink
{
public:
    explicit LobbyPeerLink(online::PeerLink& link);

    [[nodiscard]] bool serverClosed() const override;
    [[nodiscard]] bool serverListening() const override;
    [[nodiscard]] bool serverConnected() const override;
    [[nodiscard]] bool clientClosed() const override;
    [[nodiscard]] bool clientConnected() const override;
    [[nodiscard]] std::string serverRemoteAddress() const override;
    [[nodiscard]] std::string clientRemoteAddress() const override;
    void btnListenServer_Click() override;
    void btnConnectClient_Click(const std::string& address) override;
    void btnSendClient_Click(const std::string& text) override;
    void btnSendServer_Click(const std::string& text) override;
    void closeServerQuietly() override;
    void closeBothEnds() override;

private:
    online::PeerLink& m_link;
};

} // namespace corvandel::app
