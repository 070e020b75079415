// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the options menu and the crib-options panel ask of the rooms around the shell: whether a
// game runs and the marathon's restart (the engine), the layout and the refusal pulse (the table
// layout), and the board picture with the skin values it is named by (the pictures).

#include <string>
#include <string_view>

namespace corvandel::shell {

class OptionsServices
{
public:
    virtual ~OptionsServices() = default;

    // `NoGameRunning`: before the first game, after a won game and after a cancel.
    [[nodiscard]] virtual bool NoGameRunning() const = 0;
    // A new marathon length: both sides' marathon wins go back to 0.
    virtual void restartMarathon() = 0;
    [[nodiscard]] virtual bool LargeLayout() const = 0;
    // Shows a refusal on the status line, pulsing red unless a pulse runs already.
    virtual void startRefusalPulse(std::string text) = 0;
    // A picture request: the resource lands in the slot that the key names.
    virtual void LoadResourcePicture(
        std::string_view PictureRequestKey, std::string_view resourceName) = 0;
    // `CurrentColourSet` and `CardBackIndex` of the skin, which board pictures are named by.
    [[nodiscard]] virtual std::string CurrentColourSet() const = 0;
    [[nodiscard]] virtual int CardBackIndex() const = 0;
};

} // namespace corvandel::shell
