// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LobbyBridges.h"

#include "engine/MatchEngine.h"
#include "engine/OnlinePlay.h"
#include "engine/TableWords.h"
#include "online/Lobby.h"
#include "online/LobbyState.h"
#include "pictures/ResourcePictureLoader.h"
#include "platform/Log.h"
#include "platform/PeerSocket.h"
#include "shell/CribOptionsPanel.h"
#include "shell/OptionsMenu.h"
#include "shell/ShellState.h"
#include "shell/SoundEffects.h"
#include "shell/UtilitiesState.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/FormClient.h"
#include "windows/frmUpdate.h"

#include <vector>

namespace corvandel::app {
namespace {

// The fields after the kind of an agreement message ("Request|..."), nothing for another kind.
std::vector<std::string> requestFields(const std::string& text)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = text.find('|', start);
        fields.push_back(text.substr(start, bar == std::string::npos ? bar : bar - start));
        if (bar == std::string::npos) {
            break;
        }
        start = bar + 1;
    }
    if (fields.front() != "Request") {
        return {};
    }
    fields.erase(fields.begin());
    return fields;
}

} // namespace

LobbyNeedsBridge::LobbyNeedsBridge(Parts parts)
    : m_parts(parts)
{ }

bool LobbyNeedsBridge::LanguageIsFrench() const
{
    return m_parts.shell.LanguageIsFrench;
}

std::string LobbyNeedsBridge::LocalComputerName() const
{
    return m_parts.shell.LocalComputerName;
}

bool LobbyNeedsBridge::SpeedGame() const
{
    return m_parts.shell.SpeedGame;
}

int LobbyNeedsBridge::BoardStyle() const
{
    return m_parts.shell.BoardStyle;
}

void LobbyNeedsBridge::SonsHear(std::string_view SoundName)
{
    m_parts.utilities.SoundName = SoundName;
    m_parts.sounds.SonsHear();
}

void LobbyNeedsBridge::agreeGameLength(bool speedGame)
{
    m_parts.shell.SpeedGame = speedGame;
    if (speedGame) {
        m_parts.shell.SkunkOn = false;
    }
    m_parts.cribOptions.showSettings();
}

void LobbyNeedsBridge::closeOptionsMenu()
{
    m_parts.optionsMenu.closeOptionsMenu();
}

void LobbyNeedsBridge::hidePanelWindow()
{
    if (m_parts.form2.visible()) {
        m_parts.form2.hide();
    }
}

void LobbyNeedsBridge::unloadUpdater()
{
    if (m_parts.updater.loaded()) {
        m_parts.updater.unload();
    }
}

bool LobbyNeedsBridge::quitting() const
{
    return m_parts.shell.QuitAllFlag == "QuitAll";
}

bool LobbyNeedsBridge::NoGameRunning() const
{
    return m_parts.engine.state().NoGameRunning;
}

std::string LobbyNeedsBridge::GamePhase() const
{
    return std::string(engine::gamePhaseWord(m_parts.engine.state().GamePhase));
}

int LobbyNeedsBridge::PlayerGamesWon() const
{
    return m_parts.engine.state().statistics.PlayerGamesWon;
}

int LobbyNeedsBridge::ComputerGamesWon() const
{
    return m_parts.engine.state().statistics.ComputerGamesWon;
}

void LobbyNeedsBridge::beginAgreedOnlineGame()
{
    m_parts.engine.LblBegin_Click();
}

void LobbyNeedsBridge::LblCancelGame_Click()
{
    m_parts.engine.LblCancelGame_Click();
}

void LobbyNeedsBridge::PC_Take_Over()
{
    // TODO(#16): the computer's take-over comes with online play's game messages; until then a
    // lost game is cancelled.
    m_parts.engine.LblCancelGame_Click();
}

void LobbyNeedsBridge::LoadResourcePicture(
    std::string_view PictureRequestKey, std::string_view resourceName)
{
    m_parts.pictures.requestPicture(std::string(PictureRequestKey), resourceName);
}

forms::Colour LobbyNeedsBridge::SkinTextColour() const
{
    return m_parts.form1.options.LblBegin.foreColor();
}

LobbyServicesBridge::LobbyServicesBridge(windows::FormClient& formClient, online::LobbyState& state)
    : m_formClient(formClient)
    , m_state(state)
{ }

bool LobbyServicesBridge::lobbyVisible() const
{
    return m_formClient.visible();
}

bool LobbyServicesBridge::requestPanelVisible() const
{
    return m_lobby != nullptr && m_lobby->window().requestPanelShown();
}

void LobbyServicesBridge::showGameCanceledPanel()
{
    if (m_lobby != nullptr) {
        m_lobby->linkEvents().showGameCanceledPanel();
    }
}

void LobbyServicesBridge::showFindOtherOpponentPanel()
{
    if (m_lobby != nullptr) {
        m_lobby->linkEvents().showFindOtherOpponentPanel();
    }
}

void LobbyServicesBridge::setNotifyTag(std::string_view tag)
{
    m_state.NotifyState = tag;
}

void LobbyServicesBridge::LblWebOpponent_Click()
{
    if (m_lobby != nullptr) {
        m_lobby->entry().LblWebOpponent_Click();
    }
}

void LobbyServicesBridge::onConnectionRequest(const std::string& remoteAddress)
{
    if (m_lobby != nullptr) {
        m_lobby->agreement().onConnectionRequest(remoteAddress);
    }
}

void LobbyServicesBridge::onAgreementMessage(bool onServerEnd, std::span<const std::string> fields)
{
    if (m_lobby == nullptr) {
        return;
    }
    if (onServerEnd) {
        m_lobby->linkEvents().onRequestToServer(fields);
    } else {
        m_lobby->linkEvents().onRequestToClient(fields);
    }
}

void LobbyServicesBridge::onRefusalSent()
{
    if (m_lobby != nullptr) {
        m_lobby->linkEvents().onRefusalSent();
    }
}

void LobbyServicesBridge::onAcceptanceSent()
{
    if (m_lobby != nullptr) {
        m_lobby->linkEvents().onAcceptanceSent();
    }
}

void LobbyServicesBridge::RemoveRequest()
{
    if (m_lobby != nullptr) {
        m_lobby->agreement().RemoveRequest();
    }
}

void LobbyServicesBridge::hideRequestPanel()
{
    if (m_lobby != nullptr) {
        m_lobby->linkEvents().hideRequestPanel();
    }
}

LobbyPeerLink::LobbyPeerLink(platform::PeerSocket& sock1Client,
    platform::PeerSocket& sock1Server,
    engine::OnlineMailbox& mailbox,
    LobbyServicesBridge& lobby,
    std::uint16_t PeerPort)
    : m_client(sock1Client)
    , m_server(sock1Server)
    , m_mailbox(mailbox)
    , m_lobby(lobby)
    , m_PeerPort(PeerPort)
{
    m_server.setOnConnectionRequest([this](const std::string& remoteAddress) {
        if (m_server.state() != platform::PeerSocketState::Listening) {
            return;
        }
        if (const common::Status accepted = m_server.accept(); !accepted) {
            platform::logWarning("peer link: " + accepted.error());
            return;
        }
        m_lobby.onConnectionRequest(remoteAddress);
    });
    m_server.setOnDataArrival([this](const std::string& text) { onArrival(true, text); });
    m_client.setOnDataArrival([this](const std::string& text) { onArrival(false, text); });
    m_server.setOnClose([this] { onLinkLost(); });
    m_client.setOnClose([this] { onLinkLost(); });
    m_server.setOnError([this](int, const std::string&) { onLinkLost(); });
    m_client.setOnError([this](int, const std::string&) { onLinkLost(); });
}

LobbyPeerLink::~LobbyPeerLink()
{
    m_server.clearCallbacks();
    m_client.clearCallbacks();
}

bool LobbyPeerLink::serverClosed() const
{
    return m_server.state() == platform::PeerSocketState::Closed;
}

bool LobbyPeerLink::serverListening() const
{
    return m_server.state() == platform::PeerSocketState::Listening;
}

bool LobbyPeerLink::serverConnected() const
{
    return m_server.state() == platform::PeerSocketState::Connected;
}

bool LobbyPeerLink::clientClosed() const
{
    return m_client.state() == platform::PeerSocketState::Closed;
}

bool LobbyPeerLink::clientConnected() const
{
    return m_client.state() == platform::PeerSocketState::Connected;
}

std::string LobbyPeerLink::serverRemoteAddress() const
{
    return m_server.remoteAddress();
}

std::string LobbyPeerLink::clientRemoteAddress() const
{
    return m_client.remoteAddress();
}

void LobbyPeerLink::btnListenServer_Click()
{
    if (const common::Status listening = m_server.listen(m_PeerPort); !listening) {
        platform::logWarning("peer link: " + listening.error());
        m_mailbox.LinkState = "Connection-Error";
    }
}

void LobbyPeerLink::btnConnectClient_Click(const std::string& address)
{
    if (const common::Status connecting = m_client.connectTo(address, m_PeerPort); !connecting) {
        platform::logWarning("peer link: " + connecting.error());
        m_mailbox.LinkState = "Connection-Error";
    }
}

void LobbyPeerLink::btnSendClient_Click(const std::string& text)
{
    if (const common::Status sent = m_client.send(text); !sent) {
        platform::logWarning("peer link: " + sent.error());
        m_client.close();
    }
}

void LobbyPeerLink::btnSendServer_Click(const std::string& text)
{
    if (const common::Status sent = m_server.send(text); !sent) {
        platform::logWarning("peer link: " + sent.error());
        m_server.close();
        return;
    }
    if (m_mailbox.ServerInbox == "Refused") {
        m_mailbox.ServerInbox.clear();
        m_mailbox.OpponentName.clear();
        m_mailbox.OpponentComputer.clear();
        m_mailbox.OpponentIp.clear();
        m_mailbox.OpponentRecord.clear();
        m_mailbox.OnlineGameLength.clear();
        m_lobby.onRefusalSent();
        btnListenServer_Click();
    } else if (m_mailbox.ServerInbox == "Accepted") {
        m_mailbox.ServerInbox.clear();
        m_lobby.onAcceptanceSent();
    }
}

void LobbyPeerLink::closeServerQuietly()
{
    m_server.close();
}

void LobbyPeerLink::closeBothEnds()
{
    m_client.close();
    m_server.close();
}

void LobbyPeerLink::onArrival(bool onServer, const std::string& text)
{
    const std::vector<std::string> fields = requestFields(text);
    if (!fields.empty()) {
        m_lobby.onAgreementMessage(onServer, fields);
    }
}

void LobbyPeerLink::onLinkLost()
{
    if (m_lobby.requestPanelVisible() && !m_mailbox.OnlineGame) {
        m_lobby.showFindOtherOpponentPanel();
    }
}

} // namespace corvandel::app
