// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/QuitCountdown.h"

#include "platform/Log.h"
#include "platform/PageText.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "shell/HoverLooks.h"
#include "shell/ScreenServices.h"
#include "shell/ShellState.h"
#include "shell/Shutdown.h"
#include "shell/SoundEffects.h"
#include "shell/WebSiteAddress.h"
#include "windows/Form1.h"
#include "windows/StatusLineColour.h"

#include <array>
#include <string_view>

namespace corvandel::shell {

namespace {

using namespace forms::literals;

constexpr std::array<std::string_view, 3> kEnglishMessages {
    "You have a few seconds to change your mind before the Game Ends ",
    "The Game Will End in a few seconds, push Cancel button to change your mind ",
    "A few seconds left before the Game Ends to confirm or to Cancel your request  ",
};
constexpr std::array<std::string_view, 3> kFrenchMessages {
    "Vous avez quelques secondes pour changer d'avis avant que le Jeu ne cesse ",
    "Le Jeu se terminera dans quelques secondes, pousser le bouton Annuler si vous changer "
    "d'avis ",
    "Quelques secondes avant que le Jeu ne cesse pour confirmer ou Annuler votre requête ",
};
// The message of each face 1..6 of the draw, by language.
constexpr std::array<std::size_t, 6> kEnglishByDraw {2, 0, 1, 1, 0, 2};
constexpr std::array<std::size_t, 6> kFrenchByDraw {1, 0, 1, 0, 2, 2};

// The colour sets whose background the backdrop window stores, in the order of its store.
constexpr std::array<std::string_view, 7> kColourSets {
    "Blue", "Gold", "Green", "Orange", "Pink", "Purple", "White"};

} // namespace

QuitCountdown::QuitCountdown(const ShellState& state, windows::Form1& form1, Services services)
    : m_state(state)
    , m_form1(form1)
    , m_services(services)
{
    windows::Form1Quit& panel = m_form1.quit;
    m_form1.layout.ImgCloseWndw2.onClick = [this] { ImgCloseWndw2_Click(); };
    panel.TimerEndMe.onTimer = [this] { TimerEndMe_Timer(); };
    panel.LblCancel.onClick = [this] { LblCancel_Click(); };
    panel.LblCancel.onMouseMove = [this](const forms::MouseEvent&) {
        setBoldWhenDifferent(m_form1.quit.LblCancel, true);
    };
    for (forms::Control* around : {static_cast<forms::Control*>(&panel.FrameQuit),
             static_cast<forms::Control*>(&panel.ImgCancel)}) {
        around->onMouseMove = [this](const forms::MouseEvent&) {
            setBoldWhenDifferent(m_form1.quit.LblCancel, false);
        };
    }
}

QuitCountdown::~QuitCountdown()
{
    windows::Form1Quit& panel = m_form1.quit;
    m_form1.layout.ImgCloseWndw2.onClick = nullptr;
    panel.TimerEndMe.onTimer = nullptr;
    panel.LblCancel.onClick = nullptr;
    panel.LblCancel.onMouseMove = nullptr;
    panel.FrameQuit.onMouseMove = nullptr;
    panel.ImgCancel.onMouseMove = nullptr;
}

void QuitCountdown::ImgCloseWndw2_Click()
{
    windows::Form1Quit& panel = m_form1.quit;
    if (panel.TimerEndMe.running()) {
        return;
    }
    playSound("KXBPTYBOX1");

    const auto draw = static_cast<std::size_t>(m_services.random.roll(6) - 1);
    forms::Label& status = m_form1.table.Lblinfo2;
    m_quit.SavedInfoLine = status.caption();
    m_quit.savedInfoColour = status.foreColor();
    m_quit.savedInfoVisible = status.visible();
    m_quit.quitWords = m_state.LanguageIsFrench ? kFrenchMessages[kFrenchByDraw[draw]]
                                                : kEnglishMessages[kEnglishByDraw[draw]];
    status.setCaption(m_quit.quitWords);
    windows::colourStatusLine(m_form1, forms::colours::kBlack);
    status.setVisible(true);

    m_quit.QuitCountdown = 6;
    panel.LblCntDwnEnd.setCaption("5");

    // Centred in the part of the play area left of the board.
    const forms::PictureBox& playArea = m_form1.table.PicturePobbin;
    const auto halfOfRounded = [](forms::Length difference) {
        const forms::Pixels whole = forms::Pixels::fromDouble(difference.twips().value / 15.0);
        return forms::Pixels::fromDouble(whole.value / 2.0);
    };
    panel.FrameQuit.move(halfOfRounded(playArea.width()
                             - (panel.FrameQuit.width() + m_form1.table.FrameCribBoard.width())),
        halfOfRounded(playArea.height() - panel.FrameQuit.height()));

    const std::string colourSet = m_services.quit.CurrentColourSet();
    for (std::size_t i = 0; i < kColourSets.size(); ++i) {
        if (kColourSets[i] == colourSet) {
            panel.ImgBckQuit.setPicture(
                m_services.quit.quitPanelBackground(static_cast<int>(i) + 1));
        }
    }
    panel.ImgBckQuit.move(0_tw, 0_tw);

    panel.FrameQuit.setVisible(true);
    panel.TimerEndMe.setEnabled(true);
    panel.FrameQuit.bringToFront();
}

void QuitCountdown::TimerEndMe_Timer()
{
    windows::Form1Quit& panel = m_form1.quit;
    // Cancel answers while the game window is disabled; the countdown holds only while a window
    // shown modally over the game keeps it out of reach.
    if (!panel.LblCancel.receivesInput()) {
        return;
    }
    if (m_quit.QuitCountdown > 0) {
        --m_quit.QuitCountdown;
    }
    const int left = m_quit.QuitCountdown;
    if (left >= 1 && left <= 6) {
        panel.LblCntDwnEnd.setCaption(std::to_string(left));
    }
    if (left <= 5) {
        panel.LblCntDwnEnd.setVisible(true);
    }
    if (left == 0) {
        const int script = m_services.random.roll(10);
        m_form1.setEnabled(false);
        panel.TimerEndMe.setEnabled(false);
        if (m_services.quit.ListedInLobby()) {
            removeFromLobby(script);
        }
        m_services.shutdown.QuitAll();
        return;
    }
    panel.LblCntDwnEnd.move(left <= 3 ? 350_tw : 360_tw, 260_tw);
    playSound("KXBZOOMCRD");
}

void QuitCountdown::LblCancel_Click()
{
    windows::Form1Quit& panel = m_form1.quit;
    // Once the quit has begun (the last tick stops the countdown), a click that reaches the
    // button late, while the lobby removal waits, must not take back a quit that goes on.
    if (!panel.TimerEndMe.running()) {
        return;
    }
    m_quit.QuitCountdown = 9;
    panel.TimerEndMe.setEnabled(false);
    panel.FrameQuit.setVisible(false);
    panel.FrameQuit.setTop(500_px);
    setBoldWhenDifferent(panel.LblCancel, false);
    restoreStatusLine();
    m_quit.SavedInfoLine.clear();
    m_quit.quitWords.clear();
}

// The line the player saw before the close box, unless the game has put a message of its own
// there since; a pulse that ended meanwhile keeps the line hidden.
void QuitCountdown::restoreStatusLine()
{
    forms::Label& status = m_form1.table.Lblinfo2;
    if (status.caption() != m_quit.quitWords) {
        return;
    }
    status.setCaption(m_quit.SavedInfoLine);
    status.setForeColor(m_quit.savedInfoColour);
    status.setVisible(m_quit.savedInfoVisible && !m_quit.SavedInfoLine.empty() && status.visible());
}

// The quit goes on whatever the lobby answers, and waits for it a few seconds at most.
void QuitCountdown::removeFromLobby(int script)
{
    const platform::Settings& settings = m_services.settings;
    // The lobby that listed the player, which need not be the web site.
    const std::optional<std::string> address = lobbyRemoveAddress(
        platform::lobbyHost(settings), settings.LobbyPassValue, m_services.quit.MyIp(), script);
    std::string reply;
    if (address) {
        reply = m_services.pageText.fetchPageTextWithin(*address, kLobbyRemovalBound);
    }
    if (reply.empty()) {
        platform::logWarning("the lobby did not answer the removal at quit");
    }
    m_services.quit.lobbyRemovalDone(reply);
}

void QuitCountdown::playSound(const char* name)
{
    m_services.utilities.SoundName = name;
    m_services.sounds.SonsHear();
}

} // namespace corvandel::shell
