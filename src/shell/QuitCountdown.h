// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game window's close box does not quit at once: a small panel over the play area counts
// down from 5 to 1, one step a second, with a message on the status line, and the player may
// cancel it. At its end the player is taken off the online lobby when listed there, and QuitAll
// ends the program.

#include "forms/Colour.h"

#include <chrono>
#include <string>

namespace corvandel::platform {
class PageText;
class Random;
struct Settings;
} // namespace corvandel::platform

namespace corvandel::windows {
class Form1;
} // namespace corvandel::windows

namespace corvandel::shell {

class QuitServices;
class Shutdown;
class SoundEffects;
struct ShellState;
struct UtilitiesState;

class QuitCountdown
{
public:
    // The longest wait for the lobby's answer to the removal at quit.
    static constexpr std::chrono::milliseconds kLobbyRemovalBound {3000};

    struct Services
    {
        QuitServices& quit;
        platform::PageText& pageText;
        const platform::Settings& settings;
        platform::Random& random;
        UtilitiesState& utilities;
        SoundEffects& sounds;
        Shutdown& shutdown;
    };

    QuitCountdown(const ShellState& state, windows::Form1& form1, Services services);
    QuitCountdown(const QuitCountdown&) = delete;
    QuitCountdown& operator=(const QuitCountdown&) = delete;
    ~QuitCountdown();

    struct State
    {
        // 6 when the close box is clicked, one less each second down to 0; 9 after Cancel, a
        // value the countdown never shows.
        int QuitCountdown = 0;
        // The status line's text when the countdown started; "" after Cancel.
        std::string SavedInfoLine;
        // The rest of the status line as it was then, for Cancel to give back.
        forms::Colour savedInfoColour;
        bool savedInfoVisible = false;
        // The warning the countdown put on the line: a later message replaces it, and Cancel
        // then leaves that message.
        std::string quitWords;
    };

    [[nodiscard]] const State& state() const { return m_quit; }

private:
    void ImgCloseWndw2_Click();
    void TimerEndMe_Timer();
    void LblCancel_Click();
    void restoreStatusLine();
    void removeFromLobby(int script);
    void playSound(const char* name);

    const ShellState& m_state;
    windows::Form1& m_form1;
    Services m_services;
    State m_quit;
};

} // namespace corvandel::shell
