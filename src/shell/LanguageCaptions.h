// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sets every fixed caption and tooltip of the windows in the language chosen, with the start
// window's title, the per-language places of the terms-of-use options, the game-length label,
// the version line and the language link that names the other language.

namespace corvandel::windows {
class Form1;
class Form2;
} // namespace corvandel::windows

namespace corvandel::shell {

struct ShellState;

class LanguageCaptions
{
public:
    LanguageCaptions(const ShellState& state, windows::Form1& form1, windows::Form2& form2);
    LanguageCaptions(const LanguageCaptions&) = delete;
    LanguageCaptions& operator=(const LanguageCaptions&) = delete;

    // Reads LanguageIsFrench, StartHeightPx, SpeedGame, ProgramVersion and the link's own
    // caption.
    void ApplyLanguageCaptions();

private:
    void applyTable(bool french);
    void placeTermsOptions(bool french);
    void nameTheOtherLanguage(bool french);

    const ShellState& m_state;
    windows::Form1& m_form1;
    windows::Form2& m_form2;
};

} // namespace corvandel::shell
