// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LobbyBridges.h"

#include "engine/MatchEngine.h"
#include "engine/TableWords.h"
#include "online/Lobby.h"
#include "online/LobbyState.h"
#include "online/OnlinePlay.h"
#include "online/PeerLink.h"
#include "pictures/ResourcePictureLoader.h"
#include "pictures/Skin.h"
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

namespace corvandel::app {
// Three adapters join the lobby to the rest of the game. The first carries the lobby's needs out
// to the shell, engine, skin and windows, and on construction ties the glow named "online" to the
// lobby's button, which the later glow calls rely on. The second carries online play's questions
// and link events in to the lobby, whose pointer may be null; events for the lobby are then
// dropped. The third turns the lobby's calls into calls on the two ends of one peer link.
LobbyNeedsBridge::LobbyNeedsBridge(Parts parts)
    : m_parts(parts)
{
    m_parts.skin.glow().bindGlowTarget(
        "online", m_parts.formClient.lobby.ImgGoOnline, m_parts.formClient);
}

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

// The name travels through the shared utilities state, because SonsHear() takes no argument; it
// must be stored before the call.
void LobbyNeedsBridge::SonsHear(std::string_view SoundName)
{
    m_parts.utilities.SoundName = SoundName;
    m_parts.sounds.SonsHear();
}

// Writes the agreed length into the shell's settings. A speed game also switches SkunkOn off; a
// full game leaves it as it is, so agreeing on a speed game and then on a full one does not bring
// it back.
void LobbyNeedsBridge::agreeGameLength(bool speedGame)
{
    m_parts.shell.SpeedGame = speedGame;
    if (speedGame) {
        m_parts.shell.SkunkOn = false;
    }
    // Comes last, so that the panel is refreshed with both settings in their final state.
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

// Only the exact text "QuitAll" counts; the flag holding anything else means the game is not
// quitting.
bool LobbyNeedsBridge::quitting() const
{
    return m_parts.shell.QuitAllFlag == "QuitAll";
}

bool LobbyNeedsBridge::NoGameRunning() const
{
    return m_parts.engine.state().NoGameRunning;
}

// The engine's phase is turned into its word, and the caller gets a string of its own.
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

// Starts the game by the same call as the BEGIN label on the main window.
void LobbyNeedsBridge::beginAgreedOnlineGame()
{
    m_parts.engine.LblBegin_Click();
}

// Cancelling goes to online play and not straight to the engine, unlike the main window's Cancel
// entry.
void LobbyNeedsBridge::LblCancelGame_Click()
{
    m_parts.onlinePlay.LblCancelGame_Click();
}

void LobbyNeedsBridge::PC_Take_Over()
{
    m_parts.onlinePlay.PC_Take_Over();
}

void LobbyNeedsBridge::LoadResourcePicture(
    std::string_view PictureRequestKey, std::string_view resourceName)
{
    m_parts.pictures.requestPicture(std::string(PictureRequestKey), resourceName);
}

void LobbyNeedsBridge::startButtonGlow()
{
    m_parts.skin.glow().startGlow("online");
}

// Returns whether a glow was running when the call came.
bool LobbyNeedsBridge::stopButtonGlow()
{
    pictures::ButtonGlow& glow = m_parts.skin.glow();
    // Must be read before the stop, which would change the answer.
    const bool running = glow.running();
    glow.stopGlowOutsideMainWindow(m_parts.formClient.lobby.ImgGoOnline);
    return running;
}

// Borrows the present colour of the main window's BEGIN label, so the lobby's text follows that
// label.
forms::Colour LobbyNeedsBridge::SkinTextColour() const
{
    return m_parts.form1.options.LblBegin.foreColor();
}

void LobbyNeedsBridge::skinTheLobby()
{
    m_parts.skin.skinLobbyWindow();
}

LobbyServicesBridge::LobbyServicesBridge(windows::FormClient& formClient, online::LobbyState& state)
    : m_formClient(formClient)
    , m_state(state)
{ }

bool LobbyServicesBridge::lobbyVisible() const
{
    return m_formClient.visible();
}

// Without a lobby there is no panel, so the answer is false.
bool LobbyServicesBridge::requestPanelVisible() const
{
    return m_lobby != nullptr && m_lobby->window().requestPanelShown();
}

void LobbyServicesBridge::showLostLinkPanel(online::LostLinkPanel panel)
{
    if (m_lobby == nullptr) {
        return;
    }
    // Each value other than GameCanceled shows the panel for finding another opponent.
    if (panel == online::LostLinkPanel::GameCanceled) {
        m_lobby->linkEvents().showGameCanceledPanel();
    } else {
        m_lobby->linkEvents().showFindOtherOpponentPanel();
    }
}

// Writes to the lobby's state directly, so the tag is kept even while no lobby is set.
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

void LobbyServicesBridge::onAgreementMessage(
    online::LinkRole end, std::span<const std::string> fields)
{
    if (m_lobby == nullptr) {
        return;
    }
    // The end that received the message picks the handler: fields that came in at the server end
    // go to onRequestToServer, others to onRequestToClient.
    if (end == online::LinkRole::Server) {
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

void LobbyServicesBridge::onCallerDropped()
{
    if (m_lobby != nullptr) {
        m_lobby->agreement().onCallerDropped();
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

LobbyPeerLink::LobbyPeerLink(online::PeerLink& link)
    : m_link(link)
{ }

// The opposite of this answer does not mean a connection, since a listening end is not closed
// either.
bool LobbyPeerLink::serverClosed() const
{
    return m_link.state(online::LinkRole::Server) == platform::PeerSocketState::Closed;
}

bool LobbyPeerLink::serverListening() const
{
    return m_link.state(online::LinkRole::Server) == platform::PeerSocketState::Listening;
}

bool LobbyPeerLink::serverConnected() const
{
    return m_link.connected(online::LinkRole::Server);
}

bool LobbyPeerLink::clientClosed() const
{
    return m_link.state(online::LinkRole::Client) == platform::PeerSocketState::Closed;
}

bool LobbyPeerLink::clientConnected() const
{
    return m_link.connected(online::LinkRole::Client);
}

std::string LobbyPeerLink::serverRemoteAddress() const
{
    return m_link.remoteAddress(online::LinkRole::Server);
}

std::string LobbyPeerLink::clientRemoteAddress() const
{
    return m_link.remoteAddress(online::LinkRole::Client);
}

void LobbyPeerLink::btnListenServer_Click()
{
    m_link.btnListenServer_Click();
}

void LobbyPeerLink::btnConnectClient_Click(const std::string& address)
{
    // The connect call takes no address and works from this field, so the field is filled first.
    m_link.txtIPClient = address;
    m_link.btnConnectClient_Click();
}

void LobbyPeerLink::btnSendClient_Click(const std::string& text)
{
    m_link.send(online::LinkRole::Client, text);
}

void LobbyPeerLink::btnSendServer_Click(const std::string& text)
{
    m_link.send(online::LinkRole::Server, text);
}

void LobbyPeerLink::closeServerQuietly()
{
    m_link.close(online::LinkRole::Server, online::CloseKind::Quiet);
}

// Closes the client end first, then the server end, skipping one that is already closed: with the
// client Closed and the server Listening, only the server gets a close.
void LobbyPeerLink::closeBothEnds()
{
    for (const online::LinkRole end : {online::LinkRole::Client, online::LinkRole::Server}) {
        if (m_link.state(end) != platform::PeerSocketState::Closed) {
            m_link.close(end, online::CloseKind::Quiet);
        }
    }
}

} // namespace corvandel::app
