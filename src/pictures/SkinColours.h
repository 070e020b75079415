// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `DeriveSkinColours` on the windows: derives the secondary colours from the skin and shows each
// where the game keeps it (the start window's title, the board's labels, the version label, the
// score details' panel and announce line).

#include "pictures/SkinState.h"

namespace corvandel::platform {
class Random;
} // namespace corvandel::platform

namespace corvandel::windows {
class Form1;
class Form2;
} // namespace corvandel::windows

namespace corvandel::pictures {

class SkinServices;
class SkinTexts;

class SkinColours
{
public:
    struct Windows
    {
        windows::Form1& form1;
        windows::Form2& form2;
    };

    SkinColours(SkinState& state,
        Windows windows,
        SkinTexts& texts,
        platform::Random& random,
        SkinServices& services);
    SkinColours(const SkinColours&) = delete;
    SkinColours& operator=(const SkinColours&) = delete;

    // With `NewBoard` (a board change) only the tube-frame and board-label colours are renewed.
    void DeriveSkinColours(bool NewBoard = false);

private:
    SkinState& m_state;
    Windows m_windows;
    SkinTexts& m_texts;
    platform::Random& m_random;
    SkinServices& m_services;
};

} // namespace corvandel::pictures
