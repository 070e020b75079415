// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Large pictures that no shown window shows give back their pixels: a background behind a panel
// that gave way, a picture read only for the colour of a text over it. Whatever shows one again
// makes the same pixels then. Small pictures (cards, buttons, the frames of a glow) keep theirs:
// they come and go many times a second and cost little.

#include <span>

namespace corvandel::forms {

class Window;

// Releases the pixels of every large picture of the windows' controls and of the windows
// themselves that shows nowhere now: on no shown control of a shown window, nor as a shown
// window's own picture.
void releaseUnshownPictures(std::span<Window* const> windows);

} // namespace corvandel::forms
