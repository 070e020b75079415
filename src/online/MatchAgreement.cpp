// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/MatchAgreement.h"

#include "engine/OnlineMailbox.h"
#include "forms/Units.h"
#include "online/LobbyLinkEvents.h"
#include "online/LobbyNeeds.h"
#include "online/LobbyReply.h"
#include "online/LobbyRequests.h"
#include "online/LobbyState.h"
#include "online/LobbyTexts.h"
#include "online/LobbyWeb.h"
#include "online/LobbyWindow.h"
#include "online/OnlineEntry.h"
#include "windows/Form1.h"
#include "windows/FormClient.h"

namespace corvandel::online {
namespace {

using namespace forms::literals;

} // namespace

// Takes over the lobby's control handlers and carries two players from a picked name or an
// incoming request to the start of their game. Answers and the begin word go over `m_link`,
// lookups and the begin and remove requests through `m_web`, and the opponent and game length
// agreed on are kept in `m_online`. `LinkState` there steers each ending: a handler writes its
// word first and then calls `ImgHideOpponents_Click`, which hides the lobby and acts on that word.
// `onConnectionRequest` has to fill in the game length before an acceptance or a begin can use it.
MatchAgreement::MatchAgreement(LobbyState& state,
    engine::OnlineMailbox& online,
    windows::FormClient& formClient,
    windows::Form1& form1,
    LobbyNeeds& needs,
    LobbyLink& link,
    LobbyWeb& web,
    LobbyWindow& window)
    : m_state(state)
    , m_online(online)
    , m_formClient(formClient)
    , m_form1(form1)
    , m_needs(needs)
    , m_link(link)
    , m_web(web)
    , m_window(window)
{
    // Each handler set here captures `this`, so the destructor has to clear the same list; a
    // handler added here needs its line there too.
    windows::FormClientLobby& lobby = m_formClient.lobby;
    lobby.LblPickOpponent.onClick = [this](int k) { LblPickOpponent_Click(k); };
    lobby.LblRequestYes.onClick = [this] { LblRequestYes_Click(); };
    lobby.LblRequestNo.onClick = [this] { LblRequestNo_Click(); };
    lobby.LblBeginNow.onClick = [this] { LblBeginNow_Click(); };
    lobby.TimerBeginGameServer.onTimer = [this] { TimerBeginGameServer_Timer(); };
    lobby.ImgHideOpponents.onClick = [this] { ImgHideOpponents_Click(); };
    lobby.LblAnnulerGame.onClick = [this] { LblAnnulerGame_Click(); };
    lobby.LblOrdiCont.onClick = [this] { LblOrdiCont_Click(); };
    // The lobby stays loaded until the program ends: the window system's close stands for the
    // close box, whose routine gives the game window back.
    m_formClient.onQueryUnload = [this] {
        // While the program quits the close routine is skipped, since it could send requests or
        // start the next game step on the way out.
        if (m_needs.quitting()) {
            return false;
        }
        // A lobby already hidden has been through the routine, which would otherwise play its
        // sound and act on `LinkState` once more.
        if (m_formClient.visible()) {
            ImgHideOpponents_Click();
        }
        return true;
    };
}

// The form is held by reference and may outlive this object, so no handler that captured `this`
// may stay on it.
MatchAgreement::~MatchAgreement()
{
    windows::FormClientLobby& lobby = m_formClient.lobby;
    lobby.LblPickOpponent.onClick = nullptr;
    lobby.LblRequestYes.onClick = nullptr;
    lobby.LblRequestNo.onClick = nullptr;
    lobby.LblBeginNow.onClick = nullptr;
    lobby.TimerBeginGameServer.onTimer = nullptr;
    lobby.ImgHideOpponents.onClick = nullptr;
    lobby.LblAnnulerGame.onClick = nullptr;
    lobby.LblOrdiCont.onClick = nullptr;
    m_formClient.onQueryUnload = nullptr;
}

// The flag alone does not prove a game: `LblBeginNow_Click` sets `OnlineGame` before the close
// routine starts the play, so both are asked.
bool MatchAgreement::onlineGameRunning() const
{
    return m_online.OnlineGame && !m_needs.NoGameRunning();
}

// Hiding the panel here does not reset `brokenOff`, so an old reason counts only while the panel
// still shows.
bool MatchAgreement::panelTells(BrokenOff brokenOff) const
{
    return m_state.brokenOff == brokenOff && m_window.requestPanelShown();
}

// The two words left alone are the player's own choice. `LblAnnulerGame_Click` and
// `LblOrdiCont_Click` write them just before `ImgHideOpponents_Click`, which calls this again, and
// overwriting them would send the player back to the lobby instead.
void MatchAgreement::keepLostLinkWord()
{
    // A move made beneath the panel leaves its send command there when its send finds no link.
    if (panelTells(BrokenOff::LostLink) && m_online.LinkState != "Cancel-Game"
        && m_online.LinkState != "PC-Take-Over-Game") {
        m_online.LinkState = "Connection-Lost";
    }
}

// Only 0 is turned away, so any other `k` must be a valid index into `OpponentIps` and
// `RowRequested`. The row is marked before the connection is tried, and a marked row is not asked
// again.
void MatchAgreement::LblPickOpponent_Click(int k)
{
    // A connection already accepted or under way keeps out a second request.
    if (m_window.requestPanelShown() || k == 0 || m_state.OpponentIps[k].empty()
        || !m_state.RowRequested[k].empty() || m_link.serverConnected() || !m_link.clientClosed()) {
        return;
    }
    m_state.RowRequested[k] = "used";
    // The listening end closes before the call goes out, so that no request comes in while this
    // player is the one asking.
    if (!m_link.serverClosed()) {
        m_link.closeServerQuietly();
    }
    const bool french = m_needs.LanguageIsFrench();
    windows::FormClientLobby& lobby = m_formClient.lobby;
    lobby.LblARS[k].setCaption(lobbyString(LobbyText::SentRequestLetter, french));
    lobby.LblARS[k].setToolTipText(lobbyString(LobbyText::SentRequest, french));
    m_link.btnConnectClient_Click(m_state.OpponentIps[k]);
}

// Looks the caller up by address and builds the panel from the answer. The acceptance mark and the
// labels of an earlier request go first, so a lookup that fails leaves no old name behind.
void MatchAgreement::onConnectionRequest(const std::string& remoteAddress)
{
    windows::FormClientLobby& lobby = m_formClient.lobby;
    const std::string& caller = remoteAddress;
    m_state.acceptanceSent = false;
    clearRequestLabels();

    // The answer is read out of `RichTextBox1Server` on the next line, so the lookup has to be
    // over when this call returns.
    m_web.send(LookupRequest(caller), m_state.RichTextBox1Server);
    const LobbyEntry entry = readEntry(m_state.RichTextBox1Server, 1);
    // The caller must be the player the lobby knows at that address, still on the line after
    // the lookup.
    if (entry.name.empty() || entry.computer.empty() || entry.record.empty()
        || entry.gameLength.empty() || caller.empty() || !m_link.serverConnected()) {
        dropRequest();
        return;
    }
    m_online.OpponentName = entry.name;
    m_online.OpponentComputer = entry.computer;
    // The address kept is the one in the lobby's entry, not `remoteAddress`.
    m_online.OpponentIp = entry.address;
    m_online.OpponentRecord = entry.record;
    // Later steps compare this text with "61" and "121" exactly, so it is kept as the lobby gave
    // it and " Points" is added for the label only.
    m_online.OnlineGameLength = entry.gameLength;
    lobby.LblRqstName.setCaption(entry.name);
    lobby.LblRqstName.setToolTipText(entry.computer);
    lobby.LblRqstWins.setCaption(entry.record);
    lobby.LblRqstType.setCaption(entry.gameLength + " Points");

    const bool french = m_needs.LanguageIsFrench();
    lobby.LblRqstop.setCaption(lobbyString(LobbyText::RequestTitleStart, french) + entry.gameLength
        + lobbyString(LobbyText::RequestTitleEnd, french));
    lobby.FrameRequest.setLeft(200_tw);
    lobby.FrameRequest.setHeight(1570_tw);
    m_needs.SonsHear("KXBXBOINGX");
    // Centres the panel in `FrameOpponents`: with a frame 5570 twips high the top is (5570 - 1570)
    // / 2 = 2000. The 1570 has to stay the same as the height set above.
    lobby.FrameRequest.setTop(
        forms::Twips {(lobby.FrameOpponents.height().twips().value - 1570) / 2});

    // One panel serves each stage of the agreement, so what an earlier stage may have left showing
    // is hidden before the two answers appear.
    lobby.LblConfirmation.setVisible(false);
    lobby.LblBeginNow.setVisible(false);
    lobby.ImgBeginNow.setVisible(false);
    lobby.LblAnnulerGame.setVisible(false);
    lobby.LblOrdiCont.setVisible(false);
    lobby.LblRequestYes.move(1000_tw, 1110_tw);
    lobby.ImgRequestYes.move(1000_tw, 1080_tw);
    lobby.LblRequestNo.move(2960_tw, 1110_tw);
    lobby.ImgRequestNo.move(2960_tw, 1080_tw);
    for (forms::Control* control :
        std::initializer_list<forms::Control*> {
            &lobby.LblRequestYes, &lobby.ImgRequestYes, &lobby.LblRequestNo, &lobby.ImgRequestNo}) {
        control->setVisible(true);
    }
    lobby.FrameRequest.bringToFront();
    lobby.FrameRequest.setVisible(true);
    // The panel now tells of a new request. With an old `LostLink` left here, `keepLostLinkWord`
    // would take this panel for the lost-link one and write "Connection-Lost".
    m_state.brokenOff = BrokenOff::None;
    if (lobby.Check1Aviser.value() == forms::CheckState::Checked) {
        m_window.vaAviserJoueur();
    }
}

void MatchAgreement::onCallerDropped()
{
    // A player who accepted waits for the caller's begin: it is told, with the caller's name
    // still on the panel, and stays listed.
    const bool accepted = m_state.acceptanceSent;
    m_state.acceptanceSent = false;
    if (!accepted || m_linkEvents == nullptr) {
        windows::FormClientLobby& lobby = m_formClient.lobby;
        lobby.LblConfirmation.setVisible(false);
        lobby.FrameRequest.setVisible(false);
        dropRequest();
        return;
    }
    // These are the steps of `dropRequest` without `clearRequestLabels`, because the panel still
    // has to show the caller's name.
    forgetOpponent();
    m_link.btnListenServer_Click();
    m_linkEvents->showCallerLeftPanel();
}

void MatchAgreement::dropRequest()
{
    forgetOpponent();
    clearRequestLabels();
    m_link.btnListenServer_Click();
}

void MatchAgreement::clearRequestLabels()
{
    windows::FormClientLobby& lobby = m_formClient.lobby;
    lobby.LblRqstName.setCaption("");
    lobby.LblRqstName.setToolTipText("");
    lobby.LblRqstWins.setCaption("");
    lobby.LblRqstType.setCaption("");
}

// A game in progress is cancelled first, with the flag set before the call so that the cancel
// finds it. The link is tested only afterwards, so a caller who left in the meantime gets no
// answer, though the cancel stands.
void MatchAgreement::LblRequestYes_Click()
{
    if (!m_needs.NoGameRunning()) {
        m_online.CancelForOnlineFlag = "Cancel-PC-Game";
        m_needs.LblCancelGame_Click();
    }
    if (!m_link.serverConnected()) {
        return;
    }
    m_online.ServerInbox = "Accepted";
    // A length of "61" gives "Request|Request 61 Point Game Accepted|" and then name, record,
    // address and computer. `scanRequest` in the message reader counts on four fields after an
    // acceptance, so a change here needs one there.
    const std::string accepted = m_online.OnlineGameLength == "61"
        ? "Request 61 Point Game Accepted"
        : m_online.OnlineGameLength == "121" ? "Request 121 Point Game Accepted"
                                             : "";
    m_link.btnSendServer_Click("Request|" + accepted + "|" + m_state.PlayerName + "|"
        + WinLossText(m_needs.PlayerGamesWon(), m_needs.ComputerGamesWon()) + "|" + m_state.MyIp
        + "|" + m_needs.LocalComputerName());
}

void MatchAgreement::LblRequestNo_Click()
{
    if (!m_link.serverConnected()) {
        return;
    }
    m_online.ServerInbox = "Refused";
    // Three fields follow a refusal, one fewer than an acceptance: name, record and game length.
    // `scanRequest` relies on that number.
    m_link.btnSendServer_Click("Request|Request to Play Refused|" + m_state.PlayerName + "|"
        + WinLossText(m_needs.PlayerGamesWon(), m_needs.ComputerGamesWon()) + "|"
        + m_online.OnlineGameLength);
}

// Runs from the player's click, and from `TimerBeginGameServer_Timer` once a begin is pending. The
// roles decide which end of the link must stand; with neither pair of roles no link is tested and
// no begin request is sent, but the game still starts.
void MatchAgreement::LblBeginNow_Click()
{
    windows::FormClientLobby& lobby = m_formClient.lobby;
    // Disabled so that a second click cannot send the begin twice. Both early returns enable it
    // again, so the player can retry.
    lobby.LblBeginNow.setEnabled(false);
    stopHintsAndNotify();

    const bool requester = m_online.MyRole == "Client" && m_online.OpponentRole == "Server";
    const bool acceptor = m_online.MyRole == "Server" && m_online.OpponentRole == "Client";
    if (requester) {
        if (m_link.clientConnected()) {
            m_link.btnSendClient_Click("Request|Let Us Begin Game Now");
        }
        // Asked again after the send rather than in an `else`, since the send itself may find the
        // link gone.
        if (!m_link.clientConnected()) {
            lobby.LblBeginNow.setEnabled(true);
            return;
        }
    }
    // The acceptor starts only on a link that still stands: its peer began already.
    if (acceptor && !m_link.serverConnected()) {
        lobby.LblBeginNow.setEnabled(true);
        return;
    }
    // Set only after the link tests, so a begin that failed leaves no online game marked. With
    // `acceptanceSent` cleared, a later drop no longer counts in `onCallerDropped` as a caller who
    // left before the begin.
    m_online.OnlineGame = true;
    m_state.acceptanceSent = false;
    if (requester || acceptor) {
        sendBeginRequest();
    }

    if (m_online.OnlineGameLength == "61" || m_online.OnlineGameLength == "121") {
        const bool speedGame = m_online.OnlineGameLength == "61";
        m_needs.agreeGameLength(speedGame);
        // Board style 3 with a 61 point game loads "BOARDSPIX3-61". A style outside 1 to 6 loads
        // nothing and the picture stays as it is.
        const int board = m_needs.BoardStyle();
        if (board >= 1 && board <= 6) {
            m_needs.LoadResourcePicture(
                "Boardpix", "BOARDSPIX" + std::to_string(board) + (speedGame ? "-61" : "-121"));
        }
    }
    // Must be written before the close routine, which starts the game on finding this word.
    m_online.LinkState = "New-Game";
    ImgHideOpponents_Click();
}

// Reached only with the role "Client" or "Server", so each machine sends its own begin, and the
// answer goes to the text box of the end it plays on.
void MatchAgreement::sendBeginRequest()
{
    const BeginRequestValues values {m_online.MyRole,
        m_online.OpponentIp,
        m_state.PlayerName,
        m_needs.LocalComputerName(),
        m_online.OnlineGameLength,
        WinLossText(m_needs.PlayerGamesWon(), m_needs.ComputerGamesWon()),
        m_state.GroupName,
        m_state.MyIp};
    m_web.send(BeginRequest(values),
        m_online.MyRole == "Client" ? m_state.RichTextBox1Client : m_state.RichTextBox1Server);
}

// Ticks idly until the word arrives. The timer is stopped and the word cleared before the begin
// runs, so a further tick during that call cannot begin a second time.
void MatchAgreement::TimerBeginGameServer_Timer()
{
    if (m_state.BeginPending != "Begin-Game") {
        return;
    }
    m_formClient.lobby.TimerBeginGameServer.setEnabled(false);
    m_state.BeginPending.clear();
    LblBeginNow_Click();
}

// The emptied `ListedFlag` is what keeps `ImgHideOpponents_Click` from sending a second removal.
void MatchAgreement::sendRemoveRequest()
{
    m_web.send(online::RemoveRequest(m_state.MyIp), m_state.RichTextBox1Client);
    m_online.ListedFlag.clear();
}

void MatchAgreement::RemoveRequest()
{
    sendRemoveRequest();
    m_formClient.lobby.Check1Aviser.setValue(forms::CheckState::Unchecked);
    m_state.NotifyState.clear();
}

void MatchAgreement::stopHintsAndNotify()
{
    windows::FormClientLobby& lobby = m_formClient.lobby;
    m_state.HintStep.clear();
    lobby.TimerMessageVar.setEnabled(false);
    lobby.Check1Aviser.setValue(forms::CheckState::Unchecked);
    m_state.NotifyState.clear();
}

// The buttons are hidden one by one as well as the frame, so the panel's next showing starts with
// none of them left on.
void MatchAgreement::hidePanelAndButtons()
{
    windows::FormClientLobby& lobby = m_formClient.lobby;
    for (forms::Control* control : std::initializer_list<forms::Control*> {&lobby.LblConfirmation,
             &lobby.LblOrdiCont,
             &lobby.LblRequestYes,
             &lobby.LblRequestNo,
             &lobby.ImgRequestYes,
             &lobby.ImgRequestNo,
             &lobby.LblBeginNow,
             &lobby.ImgBeginNow,
             &lobby.LblAnnulerGame,
             &lobby.FrameRequest}) {
        control->setVisible(false);
    }
    lobby.LblGoOnline.setEnabled(true);
    lobby.LblNetWarning.setVisible(false);
}

void MatchAgreement::forgetOpponent()
{
    m_online.OpponentName.clear();
    m_online.OpponentComputer.clear();
    m_online.OpponentIp.clear();
    m_online.OpponentRecord.clear();
    m_online.OnlineGameLength.clear();
}

// First hides the lobby and gives the main window back, then acts on `LinkState`. "New-Game"
// starts the play and returns; a lost link, a cancel or a take-over cleans up the listing and the
// panel and goes on to its own follow-up. With none of these words it is a plain close, and the
// notify box decides whether the player stays listed.
void MatchAgreement::ImgHideOpponents_Click()
{
    windows::FormClientLobby& lobby = m_formClient.lobby;
    // Has to come before the frame is hidden, because `panelTells` is true only while the panel
    // shows.
    keepLostLinkWord();
    lobby.FrameRequest.setVisible(false);
    // Provisional: the paths below that go through `stopHintsAndNotify` clear it again and untick
    // the box.
    m_state.NotifyState =
        lobby.Check1Aviser.value() == forms::CheckState::Checked ? "No-Reset" : "";
    if (m_online.LinkState == "Was-Refused") {
        m_online.LinkState.clear();
    }
    m_needs.SonsHear("KXBZOOMCRD");
    m_formClient.hide();
    if (m_form1.loaded()) {
        m_form1.setEnabled(true);
        const forms::PicturePtr normal = m_form1.layout.ImgXoutA.picture();
        if (lobby.ImgHideOpponents.picture() != normal) {
            lobby.ImgHideOpponents.setPicture(normal);
        }
    }

    // Returns before the last branch below, which would find the box just unticked and, for a
    // listed player, close both ends of the link the new game needs.
    if (m_online.LinkState == "New-Game") {
        hidePanelAndButtons();
        stopHintsAndNotify();
        m_needs.beginAgreedOnlineGame();
        return;
    }

    // A copy, because `LinkState` may be rewritten below while the tests still need the word the
    // routine started with.
    const std::string state = m_online.LinkState;
    if (state == "Connection-Lost" || state == "Cancel-Game" || state == "PC-Take-Over-Game") {
        if (!m_online.ListedFlag.empty()) {
            sendRemoveRequest();
        }
        m_online.ListedFlag.clear();
        stopHintsAndNotify();
        // A link lost in the middle of a game turns into a cancel, so the chain below ends the
        // game through `LblCancelGame_Click` instead of reopening the lobby.
        if (state == "Connection-Lost" && onlineGameRunning()) {
            m_online.LinkState = "Cancel-Game";
        }
        // A take-over is left out, so the opponent's details are still in the mailbox when
        // `PC_Take_Over` runs.
        if (m_online.LinkState == "Connection-Lost" || m_online.LinkState == "Cancel-Game") {
            m_online.clearOpponent();
        }
        hidePanelAndButtons();
    }

    // Each of these branches clears the word before it calls on, so a call that leads back into
    // this routine does not act on it twice.
    if (m_online.LinkState == "PC-Take-Over-Game") {
        m_online.LinkState.clear();
        m_needs.PC_Take_Over();
    } else if (m_online.LinkState == "Cancel-Game") {
        m_online.LinkState.clear();
        m_needs.LblCancelGame_Click();
    } else if (m_online.LinkState == "Connection-Lost") {
        m_state.NotifyState.clear();
        m_online.LinkState.clear();
        // Unset until `setEntry` is called; without it the lobby just stays hidden.
        if (m_entry != nullptr) {
            m_entry->LblWebOpponent_Click();
        }
    } else if (!m_online.ListedFlag.empty()
        && lobby.Check1Aviser.value() == forms::CheckState::Unchecked) {
        // A listed player who closes with the notify box unticked leaves for good: off the list
        // and both ends closed. With the box ticked no branch runs, so the listing and the link
        // ends stay and a request can still come in.
        sendRemoveRequest();
        m_link.closeBothEnds();
        stopHintsAndNotify();
        m_online.ListedFlag.clear();
        hidePanelAndButtons();
    }
}

// What the button does depends on what the panel tells. After a lost link it cancels a running
// game, or with no game keeps "Connection-Lost" so that the close routine reopens the lobby. After
// a refusal, or a caller who left, only the panel goes and the lobby stays open.
void MatchAgreement::LblAnnulerGame_Click()
{
    keepLostLinkWord();
    if (m_online.LinkState == "Connection-Lost") {
        if (onlineGameRunning()) {
            m_online.LinkState = "Cancel-Game";
        }
        ImgHideOpponents_Click();
    } else if (m_online.LinkState == "Was-Refused") {
        m_formClient.lobby.FrameRequest.setVisible(false);
        m_online.LinkState.clear();
    } else if (panelTells(BrokenOff::CallerLeft)) {
        m_formClient.lobby.FrameRequest.setVisible(false);
    }
}

// Works only after a lost link. With an online game running the close routine ends in
// `PC_Take_Over`; without one the word stays "Connection-Lost" and the lobby opens again.
void MatchAgreement::LblOrdiCont_Click()
{
    keepLostLinkWord();
    if (m_online.LinkState != "Connection-Lost") {
        return;
    }
    if (onlineGameRunning()) {
        m_online.LinkState = "PC-Take-Over-Game";
    }
    ImgHideOpponents_Click();
}

} // namespace corvandel::online
