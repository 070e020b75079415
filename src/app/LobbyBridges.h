// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the App hands the lobby what other rooms own: the shell's settings, sounds and options,
// the game table, the picture requests; and the peer link's operations over the two sockets.

#include "online/LobbyNeeds.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace corvandel::engine {
class MatchEngine;
struct OnlineMailbox;
} // namespace corvandel::engine

namespace corvandel::pictures {
class ResourcePictureLoader;
} // namespace corvandel::pictures

namespace corvandel::platform {
class PeerSocket;
} // namespace corvandel::platform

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
struct LobbyState;
} // namespace corvandel::online

namespace corvandel::app {

// The lobby's needs while the game wears its plain look: no colour set and no glow yet; the
// BEGIN button's caption colour stands for the skin's text colour.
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
    void startButtonGlow() override { }
    [[nodiscard]] bool stopButtonGlow() override { return false; }

private:
    Parts m_parts;
};

// What the peer link asks of the lobby, under the names that online play's lobby services give
// these calls: whether the lobby and its request panel show, the lost-link panels, the notify
// state, the lobby's opening, the agreement's messages and the answers sent.
class LobbyServicesBridge
{
public:
    LobbyServicesBridge(windows::FormClient& formClient, online::LobbyState& state);

    // The lobby, once it stands; nullptr before it goes.
    void setLobby(online::Lobby* lobby) { m_lobby = lobby; }

    [[nodiscard]] bool lobbyVisible() const;
    [[nodiscard]] bool requestPanelVisible() const;
    void showGameCanceledPanel();
    void showFindOtherOpponentPanel();
    void setNotifyTag(std::string_view tag);
    void LblWebOpponent_Click();
    void onConnectionRequest(const std::string& remoteAddress);
    // A "Request" message (its fields after the kind) on the listening end or the connecting one.
    void onAgreementMessage(bool onServerEnd, std::span<const std::string> fields);
    void onRefusalSent();
    void onAcceptanceSent();
    void RemoveRequest();
    void hideRequestPanel();

private:
    windows::FormClient& m_formClient;
    online::LobbyState& m_state;
    online::Lobby* m_lobby = nullptr;
};

// The lobby's side of the peer link over the two sockets: listen, accept and connect, the
// agreement's messages each way, and the loss of a link while an agreement is under way. Game
// messages are not read here.
// TODO(#16): give way to online play's peer link, which owns the sockets and calls the lobby.
class LobbyPeerLink final : public online::LobbyLink
{
public:
    LobbyPeerLink(platform::PeerSocket& sock1Client,
        platform::PeerSocket& sock1Server,
        engine::OnlineMailbox& mailbox,
        LobbyServicesBridge& lobby,
        std::uint16_t PeerPort);
    LobbyPeerLink(const LobbyPeerLink&) = delete;
    LobbyPeerLink& operator=(const LobbyPeerLink&) = delete;
    ~LobbyPeerLink() override;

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
    void onArrival(bool onServer, const std::string& text);
    void onLinkLost();

    platform::PeerSocket& m_client;
    platform::PeerSocket& m_server;
    engine::OnlineMailbox& m_mailbox;
    LobbyServicesBridge& m_lobby;
    std::uint16_t m_PeerPort;
};

} // namespace corvandel::app
