// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the decoration cycle reads of the rooms around it: whether a game runs (the pause after a
// cycle is longer during a game) and the colour set, which picks the decorations' colours.

#include <string>

namespace corvandel::layout {

class DecorationServices
{
public:
    virtual ~DecorationServices() = default;

    // `NoGameRunning`: before the first game, after a won game and after a cancel.
    [[nodiscard]] virtual bool NoGameRunning() const = 0;
    // `CurrentColourSet`: "Blue", "Gold", "Green", "Orange", "Pink", "Purple", "White", or ""
    // while no skin is applied.
    [[nodiscard]] virtual std::string CurrentColourSet() const = 0;
};

} // namespace corvandel::layout
