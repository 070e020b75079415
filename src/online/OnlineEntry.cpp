// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/OnlineEntry.h"

#include "engine/OnlineMailbox.h"
#include "forms/Desktop.h"
#include "online/LobbyNeeds.h"
#include "online/LobbyState.h"
#include "online/LobbyTexts.h"
#include "online/LobbyWindow.h"
#include "windows/Form1.h"
#include "windows/FormClient.h"

#include <array>
#include <string_view>

namespace corvandel::online {
namespace {

using namespace forms::literals;
using forms::Twips;

// Opens the lobby form over the game window when the Internet opponent label is clicked. The click
// locks the game window, loads the pictures of the current colour set, lays the form out, places
// it and shows it modally if it is not yet visible. When `LinkState` tells of a lost link, the
// request frame is first turned into the lost-link panel, whose buttons depend on whether a game
// can go on. The layout comes before the panel, because the panel overrides part of it.
struct SkinPictureRow
{
    std::string_view colourSet;
    std::string_view background; // "OOB-pic"
    std::string_view board; // "OOF-pic"
};

// The first column is compared with `CurrentColourSet` letter for letter; a name without a row
// loads no picture.
constexpr std::array<SkinPictureRow, 7> kSkinPictures {{
    {"Blue", "SCRBCKBLU", "SCRBOARDBLU"},
    {"Gold", "SCRBCKGOLD", "SCRBOARDGOLD"},
    {"Green", "SCRBCKGRN", "SCRBOARDGRN"},
    {"Orange", "SCRBCKORNG", "SCRBOARDORNG"},
    {"Pink", "SCRBCKPINK", "SCRBOARDPINK"},
    {"Purple", "SCRBCKPPL", "SCRBOARDPPL"},
    {"White", "SCRBCKWHT", "SCRBOARDWHT"},
}};

// Side of the square lobby in twips. The form, its main frame and the centring all use it, so they
// stay in agreement when it changes.
constexpr int kLobbySide = 5540;

} // namespace

OnlineEntry::OnlineEntry(LobbyState& state,
    engine::OnlineMailbox& online,
    windows::FormClient& formClient,
    windows::Form1& form1,
    LobbyNeeds& needs,
    LobbyWindow& window)
    : m_state(state)
    , m_online(online)
    , m_formClient(formClient)
    , m_form1(form1)
    , m_needs(needs)
    , m_window(window)
{
    m_form1.options.LblWebOpponent.onClick = [this] { LblWebOpponent_Click(); };
}

OnlineEntry::~OnlineEntry()
{
    // The handler holds `this` while the label belongs to `Form1`, so it is removed before this
    // object goes.
    m_form1.options.LblWebOpponent.onClick = nullptr;
}

void OnlineEntry::LblWebOpponent_Click()
{
    windows::FormClientLobby& lobby = m_formClient.lobby;
    m_form1.setEnabled(false);
    m_needs.closeOptionsMenu();
    m_needs.SonsHear("KXBMNU");
    // The form is loaded once and kept; later clicks only set its controls again.
    if (!m_formClient.loaded()) {
        m_formClient.load();
    }
    loadSkinPictures();
    if (m_state.NotifyState.empty()) {
        m_window.ceTranslate();
    }

    lobby.ImgGoOnline.setPicture(m_form1.options.ImgBegin.picture());
    lobby.LblGoOnline.setForeColor(m_needs.SkinTextColour());
    if (lobby.ImgHideOpponents.picture() != m_form1.layout.ImgXoutA.picture()) {
        lobby.ImgHideOpponents.setPicture(m_form1.layout.ImgXoutA.picture());
    }

    lobby.FrameOpponents.setBackColor(forms::colours::kBlack);
    m_formClient.setBackColor(forms::colours::kBlack);
    m_formClient.setWidth(Twips {kLobbySide});
    m_formClient.setHeight(Twips {kLobbySide});
    lobby.FrameOpponents.move(0_tw, 0_tw, Twips {kLobbySide}, Twips {kLobbySide});
    lobby.FrameRequest.setLeft(200_tw);
    lobby.FrameRequest.setHeight(1570_tw);
    lobby.FrameRequest.setWidth(5160_tw);
    lobby.ImgFrameOppoBck.move(0_tw, 0_tw);
    lobby.ImgOppoBoardBck.move(140_tw, 500_tw);
    lobby.ImgHideOpponents.bringToFront();
    // Must stay ahead of `showLostLinkPanel`, which disables this label again while its panel is
    // up.
    lobby.LblGoOnline.setEnabled(true);
    lobby.FrameOpponents.setVisible(true);
    lobby.FrameOpponents.bringToFront();
    m_needs.skinTheLobby();
    placeOverTheHand();

    const bool french = m_needs.LanguageIsFrench();
    m_formClient.setCaption(lobbyString(LobbyText::LobbyTitle, french));
    if (m_form1.options.LblWebOpponent.font().bold) {
        m_form1.options.LblWebOpponent.setFontBold(false);
    }
    // Both ends of the link, client and server, get the same panel.
    if (m_online.LinkState == "Connection-Lost-Tell-Client"
        || m_online.LinkState == "Connection-Lost-Tell-Server") {
        showLostLinkPanel();
    }

    m_formClient.bringToFront();
    // A click while the lobby is already up refreshes it and brings it to the front, without
    // starting a second modal show.
    if (!m_formClient.visible()) {
        m_formClient.showModal(m_form1, nullptr);
    }
}

void OnlineEntry::loadSkinPictures()
{
    const std::string colourSet = m_needs.CurrentColourSet();
    for (const SkinPictureRow& row : kSkinPictures) {
        if (row.colourSet == colourSet) {
            m_needs.LoadResourcePicture("OOB-pic", row.background);
            m_needs.LoadResourcePicture("OOF-pic", row.board);
        }
    }
}

// Centres the lobby across the player's hand, but down the height of the whole screen. Pixels
// become twips by the factor 15: a screen 1080 pixels high is 16200 twips, which puts the top at
// (16200 - 5540) / 2 = 5330.
void OnlineEntry::placeOverTheHand()
{
    const forms::Frame& hand = m_form1.table.FramePlayerCards;
    const forms::PictureBox& playArea = m_form1.table.PicturePobbin;
    const int screenHeight = m_formClient.desktop().screenHeight().value * 15;
    // The hand's left on the screen: the game window's own place, then the play area's and the
    // frame's, both in pixels.
    const int handLeft = m_form1.left().twips().value + playArea.left().pixels().value * 15
        + hand.left().pixels().value * 15;
    const int handWidth = hand.width().pixels().value * 15;
    // Negative when the hand is narrower than the lobby: 300 pixels are 4500 twips, so the lobby
    // starts 520 twips left of the hand. A hand of 400 pixels gives 230 to the right.
    const Twips centring = Twips::fromDouble((handWidth - kLobbySide) / 2.0);
    m_formClient.move(
        Twips {handLeft + centring.value}, Twips::fromDouble((screenHeight - kLobbySide) / 2.0));
}

// Reuses the request frame for the lost link, with the opponent's details from the mailbox and a
// stand-by text for each one that is empty.
void OnlineEntry::showLostLinkPanel()
{
    windows::FormClientLobby& lobby = m_formClient.lobby;
    const bool french = m_needs.LanguageIsFrench();
    lobby.LblRqstop.setCaption(lobbyString(LobbyText::LostLinkTitle, french));
    lobby.Check1Aviser.setValue(forms::CheckState::Unchecked);
    lobby.LblRqstName.setCaption(m_online.OpponentName.empty()
            ? lobbyString(LobbyText::Unavailable, french)
            : m_online.OpponentName);
    lobby.LblRqstName.setToolTipText("");
    lobby.LblRqstWins.setCaption(
        m_online.OpponentRecord.empty() ? "0 / 0" : m_online.OpponentRecord);
    lobby.LblRqstType.setCaption(
        m_online.OnlineGameLength.empty() ? "0 Points" : m_online.OnlineGameLength + " Points");

    lobby.LblConfirmation.move(0_tw, 1350_tw);
    // Hides the buttons of both layouts first, so none from an earlier use of the frame stays
    // visible beside those shown below.
    for (forms::Control* control : std::initializer_list<forms::Control*> {&lobby.LblBeginNow,
             &lobby.ImgBeginNow,
             &lobby.LblRequestYes,
             &lobby.LblRequestNo,
             &lobby.ImgRequestYes,
             &lobby.ImgRequestNo,
             &lobby.LblAnnulerGame,
             &lobby.LblOrdiCont}) {
        control->setVisible(false);
    }
    const bool gameRunning = !m_needs.NoGameRunning();
    // The computer can take over only a running game that has reached a phase. Then CANCEL and PC
    // continue stand side by side, with the pictures of the Yes and No buttons; otherwise CANCEL
    // stands alone with the begin picture.
    if (gameRunning && !m_needs.GamePhase().empty()) {
        lobby.LblAnnulerGame.move(1000_tw, 1110_tw);
        lobby.ImgRequestYes.move(1000_tw, 1080_tw);
        lobby.LblOrdiCont.move(2960_tw, 1110_tw);
        lobby.ImgRequestNo.move(2960_tw, 1080_tw);
        for (forms::Control* control :
            std::initializer_list<forms::Control*> {&lobby.LblAnnulerGame,
                &lobby.ImgRequestYes,
                &lobby.LblOrdiCont,
                &lobby.ImgRequestNo}) {
            control->setVisible(true);
        }
        lobby.LblConfirmation.setCaption(lobbyString(LobbyText::LostLinkTakeOver, french));
    } else {
        lobby.LblAnnulerGame.move(1920_tw, 1110_tw);
        lobby.ImgBeginNow.move(1920_tw, 1080_tw);
        lobby.LblAnnulerGame.setVisible(true);
        lobby.ImgBeginNow.setVisible(true);
        // A game that runs but has no phase yet is reported as cancelled, which differs from
        // having had no game at all.
        lobby.LblConfirmation.setCaption(lobbyString(
            gameRunning ? LobbyText::LostLinkGameCancelled : LobbyText::LostLinkNoGame, french));
    }

    lobby.LblConfirmation.setVisible(true);
    lobby.FrameRequest.setLeft(200_tw);
    lobby.FrameRequest.setHeight(1570_tw);
    // Relies on the frame height set by the click: (5540 - 1570) / 2 puts the panel at 1985.
    lobby.FrameRequest.setTop(Twips {(lobby.FrameOpponents.height().twips().value - 1570) / 2});
    lobby.FrameRequest.bringToFront();
    lobby.LblGoOnline.setEnabled(false);
    lobby.FrameRequest.setVisible(true);
    m_state.brokenOff = BrokenOff::LostLink;
    // Replaces the word that called for this panel, so the next click does not build it again
    // unless a new loss is reported.
    m_online.LinkState = "Connection-Lost";
}

} // namespace corvandel::online
