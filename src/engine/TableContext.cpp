// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TableContext.h"

#include "common/RandomSource.h"
#include "engine/TableDisplay.h"
#include "windows/Form1.h"

#include <utility>

namespace corvandel::engine {

// Gives the steps of the table one place for their shared actions: prompts, sounds, pictures,
// stopping a game and talking to the peer. It holds references to the state, form, mailbox and
// random source, which must outlive it, and its const methods still change what those refer to.
// Prompts run from prompt() through promptStatusLine() to pulse(). Online actions first write
// their words into the mailbox and then call the link.
TableContext::TableContext(EngineState& state,
    windows::Form1& form1,
    const TableServices& services,
    OnlineMailbox& online,
    common::RandomSource& random,
    std::filesystem::path dataFolder)
    : state(state)
    , form1(form1)
    , table(form1.table)
    , services(services)
    , online(online)
    , random(random)
    , dataFolder(std::move(dataFolder))
{ }

bool TableContext::french() const
{
    return services.settings.LanguageIsFrench();
}

std::string TableContext::text(std::string_view english, std::string_view french) const
{
    // The parameter hides the method of the same name, hence the explicit this.
    return std::string(this->french() ? french : english);
}

void TableContext::sound(std::string_view name) const
{
    services.sound.SonsHear(name);
}

int TableContext::die(int faces) const
{
    return common::die(random, faces);
}

void TableContext::setMainWindowEnabled(bool enabled) const
{
    form1.setEnabled(enabled);
}

void TableContext::prompt(const std::string& text, std::string_view keep) const
{
    table.LblDiscardNfo.setCaption(text);
    table.Lblinfo2.setCaption(text);
    promptStatusLine(keep);
}

void TableContext::promptStatusLine(std::string_view keep) const
{
    // The status line is the source here, so its caption must be set before this call, as prompt()
    // does.
    table.LblDiscardNfo.setCaption(table.Lblinfo2.caption());
    pulse(keep);
}

void TableContext::pulse(std::string_view keep) const
{
    // The prompt is placed after its caption is set, and the keep word is handed over before the
    // pulse starts.
    placePromptClearOfCards(table);
    services.layout.setPulseKeep(keep);
    services.layout.PulseStatusMessage();
}

void TableContext::setPulseKeep(std::string_view keep) const
{
    services.layout.setPulseKeep(keep);
}

forms::PicturePtr TableContext::cardBackPicture() const
{
    const TablePictures& pictures = services.pictures;
    return pictures.cardBack(pictures.OwnCardBacksInUse() ? 0 : pictures.CardBackIndex());
}

forms::PicturePtr TableContext::cardFace(common::CardNumber card) const
{
    return services.pictures.cardFace(card);
}

void TableContext::stopGameSteps() const
{
    // The timers stop first, then the turn, stage and cut states go back to rest.
    for (forms::Timer* timer : {&table.TimerLowCardDeals,
             &table.TimerCutCardsHilite,
             &table.TimerDeal,
             &table.TimerPCdiscard,
             &table.TimerStartCardHilite,
             &table.TimerPCplay}) {
        timer->setEnabled(false);
    }
    if (isOnline()) {
        services.link.stopNeedData();
    }
    state.ComputerDiscardArmed = false;
    state.DealSound.clear();
    state.DealPending = false;
    state.DiscardAllowed = false;
    state.PlayTurn = PlayTurn::None;
    state.PlayStage = PlayStage::None;
    state.StartCardCutState = StartCardCutState::None;
    state.CutForDealState = CutForDealState::None;
    state.CuttingForDeal = false;
    state.CuttingStartCard = false;
}

void TableContext::sendToPeer(std::string_view linkState, std::string_view subtype) const
{
    online.LinkState = linkState;
    online.MessageSubtype = subtype;
    online.LastSentCommand = online.LinkState;
    online.LastSentSubtype = online.MessageSubtype;
    // Only the first unconfirmed message starts the wait; another sent meanwhile replaces the
    // recorded words but leaves that wait running.
    if (online.AwaitingAck.empty()) {
        online.AwaitingAck = "sent";
        services.link.startConfirmSent();
    }
    services.link.SendGameMessage();
}

void TableContext::clearPendingAction() const
{
    if (isOnline() && !online.PendingPlayerAction.empty()) {
        // Cleared before the update, so that the countdown is worked out with no move owed.
        online.PendingPlayerAction.clear();
        services.link.UpdateMoveCountdown();
    }
}

void TableContext::owePlayerAction(std::string_view action) const
{
    if (!isOnline()) {
        return;
    }
    online.PendingPlayerAction = action;
    services.link.UpdateMoveCountdown();
}

bool TableContext::inboxHolds(std::string_view word) const
{
    return online.ServerInbox == word || online.ClientInbox == word;
}

bool TableContext::takeInboxWord(std::string_view word) const
{
    bool taken = false;
    // Both inboxes are checked without stopping at the first match, and the link is told once even
    // if both held the word. The word must not be empty, since an empty inbox would match it.
    for (std::string* inbox : {&online.ServerInbox, &online.ClientInbox}) {
        if (*inbox == word) {
            inbox->clear();
            taken = true;
        }
    }
    if (taken) {
        services.link.inboxWordTaken();
    }
    return taken;
}

void TableContext::rejectPeerData(std::string_view reason) const
{
    services.link.rejectPeerData(reason);
}

} // namespace corvandel::engine
