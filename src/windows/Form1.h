// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main game window. Its controls come from several areas of the game, each kept in a
// part-struct of its own header, declared as a member below.

#include "forms/Window.h"
#include "windows/Form1Layout.h"
#include "windows/Form1Online.h"
#include "windows/Form1Options.h"
#include "windows/Form1Start.h"
#include "windows/Form1Table.h"

namespace corvandel::windows {

class Form1 : public forms::Window
{
public:
    explicit Form1(forms::Desktop& desktop);

    // Each area adds one member line here, and constructs it with the window in Form1.cpp:
    //     Form1Table table;   // Form1Table.h; in Form1.cpp: , table(*this)
    // Members are built in the order declared, so an area may take another's frame as its
    // controls' container only when that area is declared first.
    Form1Table table;
    Form1Layout layout;
    Form1Options options;
    Form1Start start;
    Form1Online online;
};

} // namespace corvandel::windows
