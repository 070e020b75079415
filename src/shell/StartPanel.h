// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start window's choices: agreeing to the terms of use (refused on a screen under 600
// pixels high) shows the PLAY button; disagreeing or the close box quits at once; the language
// link switches every text; the terms options and the close box answer the pointer (the hover
// feedback of the controls around them puts them back to rest).

namespace corvandel::platform {
class Machine;
} // namespace corvandel::platform

namespace corvandel::windows {
class Form1;
} // namespace corvandel::windows

namespace corvandel::shell {

class LanguageCaptions;
class Shutdown;
class StartupLayout;
struct ShellState;

class StartPanel
{
public:
    StartPanel(ShellState& state,
        windows::Form1& form1,
        const platform::Machine& machine,
        StartupLayout& layout,
        LanguageCaptions& captions,
        Shutdown& shutdown);
    StartPanel(const StartPanel&) = delete;
    StartPanel& operator=(const StartPanel&) = delete;
    ~StartPanel();

private:
    void agree();
    void switchLanguage();
    void hoverAgree();
    void hoverDisagree();
    void hoverLanguageLink();
    void hoverPanelBackground();
    void hoverCloseBox();

    ShellState& m_state;
    windows::Form1& m_form1;
    const platform::Machine& m_machine;
    StartupLayout& m_layout;
    LanguageCaptions& m_captions;
    Shutdown& m_shutdown;
};

} // namespace corvandel::shell
