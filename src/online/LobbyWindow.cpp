// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/LobbyWindow.h"

#include "common/LobbyFields.h"
#include "engine/OnlineMailbox.h"
#include "online/LobbyNeeds.h"
#include "online/LobbyState.h"
#include "online/LobbyTexts.h"
#include "online/OpponentList.h"
#include "windows/Form1.h"
#include "windows/FormClient.h"

#include <array>
#include <string_view>

namespace corvandel::online {
namespace {

using namespace forms::literals;

// Group texts that mean "everyone".
constexpr std::array<std::string_view, 8> kEveryoneGroups {
    "Group Name Here", "Nom de Groupe", "All", "ALL", "all", "Tous", "TOUS", "tous"};

// Picks the status text for a refused name. None shares the ending with Hidden only to complete
// the switch: nameUsable returns before it would ask for the text of None.
LobbyText faultText(common::LobbyTextFault fault)
{
    switch (fault) {
    case common::LobbyTextFault::TooLong:
        return LobbyText::NameTooLong;
    case common::LobbyTextFault::Separator:
        return LobbyText::NameSeparator;
    case common::LobbyTextFault::MarkAlone:
        return LobbyText::NameMarkAlone;
    case common::LobbyTextFault::ShowsNothing:
        return LobbyText::NameShowsNothing;
    case common::LobbyTextFault::None:
    case common::LobbyTextFault::Hidden:
        break;
    }
    return LobbyText::NameHidden;
}

// Selects from the first character, so that what the player types next replaces the placeholder or
// the refused text.
void selectAllAndFocus(forms::TextBox& box)
{
    box.setSelStart(0);
    box.setSelLength(999);
    box.setFocus();
}

} // namespace

// Keeps references only, so all six objects must outlive this window. The handlers capture `this`,
// which is why the class cannot be copied and why the destructor has to take them off again.
LobbyWindow::LobbyWindow(LobbyState& state,
    engine::OnlineMailbox& online,
    windows::FormClient& formClient,
    windows::Form1& form1,
    LobbyNeeds& needs,
    OpponentList& opponents)
    : m_state(state)
    , m_online(online)
    , m_formClient(formClient)
    , m_form1(form1)
    , m_needs(needs)
    , m_opponents(opponents)
{
    windows::FormClientLobby& lobby = m_formClient.lobby;
    m_formClient.onLoad = [this] { load(); };
    lobby.LblNamePlyr.onClick = [this] { LblNamePlyr_Click(); };
    lobby.LblGroupName.onClick = [this] { LblGroupName_Click(); };
    lobby.TxtNamePlyr.onChange = [this] { TxtNamePlyr_Change(); };
    lobby.TxtGroupName.onChange = [this] { TxtGroupName_Change(); };
    lobby.TxtNamePlyr.onValidate = [this] { return TxtNamePlyr_Validate(); };
    lobby.TxtGroupName.onValidate = [this] { return TxtGroupName_Validate(); };
    lobby.LblGoOnline.onClick = [this] { LblGoOnline_Click(); };
    lobby.Check1Aviser.onClick = [this] { Check1Aviser_Click(); };
    lobby.TimerMessageVar.onTimer = [this] { TimerMessageVar_Timer(); };
    wireMouseOver();
}

// The form outlives this object, and a handler left on it would call into a destroyed window.
// Every handler set in the constructor or in wireMouseOver is cleared here; one added there needs
// its line here too.
LobbyWindow::~LobbyWindow()
{
    windows::FormClientLobby& lobby = m_formClient.lobby;
    m_formClient.onLoad = nullptr;
    lobby.LblNamePlyr.onClick = nullptr;
    lobby.LblGroupName.onClick = nullptr;
    lobby.TxtNamePlyr.onChange = nullptr;
    lobby.TxtGroupName.onChange = nullptr;
    lobby.TxtNamePlyr.onValidate = nullptr;
    lobby.TxtGroupName.onValidate = nullptr;
    lobby.LblGoOnline.onClick = nullptr;
    lobby.Check1Aviser.onClick = nullptr;
    lobby.TimerMessageVar.onTimer = nullptr;
    lobby.ImgFrameOppoBck.onMouseMove = nullptr;
    lobby.FrameRequest.onMouseMove = nullptr;
    lobby.LblNetInfo.onMouseMove = nullptr;
    lobby.LblGroupeInfo.onMouseMove = nullptr;
    lobby.LblNetWarning.onMouseMove = nullptr;
    lobby.LblWinsLosses.onMouseMove = nullptr;
    lobby.LblGoOnline.onMouseMove = nullptr;
    lobby.ImgHideOpponents.onMouseMove = nullptr;
    lobby.LblConfirmation.onMouseMove = nullptr;
    for (forms::Label* label : {&lobby.LblAnnulerGame,
             &lobby.LblOrdiCont,
             &lobby.LblRequestYes,
             &lobby.LblRequestNo,
             &lobby.LblBeginNow}) {
        label->onMouseMove = nullptr;
    }
}

bool LobbyWindow::requestPanelShown() const
{
    return m_formClient.lobby.FrameRequest.visible();
}

void LobbyWindow::load()
{
    windows::FormClientLobby& lobby = m_formClient.lobby;
    // Each box lies exactly over its label, so showing one and hiding the other looks like editing
    // the label in place.
    lobby.TxtNamePlyr.move(380_tw, 3700_tw);
    lobby.LblNamePlyr.move(380_tw, 3700_tw);
    lobby.TxtGroupName.move(2980_tw, 3700_tw);
    lobby.LblGroupName.move(2980_tw, 3700_tw);
    ceTranslate();
}

// Serves both as the reset and as the language change: whatever it sets again is lost, such as the
// typed group and the table's rows, while a typed player name is kept.
void LobbyWindow::ceTranslate()
{
    windows::FormClientLobby& lobby = m_formClient.lobby;
    const bool french = m_needs.LanguageIsFrench();
    m_state.BeginPending.clear();
    m_state.GroupName.clear();

    for (forms::Control* control : std::initializer_list<forms::Control*> {&lobby.LblRequestYes,
             &lobby.LblRequestNo,
             &lobby.LblBeginNow,
             &lobby.LblAnnulerGame,
             &lobby.LblOrdiCont,
             &lobby.ImgRequestYes,
             &lobby.ImgRequestNo,
             &lobby.ImgBeginNow}) {
        control->setVisible(false);
    }
    lobby.LblNetWarning.setVisible(true);
    lobby.TxtNamePlyr.move(380_tw, 3700_tw);
    lobby.LblNamePlyr.move(380_tw, 3700_tw);
    lobby.TxtGroupName.move(2980_tw, 3700_tw);
    lobby.LblGroupName.move(2980_tw, 3700_tw);
    // The empty step and the stopped timer belong together: they are the resting state, which the
    // timer routine also reaches by itself.
    m_state.HintStep.clear();
    lobby.TimerMessageVar.setEnabled(false);

    // Index 0 of these control arrays holds the column heads; the opponents' rows are 1 to 10.
    lobby.LblPickOpponent[0].setCaption(lobbyString(LobbyText::HeadOpponent, french));
    lobby.LblGameType[0].setCaption(lobbyString(LobbyText::HeadGameType, french));
    lobby.LblWinsLosses[0].setCaption(lobbyString(LobbyText::HeadWonLost, french));
    for (int k = 1; k <= 10; ++k) {
        m_opponents.clearRow(k);
    }

    lobby.LblGoOnline.setCaption(lobbyString(LobbyText::FindOpponent, french));
    lobby.ImgHideOpponents.setToolTipText(lobbyString(LobbyText::HideOpponents, french));
    lobby.LblRqstmid.setCaption(lobbyString(LobbyText::PanelHeads, french));
    lobby.LblRequestYes.setCaption(lobbyString(LobbyText::Accept, french));
    lobby.LblRequestNo.setCaption(lobbyString(LobbyText::Decline, french));
    lobby.LblBeginNow.setCaption(lobbyString(LobbyText::PlayNow, french));
    lobby.LblAnnulerGame.setCaption(lobbyString(LobbyText::Cancel, french));
    lobby.LblOrdiCont.setCaption(lobbyString(LobbyText::PcContinue, french));

    // After a lost link the confirmation line and the three request labels keep what they show, so
    // a change of language during that notice does not wipe it.
    if (m_online.LinkState != "Connection-Lost") {
        lobby.LblConfirmation.setVisible(false);
        lobby.LblRqstName.setCaption(lobbyString(LobbyText::Unavailable, french));
        lobby.LblRqstType.setCaption("0 Points");
        lobby.LblRqstWins.setCaption("0 / 0");
    }

    // A name never typed reads as the placeholder of the language now shown.
    const std::string placeholder = lobbyString(LobbyText::NamePlaceholder, french);
    // Both languages' placeholders count as never typed. With "Votre Nom Va Ici" stored and
    // English now shown, the name becomes "Your Name Here"; a typed "Player7" stays as it is.
    const std::string name = m_state.PlayerName.empty() || isNamePlaceholder(m_state.PlayerName)
        ? placeholder
        : m_state.PlayerName;
    lobby.LblNamePlyr.setCaption(name);
    lobby.TxtNamePlyr.setText(name);
    // While the request panel is up the stored name is left alone, the same rule as in
    // TxtNamePlyr_Change.
    if (!requestPanelShown()) {
        m_state.PlayerName = name;
    }
    lobby.LblNamePlyr.setToolTipText(placeholder);
    lobby.TxtNamePlyr.setToolTipText(placeholder);

    const std::string group = lobbyString(LobbyText::GroupPlaceholder, french);
    lobby.LblGroupName.setCaption(group);
    lobby.TxtGroupName.setText(group);
    // Makes sure that the group ends as everyone, whatever setting the box's text above may have
    // stored.
    m_state.GroupName.clear();
    lobby.LblGroupName.setToolTipText(lobbyString(LobbyText::GroupTooltip, french));
    lobby.TxtGroupName.setToolTipText(lobbyString(LobbyText::GroupTooltip, french));
    lobby.LblGroupeInfo.setCaption(lobbyString(LobbyText::GroupHint, french));
    setHintAndStatusIdle();
    lobby.LblAviser.setCaption(lobbyString(LobbyText::NotifyText, french));

    // The glow and the close box take their pictures from the main window, so it has to be loaded.
    if (!m_form1.loaded()) {
        m_form1.load();
    }
}

void LobbyWindow::setHintAndStatusIdle()
{
    windows::FormClientLobby& lobby = m_formClient.lobby;
    const bool french = m_needs.LanguageIsFrench();
    lobby.LblNetInfo.setCaption(lobbyString(LobbyText::IdleHint, french));
    lobby.LblNetWarning.setCaption(lobbyString(LobbyText::IdleStatus, french));
}

// Checks both languages whichever is shown, since a name stored before a change of language may
// still be the other one's placeholder.
bool LobbyWindow::isNamePlaceholder(const std::string& name) const
{
    return name == lobbyText(LobbyText::NamePlaceholder, false)
        || name == lobbyText(LobbyText::NamePlaceholder, true);
}

// An empty name or a placeholder is refused without a word, as the player has simply not typed one
// yet. Only a fault in a typed name turns the status line red and explains itself.
bool LobbyWindow::nameUsable(const std::string& name)
{
    if (name.empty() || isNamePlaceholder(name)) {
        return false;
    }
    const common::LobbyTextFault fault = common::lobbyNameFault(name);
    if (fault == common::LobbyTextFault::None) {
        return true;
    }
    windows::FormClientLobby& lobby = m_formClient.lobby;
    m_opponents.showStatusColour(forms::rgb(255, 0, 0));
    lobby.LblNetWarning.setCaption(lobbyString(faultText(fault), m_needs.LanguageIsFrench()));
    lobby.LblNetWarning.setVisible(true);
    return false;
}

// Editing is refused while the request panel shows or an online game is being played. OnlineGame
// alone is not enough: when it is set but no game is running, the boxes open again.
bool LobbyWindow::boxesRefused() const
{
    return requestPanelShown() || (m_online.OnlineGame && !m_needs.NoGameRunning());
}

void LobbyWindow::FocusNameBox()
{
    selectAllAndFocus(m_formClient.lobby.TxtNamePlyr);
}

void LobbyWindow::FocusGroupBox()
{
    selectAllAndFocus(m_formClient.lobby.TxtGroupName);
}

void LobbyWindow::LblNamePlyr_Click()
{
    if (boxesRefused()) {
        return;
    }
    m_formClient.lobby.LblNamePlyr.setVisible(false);
    m_formClient.lobby.TxtNamePlyr.setVisible(true);
    // The focus comes last, once the box is visible, as a hidden control cannot normally take it.
    FocusNameBox();
}

void LobbyWindow::LblGroupName_Click()
{
    if (boxesRefused()) {
        return;
    }
    m_formClient.lobby.LblGroupName.setVisible(false);
    m_formClient.lobby.TxtGroupName.setVisible(true);
    FocusGroupBox();
}

// Copies the text at every change, before any check, so PlayerName can hold an unusable name for a
// while. That is why LblGoOnline_Click tests the box again.
void LobbyWindow::TxtNamePlyr_Change()
{
    if (requestPanelShown()) {
        return;
    }
    m_state.PlayerName = m_formClient.lobby.TxtNamePlyr.text();
    m_formClient.lobby.LblNamePlyr.setCaption(m_state.PlayerName);
}

void LobbyWindow::TxtGroupName_Change()
{
    if (requestPanelShown()) {
        return;
    }
    const std::string& typed = m_formClient.lobby.TxtGroupName.text();
    m_formClient.lobby.LblGroupName.setCaption(typed);
    m_state.GroupName = typed;
    // The label keeps the text as typed while the stored group becomes "": typing "All" shows
    // "All" and stores "". The comparison is exact, so "aLL" is stored as a group of that name.
    for (const std::string_view everyone : kEveryoneGroups) {
        if (typed == everyone) {
            m_state.GroupName.clear();
        }
    }
}

// The result is a refusal: true means that the text was not accepted and the box stays open with
// its text selected; false swaps the label back in.
bool LobbyWindow::TxtNamePlyr_Validate()
{
    windows::FormClientLobby& lobby = m_formClient.lobby;
    const std::string& typed = lobby.TxtNamePlyr.text();
    // A name travels in the lobby's replies and in the peer messages: no "#" or "|", and other
    // players must see it, and tell it from another.
    if (!nameUsable(typed)) {
        lobby.TxtNamePlyr.setSelStart(0);
        lobby.TxtNamePlyr.setSelLength(999);
        lobby.LblNamePlyr.setVisible(false);
        lobby.TxtNamePlyr.setVisible(true);
        return true;
    }
    lobby.TxtNamePlyr.setVisible(false);
    lobby.LblNamePlyr.setVisible(true);
    return false;
}

// Returns true for a refusal, like the name's check, but shows no reason. An empty box is refused
// even though an empty GroupName means everyone; and unlike a name, a group is not turned down for
// being the placeholder.
bool LobbyWindow::TxtGroupName_Validate()
{
    windows::FormClientLobby& lobby = m_formClient.lobby;
    const std::string& typed = lobby.TxtGroupName.text();
    if (typed.empty() || !common::isLobbyText(typed, common::kLobbyNameLength)) {
        lobby.TxtGroupName.setSelStart(0);
        lobby.TxtGroupName.setSelLength(999);
        lobby.LblGroupName.setVisible(false);
        lobby.TxtGroupName.setVisible(true);
        return true;
    }
    lobby.TxtGroupName.setVisible(false);
    lobby.LblGroupName.setVisible(true);
    return false;
}

void LobbyWindow::LblGoOnline_Click()
{
    windows::FormClientLobby& lobby = m_formClient.lobby;
    if (requestPanelShown()) {
        return;
    }
    const std::string& name = lobby.TxtNamePlyr.text();
    // A click may come while the box still holds the placeholder or a faulty name, so the box is
    // opened for typing and no list is asked for.
    if (!nameUsable(name)) {
        lobby.LblNamePlyr.setVisible(false);
        lobby.TxtNamePlyr.setVisible(true);
        stopGlow();
        FocusNameBox();
        return;
    }
    // Both are disabled before the refresh starts, so that a second click cannot begin another one
    // or pick a row of the old list. This method does not enable them again.
    lobby.LblGoOnline.setEnabled(false);
    lobby.FrameOpponents.setEnabled(false);
    stopGlow();
    m_opponents.RefreshOpponentList();
}

// The tick may stay only for a listed player. With ListedFlag empty it is taken back at once and
// NotifyState is emptied, so the lobby will be reset at its next opening. While the request panel
// shows, nothing is touched.
void LobbyWindow::Check1Aviser_Click()
{
    forms::CheckBox& box = m_formClient.lobby.Check1Aviser;
    if (requestPanelShown() || !m_online.ListedFlag.empty()) {
        return;
    }
    m_state.NotifyState.clear();
    box.setValue(forms::CheckState::Unchecked);
}

// HintStep names the hint to show at this tick, not the one on screen. Starting from "Msg-1",
// three ticks show HintPickName, HintRefresh and HintListed, and the step is "Msg-1" again.
void LobbyWindow::TimerMessageVar_Timer()
{
    windows::FormClientLobby& lobby = m_formClient.lobby;
    const bool french = m_needs.LanguageIsFrench();
    if (m_state.HintStep == "Msg-1") {
        lobby.LblNetInfo.setCaption(lobbyString(LobbyText::HintPickName, french));
        m_state.HintStep = "Msg-2";
    } else if (m_state.HintStep == "Msg-2") {
        lobby.LblNetInfo.setCaption(lobbyString(LobbyText::HintRefresh, french));
        m_state.HintStep = "Msg-3";
    } else if (m_state.HintStep == "Msg-3") {
        lobby.LblNetInfo.setCaption(lobbyString(LobbyText::HintListed, french));
        m_state.HintStep = "Msg-1";
    } else if (m_state.HintStep.empty()) {
        // Emptying HintStep is enough to end the rotation: the next tick puts the idle texts back
        // and stops the timer.
        setHintAndStatusIdle();
        lobby.TimerMessageVar.setEnabled(false);
    }
}

void LobbyWindow::vaAviserJoueur()
{
    m_needs.hidePanelWindow();
    m_needs.unloadUpdater();
    // A lobby that is already up is left as it is, so it is not shown modally a second time.
    if (!m_formClient.visible()) {
        // The main window is disabled before the lobby opens over it; this method does not enable
        // it again.
        m_form1.setEnabled(false);
        m_formClient.showModal(m_form1, nullptr);
    }
}

void LobbyWindow::stopGlow()
{
    // The order of the test matters: stopButtonGlow has to run even when the main window is not
    // loaded, and only the still picture depends on that window.
    if (m_needs.stopButtonGlow() && m_form1.loaded()) {
        m_formClient.lobby.ImgGoOnline.setPicture(m_form1.options.ImgBegin.picture());
    }
}

void LobbyWindow::normalCloseBox()
{
    forms::Image& closeBox = m_formClient.lobby.ImgHideOpponents;
    const forms::PicturePtr normal = m_form1.layout.ImgXoutA.picture();
    // Mouse moves come in quick succession, so the picture is set only when it differs from the
    // one shown.
    if (closeBox.picture() != normal) {
        closeBox.setPicture(normal);
    }
}

// No handler here reacts to the mouse leaving a control. Instead, the surfaces around a button or
// label undo its effect when the mouse moves over them, so each effect needs a neighbour that
// clears it.
void LobbyWindow::wireMouseOver()
{
    windows::FormClientLobby& lobby = m_formClient.lobby;
    lobby.ImgFrameOppoBck.onMouseMove = [this](const forms::MouseEvent&) {
        stopGlow();
        normalCloseBox();
    };
    // Moving off a button label onto the panel lands here, and all five labels lose their bold
    // type, whichever had it.
    lobby.FrameRequest.onMouseMove = [this](const forms::MouseEvent&) {
        windows::FormClientLobby& l = m_formClient.lobby;
        for (forms::Label* label : {&l.LblRequestYes,
                 &l.LblRequestNo,
                 &l.LblBeginNow,
                 &l.LblAnnulerGame,
                 &l.LblOrdiCont}) {
            label->setFontBold(false);
        }
    };
    for (forms::Label* label : {&lobby.LblNetInfo, &lobby.LblGroupeInfo, &lobby.LblNetWarning}) {
        label->onMouseMove = [this](const forms::MouseEvent&) { stopGlow(); };
    }
    // The control array's handler also receives the index; it is ignored, as every cell of the
    // column does the same.
    lobby.LblWinsLosses.onMouseMove = [this](int, const forms::MouseEvent&) { normalCloseBox(); };
    lobby.LblGoOnline.onMouseMove = [this](const forms::MouseEvent&) {
        // LblGoOnline_Click does nothing while the request panel shows, so the button does not
        // glow then either.
        if (!requestPanelShown()) {
            m_needs.startButtonGlow();
        }
    };
    lobby.ImgHideOpponents.onMouseMove = [this](const forms::MouseEvent&) {
        if (!m_form1.loaded()) {
            return;
        }
        forms::Image& closeBox = m_formClient.lobby.ImgHideOpponents;
        const forms::PicturePtr hover = m_form1.layout.ImgXoutB.picture();
        if (closeBox.picture() != hover) {
            closeBox.setPicture(hover);
        }
    };
    lobby.LblConfirmation.onMouseMove = [this](const forms::MouseEvent&) {
        m_formClient.lobby.LblAnnulerGame.setFontBold(false);
        m_formClient.lobby.LblOrdiCont.setFontBold(false);
    };
    for (forms::Label* label : {&lobby.LblAnnulerGame,
             &lobby.LblOrdiCont,
             &lobby.LblRequestYes,
             &lobby.LblRequestNo,
             &lobby.LblBeginNow}) {
        // The pointer is captured by value, so each handler keeps its own label after the loop has
        // ended.
        label->onMouseMove = [label](const forms::MouseEvent&) { label->setFontBold(true); };
    }
}

} // namespace corvandel::online
