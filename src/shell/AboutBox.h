// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about box: the options menu's "About Game" shows the panel window's about panel over the
// player's hand for about seven seconds, with one credits line that changes half way, the
// updater link and the two links to the maker's web site. It is not modal; the main window is
// disabled while it shows.

#include <string>
#include <string_view>

namespace corvandel::forms {
class Label;
} // namespace corvandel::forms

namespace corvandel::platform {
class Browser;
class Random;
} // namespace corvandel::platform

namespace corvandel::windows {
class Form1;
class Form2;
class frmUpdate;
} // namespace corvandel::windows

namespace corvandel::shell {

class PanelScreenServices;
class SoundEffects;
struct ShellState;
struct UtilitiesState;

class AboutBox
{
public:
    struct Services
    {
        PanelScreenServices& screens;
        platform::Browser& browser;
        platform::Random& random;
        UtilitiesState& utilities;
        SoundEffects& sounds;
    };

    AboutBox(ShellState& state,
        windows::Form1& form1,
        windows::Form2& form2,
        windows::frmUpdate& updater,
        std::string_view WebSiteHost,
        Services services);
    AboutBox(const AboutBox&) = delete;
    AboutBox& operator=(const AboutBox&) = delete;
    ~AboutBox();

private:
    // The credits shown: the graphics or the music.
    enum class Credits
    {
        Graphics,
        Music,
    };

    void LblAboutPix_Click();
    void loadPictures();
    void showCredits(Credits credits);
    void TimerAbout_Timer();
    void closeAboutBox();
    void LabelGetVer_Click();
    void openWebPage(forms::Label& link, std::string_view path);
    void restLink(forms::Label& link);

    ShellState& m_state;
    windows::Form1& m_form1;
    windows::Form2& m_form2;
    windows::frmUpdate& m_updater;
    std::string m_webSiteHost;
    Services m_services;
};

} // namespace corvandel::shell
