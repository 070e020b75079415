// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Large pictures that a shown window showed and that none shows now give back their pixels: a
// background behind a panel that gave way, the start window's once the game window shows.
// Whatever shows one again makes the same pixels then. Pictures never shown keep theirs: they
// were made to be read, for the colour of the texts over them, and are read again at every skin
// change. Small pictures (cards, buttons, the frames of a glow) keep theirs too: they come and go
// many times a second and cost little.

#include <span>

namespace corvandel::forms {

class Window;

// Notes the pictures shown now, and releases the pixels of every large picture of the windows'
// controls and of the windows themselves that was shown and shows nowhere now: on no shown
// control of a shown window, nor as a shown window's own picture.
void releaseUnshownPictures(std::span<Window* const> windows);

} // namespace corvandel::forms
