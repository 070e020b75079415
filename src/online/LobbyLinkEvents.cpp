// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/LobbyLinkEvents.h"

#include "common/IpAddress.h"
#include "common/LobbyFields.h"
#include "engine/OnlineMailbox.h"
#include "online/LobbyNeeds.h"
#include "online/LobbyState.h"
#include "online/LobbyTexts.h"
#include "online/LobbyWindow.h"
#include "platform/Log.h"
#include "windows/Form1.h"
#include "windows/FormClient.h"

namespace corvandel::online {
namespace {

using namespace forms::literals;

// The field at `index` of those after the kind, "" when the message is shorter.
std::string field(std::span<const std::string> fields, std::size_t index)
{
    return index < fields.size() ? fields[index] : std::string();
}

} // namespace

// Keeps references alone, so everything passed in must outlive this object.
LobbyLinkEvents::LobbyLinkEvents(LobbyState& state,
    engine::OnlineMailbox& online,
    windows::FormClient& formClient,
    windows::Form1& form1,
    LobbyNeeds& needs,
    LobbyLink& link,
    LobbyWindow& window)
    : m_state(state)
    , m_online(online)
    , m_formClient(formClient)
    , m_form1(form1)
    , m_needs(needs)
    , m_link(link)
    , m_window(window)
{ }

// Goes through rows 1 to 10 without stopping at the first match, so two rows with the same address
// both get the letter. An address found in no row changes nothing.
void LobbyLinkEvents::markRows(const std::string& address, bool accepted)
{
    const bool french = m_needs.LanguageIsFrench();
    for (int i = 1; i <= 10; ++i) {
        // The link gives "" before a connection; without this test that would match every row
        // whose stored address is empty.
        if (!address.empty() && m_state.OpponentIps[i] == address) {
            forms::Label& letter = m_formClient.lobby.LblARS[i];
            letter.setCaption(lobbyString(
                accepted ? LobbyText::AcceptedLetter : LobbyText::RefusedLetter, french));
            letter.setToolTipText(
                lobbyString(accepted ? LobbyText::Accepted : LobbyText::Refused, french));
        }
    }
}

// Centres the panel vertically in `FrameOpponents`: with a frame 4570 twips high the top is (4570
// - 1570) / 2 = 1500. The 1570 here must stay equal to the height set above it, and a frame lower
// than that gives a negative top.
void LobbyLinkEvents::placePanel()
{
    windows::FormClientLobby& lobby = m_formClient.lobby;
    lobby.FrameRequest.setLeft(200_tw);
    lobby.FrameRequest.setHeight(1570_tw);
    lobby.FrameRequest.setTop(
        forms::Twips::fromDouble((lobby.FrameOpponents.height().twips().value - 1570) / 2.0));
}

// The first field decides the case, and the rest are read in a different order for each: name,
// record, length after a refusal; name, record, address, computer after an acceptance. Any other
// first field leaves the lobby untouched.
void LobbyLinkEvents::onRequestToClient(std::span<const std::string> fields)
{
    windows::FormClientLobby& lobby = m_formClient.lobby;
    const bool french = m_needs.LanguageIsFrench();
    const std::string answer = field(fields, 0);
    if (answer == "Request to Play Refused") {
        markRows(m_link.clientRemoteAddress(), false);
        const std::string name = field(fields, 1);
        const std::string record = field(fields, 2);
        const std::string length = field(fields, 3);
        lobby.LblRqstop.setCaption(lobbyString(LobbyText::RequestRefused, french));
        // A refusal's values are merely displayed, so one that fails its check is blanked and the
        // panel still appears. An acceptance is dropped whole instead.
        lobby.LblRqstName.setCaption(common::isLobbyName(name) ? name : std::string());
        lobby.LblRqstType.setCaption(common::isGameLength(length) ? length : std::string());
        lobby.LblRqstWins.setCaption(common::isWinLossText(record) ? record : std::string());
        placePanel();
        for (forms::Control* control : std::initializer_list<forms::Control*> {&lobby.ImgRequestYes,
                 &lobby.ImgRequestNo,
                 &lobby.LblRequestYes,
                 &lobby.LblRequestNo,
                 &lobby.LblBeginNow,
                 &lobby.LblOrdiCont}) {
            control->setVisible(false);
        }
        // `ImgBeginNow` is one picture shared by two labels: CANCEL here, BEGIN after an
        // acceptance. Both labels go to the same spot, 30 twips below the picture's top, so one
        // must be hidden whenever the other shows.
        lobby.ImgBeginNow.move(1920_tw, 1080_tw);
        lobby.LblAnnulerGame.move(1920_tw, 1110_tw);
        lobby.ImgBeginNow.setVisible(true);
        lobby.LblAnnulerGame.setVisible(true);
        lobby.FrameRequest.bringToFront();
        lobby.FrameRequest.setVisible(true);
        // Clears a `CallerLeft` or `LostLink` that an earlier panel may have left, as this panel
        // now tells of a refusal.
        m_state.brokenOff = BrokenOff::None;
        m_online.LinkState = "Was-Refused";
        m_needs.SonsHear("KXBXBOINGX");
        if (lobby.Check1Aviser.value() == forms::CheckState::Checked) {
            m_window.vaAviserJoueur();
        }
        return;
    }

    // The game length comes from the answer's wording, not from a field of its own, so exactly
    // these two texts are accepted.
    const bool accepted61 = answer == "Request 61 Point Game Accepted";
    if (!accepted61 && answer != "Request 121 Point Game Accepted") {
        return;
    }
    const std::string name = field(fields, 1);
    const std::string record = field(fields, 2);
    const std::string address = field(fields, 3);
    const std::string computer = field(fields, 4);
    // The acceptor's values go on into the game and the lobby's begin report.
    if (!common::isLobbyName(name) || !common::isWinLossText(record)
        || !common::isIpAddressLiteral(address)
        || !common::isLobbyText(computer, common::kComputerNameLength)) {
        // Returning here, before the first write, leaves the rows, the panel and the mailbox as
        // they were.
        m_callerWarnings.warn("peer link: an acceptance with values that cannot be shown");
        return;
    }
    // Rows are matched on the link's own remote address, while the address in the message goes to
    // `OpponentIp` below.
    markRows(m_link.clientRemoteAddress(), true);
    m_online.OnlineGameLength = accepted61 ? "61" : "121";
    lobby.LblRqstop.setCaption(lobbyString(
        accepted61 ? LobbyText::RequestAccepted61 : LobbyText::RequestAccepted121, french));
    m_online.OpponentName = name;
    lobby.LblRqstName.setCaption(name);
    lobby.LblRqstType.setCaption(m_online.OnlineGameLength + " Points");
    m_online.OpponentRecord = record;
    lobby.LblRqstWins.setCaption(record);
    m_online.OpponentIp = address;
    m_online.OpponentComputer = computer;
    placePanel();
    for (forms::Control* control : std::initializer_list<forms::Control*> {&lobby.ImgRequestYes,
             &lobby.ImgRequestNo,
             &lobby.LblRequestYes,
             &lobby.LblRequestNo,
             &lobby.LblAnnulerGame,
             &lobby.LblOrdiCont}) {
        control->setVisible(false);
    }
    lobby.ImgBeginNow.move(1920_tw, 1080_tw);
    lobby.LblBeginNow.move(1920_tw, 1110_tw);
    lobby.ImgBeginNow.setVisible(true);
    lobby.LblBeginNow.setVisible(true);
    lobby.LblBeginNow.setEnabled(true);
    lobby.FrameRequest.bringToFront();
    lobby.FrameRequest.setVisible(true);
    m_state.brokenOff = BrokenOff::None;
    // The requester is the connecting end and so takes "Client"; `onRequestToServer` sets the
    // mirrored pair on the acceptor's side. The two must stay opposite.
    m_online.MyRole = "Client";
    m_online.OpponentRole = "Server";
    // A game still running has to go before the agreed one can start. The flag is set first so
    // that it is already in the mailbox when the cancel handler runs.
    if (!m_needs.NoGameRunning()) {
        m_online.CancelForOnlineFlag = "Cancel-PC-Game";
        m_needs.LblCancelGame_Click();
    }
    m_needs.SonsHear("KXBXBOINGX");
    if (lobby.Check1Aviser.value() == forms::CheckState::Checked) {
        m_window.vaAviserJoueur();
    }
}

// Completes the agreement on the acceptor's side: request, acceptance sent, then this
// confirmation. The game is not begun here; the method records the roles and leaves the start to
// the timer.
void LobbyLinkEvents::onRequestToServer(std::span<const std::string> fields)
{
    if (field(fields, 0) != "Let Us Begin Game Now") {
        return;
    }
    // A confirmation counts only for a request this player accepted.
    if (!m_state.acceptanceSent) {
        m_callerWarnings.warn("peer link: a confirmation for no accepted request");
        return;
    }
    windows::FormClientLobby& lobby = m_formClient.lobby;
    lobby.LblConfirmation.setCaption(
        lobbyString(LobbyText::ConfirmationReceived, m_needs.LanguageIsFrench()));
    m_online.MyRole = "Server";
    m_online.OpponentRole = "Client";
    // Set before the timer is enabled, so that the pending start is in place by the first tick.
    m_state.BeginPending = "Begin-Game";
    lobby.TimerBeginGameServer.setEnabled(true);
}

// Undoes the request on the listening end and clears `acceptanceSent`, so a confirmation arriving
// afterwards is turned away by `onRequestToServer`.
void LobbyLinkEvents::onRefusalSent()
{
    windows::FormClientLobby& lobby = m_formClient.lobby;
    lobby.FrameRequest.setVisible(false);
    markRows(m_link.serverRemoteAddress(), false);
    m_state.acceptanceSent = false;
    // With a game running the player goes back to it: the lobby is hidden and the game window
    // enabled again. `NotifyState` is written before the hide, so it already holds its new value
    // while the window goes away.
    if (!m_needs.NoGameRunning()) {
        m_state.NotifyState =
            lobby.Check1Aviser.value() == forms::CheckState::Checked ? "No-Reset" : "";
        m_formClient.hide();
        if (m_form1.loaded()) {
            m_form1.setEnabled(true);
        }
    }
}

// Hides all the buttons, CANCEL included, and leaves the message line, since the next step belongs
// to the requester.
void LobbyLinkEvents::onAcceptanceSent()
{
    windows::FormClientLobby& lobby = m_formClient.lobby;
    for (forms::Control* control : std::initializer_list<forms::Control*> {&lobby.ImgRequestYes,
             &lobby.ImgRequestNo,
             &lobby.LblRequestYes,
             &lobby.LblRequestNo,
             &lobby.ImgBeginNow,
             &lobby.LblBeginNow,
             &lobby.LblAnnulerGame,
             &lobby.LblOrdiCont}) {
        control->setVisible(false);
    }
    lobby.LblConfirmation.move(0_tw, 1080_tw);
    lobby.LblConfirmation.setCaption(
        lobbyString(LobbyText::WaitingForConfirmation, m_needs.LanguageIsFrench()));
    lobby.LblConfirmation.setVisible(true);
    markRows(m_link.serverRemoteAddress(), true);
    // Opens the gate in `onRequestToServer`; without it the requester's confirmation would be
    // logged and ignored.
    m_state.acceptanceSent = true;
}

// Takes the opponent's details from the mailbox, because no message comes with a lost link. The
// caption and position of the message line are set here, and the shared tail makes it visible.
void LobbyLinkEvents::showGameCanceledPanel()
{
    windows::FormClientLobby& lobby = m_formClient.lobby;
    const bool french = m_needs.LanguageIsFrench();
    lobby.LblRqstop.setCaption(lobbyString(LobbyText::LostLinkTitle, french));
    lobby.LblRqstName.setCaption(m_online.OpponentName);
    lobby.LblRqstName.setToolTipText(m_online.OpponentComputer);
    lobby.LblRqstWins.setCaption(m_online.OpponentRecord);
    lobby.LblRqstType.setCaption(m_online.OnlineGameLength);
    // Lower than the 1080 used while waiting for a confirmation, because `singleCancelPanel` puts
    // the button picture at 1080.
    lobby.LblConfirmation.move(0_tw, 1350_tw);
    lobby.LblConfirmation.setCaption(lobbyString(LobbyText::LostLinkGameCancelled, french));
    lostLinkPanelTail();
}

// Leaves the name, record and length labels with whatever they last showed.
void LobbyLinkEvents::showFindOtherOpponentPanel()
{
    findOtherOpponentTexts();
    lostLinkPanelTail();
}

// Skips `lostLinkPanelTail`, so `LinkState` keeps its value and `brokenOff` tells this case apart
// from a lost link.
void LobbyLinkEvents::showCallerLeftPanel()
{
    findOtherOpponentTexts();
    singleCancelPanel();
    m_state.brokenOff = BrokenOff::CallerLeft;
    if (m_formClient.lobby.Check1Aviser.value() == forms::CheckState::Checked) {
        m_window.vaAviserJoueur();
    }
}

void LobbyLinkEvents::findOtherOpponentTexts()
{
    windows::FormClientLobby& lobby = m_formClient.lobby;
    const bool french = m_needs.LanguageIsFrench();
    lobby.LblRqstop.setCaption(lobbyString(LobbyText::LostLinkTitle, french));
    lobby.LblConfirmation.move(0_tw, 1350_tw);
    lobby.LblConfirmation.setCaption(lobbyString(LobbyText::LostLinkFindOther, french));
}

// Shared end of both lost-link panels. `LinkState` changes last, when the panel is already up.
void LobbyLinkEvents::lostLinkPanelTail()
{
    singleCancelPanel();
    m_state.brokenOff = BrokenOff::LostLink;
    m_online.LinkState = "Connection-Lost";
}

// Expects the caller to have set the message's caption and position. It resets every button, since
// the panel may still carry those of a request or an acceptance.
void LobbyLinkEvents::singleCancelPanel()
{
    windows::FormClientLobby& lobby = m_formClient.lobby;
    lobby.LblConfirmation.setVisible(true);
    lobby.ImgBeginNow.move(1920_tw, 1080_tw);
    lobby.LblAnnulerGame.move(1920_tw, 1110_tw);
    lobby.ImgBeginNow.setVisible(true);
    lobby.LblAnnulerGame.setVisible(true);
    for (forms::Control* control : std::initializer_list<forms::Control*> {&lobby.LblRequestYes,
             &lobby.LblRequestNo,
             &lobby.ImgRequestYes,
             &lobby.ImgRequestNo,
             &lobby.LblBeginNow,
             &lobby.LblOrdiCont}) {
        control->setVisible(false);
    }
    // A panel already showing stays where it is; a hidden one is placed before it is made visible.
    if (!lobby.FrameRequest.visible()) {
        placePanel();
        lobby.FrameRequest.bringToFront();
        lobby.FrameRequest.setVisible(true);
    }
}

// Hides the frame alone: `brokenOff`, `LinkState` and `acceptanceSent` keep their values.
void LobbyLinkEvents::hideRequestPanel()
{
    m_formClient.lobby.FrameRequest.setVisible(false);
}

} // namespace corvandel::online
