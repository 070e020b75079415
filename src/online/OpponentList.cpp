// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/OpponentList.h"

#include "engine/OnlineMailbox.h"
#include "forms/ReadableText.h"
#include "online/LobbyNeeds.h"
#include "online/LobbyReply.h"
#include "online/LobbyState.h"
#include "online/LobbyTexts.h"
#include "online/LobbyWeb.h"
#include "windows/FormClient.h"

namespace corvandel::online {

// Asks the lobby for the waiting players and puts its reply on the ten rows, the status line and
// the hint. A refresh blanks the rows first and sends the player's own data next, so a text
// missing from the reply keeps its blank value. The reply's listed flag then decides: when it is
// empty, no addresses are stored and no listening starts; otherwise the addresses are kept and the
// server end of the link listens, unless it already holds a caller.
OpponentList::OpponentList(LobbyState& state,
    engine::OnlineMailbox& online,
    windows::FormClient& formClient,
    LobbyNeeds& needs,
    LobbyLink& link,
    LobbyWeb& web)
    : m_state(state)
    , m_online(online)
    , m_formClient(formClient)
    , m_needs(needs)
    , m_link(link)
    , m_web(web)
{ }

// `k` indexes the row arrays directly, without a range check, so callers must keep it within 1 to
// 10.
void OpponentList::clearRow(int k)
{
    windows::FormClientLobby& lobby = m_formClient.lobby;
    const bool french = m_needs.LanguageIsFrench();
    lobby.LblPickOpponent[k].setCaption(lobbyString(LobbyText::Unavailable, french));
    lobby.LblPickOpponent[k].setToolTipText("");
    lobby.LblGameType[k].setCaption("0 Points");
    lobby.LblGameType[k].setToolTipText("");
    lobby.LblWinsLosses[k].setCaption("0 / 0");
    lobby.LblARS[k].setCaption("");
    lobby.LblARS[k].setToolTipText("");
    m_state.RowRequested[k].clear();
    // The address has to go here: `showEntries` without addresses leaves this field alone, and an
    // old one would stay behind a new name.
    m_state.OpponentIps[k].clear();
}

void OpponentList::showStatusColour(forms::Colour wanted)
{
    windows::FormClientLobby& lobby = m_formClient.lobby;
    forms::showReadable(lobby.LblNetWarning, wanted, lobby.ImgOppoBoardBck);
}

void OpponentList::showEntries(const ListReply& reply, bool withAddresses)
{
    windows::FormClientLobby& lobby = m_formClient.lobby;
    for (int k = 1; k <= 10; ++k) {
        // Rows count from 1 and entries from 0: row 1 shows `entries[0]`, row 10 shows
        // `entries[9]`.
        const LobbyEntry& entry = reply.entries[static_cast<std::size_t>(k - 1)];
        if (withAddresses) {
            m_state.OpponentIps[k] = entry.address;
        }
        // An empty field leaves the text that `clearRow` wrote, so a row without a name goes on
        // reading as unavailable.
        if (!entry.name.empty()) {
            lobby.LblPickOpponent[k].setCaption(entry.name);
            lobby.LblPickOpponent[k].setToolTipText(entry.computer);
        }
        if (!entry.gameLength.empty()) {
            lobby.LblGameType[k].setCaption(entry.gameLength + " Points");
        }
        if (!entry.record.empty()) {
            lobby.LblWinsLosses[k].setCaption(entry.record);
        }
    }
}

void OpponentList::RefreshOpponentList()
{
    windows::FormClientLobby& lobby = m_formClient.lobby;
    // Emptied before the request, so that a failed send leaves the player unlisted instead of
    // keeping the flag and address of an earlier refresh.
    m_state.MyIp.clear();
    m_online.ListedFlag.clear();
    lobby.Check1Aviser.setValue(forms::CheckState::Unchecked);
    lobby.LblNetWarning.setVisible(false);
    for (int k = 1; k <= 10; ++k) {
        clearRow(k);
    }

    const ListRequestValues values {m_state.PlayerName,
        m_needs.LocalComputerName(),
        m_needs.SpeedGame(),
        WinLossText(m_needs.PlayerGamesWon(), m_needs.ComputerGamesWon()),
        m_state.GroupName};
    // The reply lands in `RichTextBox1Client`, which is parsed below. On failure the refresh ends
    // here with blank rows, an unchecked box and a hidden status line.
    if (!m_web.send(ListRequest(values), m_state.RichTextBox1Client)) {
        return;
    }
    const ListReply reply = readListReply(m_state.RichTextBox1Client);
    m_online.ListedFlag = reply.listedFlag;
    m_state.MyIp = reply.myIp;

    // Every text is chosen at the moment it is set: the language may change during the wait.
    const bool french = m_needs.LanguageIsFrench();
    if (m_online.ListedFlag.empty()) {
        if (reply.lobbyFull) {
            // Who waits, without their addresses: a player the lobby does not list cannot be
            // looked up by the one it asks, who would only drop the request.
            showEntries(reply, false);
        }
        lobby.Check1Aviser.setValue(forms::CheckState::Unchecked);
        showStatusColour(forms::rgb(255, 0, 0));
        lobby.LblNetWarning.setCaption(lobbyString(
            reply.lobbyFull ? LobbyText::StatusLobbyFull : LobbyText::StatusNotRetrieved, french));
        lobby.LblNetWarning.setVisible(true);
        lobby.LblGoOnline.setEnabled(true);
        lobby.FrameOpponents.setEnabled(true);
        m_state.HintStep.clear();
        lobby.TimerMessageVar.setEnabled(false);
        lobby.LblNetInfo.setCaption(lobbyString(LobbyText::IdleHint, french));
        return;
    }

    showEntries(reply, true);
    // The first entry alone decides whether opponents count as listed; this relies on the reply
    // filling its entries from the front.
    const bool opponentsListed = !reply.entries[0].name.empty();
    lobby.LblNetWarning.setCaption(lobbyString(
        opponentsListed ? LobbyText::StatusOpponentsListed : LobbyText::StatusNoOpponents, french));
    lobby.LblNetInfo.setCaption(lobbyString(
        opponentsListed ? LobbyText::HintListed : LobbyText::HintListedWaiting, french));
    showStatusColour(windows::FormClientLobby::kHintColour);
    lobby.LblNetWarning.setVisible(true);
    // The hint step and its timer go together: "Msg-1" with the timer running, or an empty step
    // with it stopped.
    m_state.HintStep = opponentsListed ? "Msg-1" : "";
    lobby.TimerMessageVar.setEnabled(opponentsListed);
    lobby.Check1Aviser.setValue(forms::CheckState::Checked);
    lobby.LblGoOnline.setEnabled(true);
    lobby.FrameOpponents.setEnabled(true);
    // A caller accepted while the list was on its way keeps its link: listening again would
    // drop it under its request panel.
    if (!m_link.serverConnected()) {
        m_link.btnListenServer_Click();
    }
}

} // namespace corvandel::online
