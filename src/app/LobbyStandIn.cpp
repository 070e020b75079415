// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LobbyStandIn.h"

#include "engine/OnlinePlay.h"
#include "engine/TableServices.h"
#include "forms/MessageBox.h"
#include "online/OnlinePlay.h"
#include "online/PeerWords.h"
#include "windows/Form1.h"

namespace corvandel::app {

// Turns the lobby's click into one of two outcomes: the main window is enabled again, or, after a
// lost link, the player answers a question that leads to the computer taking over or to a cancel.
// LinkState carries the step between asking and answering.
LobbyStandIn::LobbyStandIn(forms::Desktop& desktop,
    windows::Form1& form1,
    engine::OnlineMailbox& mailbox,
    const engine::TableSettings& settings)
    : m_desktop(desktop)
    , m_form1(form1)
    , m_mailbox(mailbox)
    , m_settings(settings)
{ }

void LobbyStandIn::LblWebOpponent_Click()
{
    const bool lostLink = m_mailbox.LinkState == online::kConnectionLostTellClient
        || m_mailbox.LinkState == online::kConnectionLostTellServer;
    if (!lostLink || m_onlinePlay == nullptr) {
        // No lobby opens yet: the table is the player's again.
        m_form1.setEnabled(true);
        return;
    }
    // Moved on before the box opens, so another click meanwhile no longer counts as a lost link
    // and asks no second question.
    m_mailbox.LinkState = online::kConnectionLost;
    const bool french = m_settings.LanguageIsFrench();
    forms::MessageBox::ask(m_desktop,
        "Cribbage",
        french ? "La Connection avec votre Adversaire a été Coupé : Ordi continu ?"
               : "The Connection with your Opponent was Lost : PC continue ?",
        forms::MessageButtons::YesNo,
        forms::MessageIcon::Warning,
        [this](forms::MessageAnswer answer) {
            // The answer comes later; if online play has been withdrawn or the link state has
            // changed since, it does nothing.
            if (m_onlinePlay == nullptr || m_mailbox.LinkState != online::kConnectionLost) {
                return;
            }
            m_mailbox.LinkState.clear();
            if (answer == forms::MessageAnswer::Yes) {
                m_onlinePlay->PC_Take_Over();
            } else {
                m_mailbox.clearOpponent();
                m_onlinePlay->LblCancelGame_Click();
            }
        });
}

} // namespace corvandel::app
