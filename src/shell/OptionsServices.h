// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the options menu and the crib-options panel ask of the rooms around the shell: whether a
// game runs, the marathon's restart and markers (the engine), the layout, the refusal pulse and
// the peg colours (the table layout), and the pictures: requests, the loaded pack, the card back
// with its skin values, the thermometer pictures and the board's derived colours.

#include "forms/Colour.h"
#include "forms/Picture.h"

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
    // Puts the marathon markers on the board shown now.
    virtual void PlaceMarathonMarkers() = 0;
    [[nodiscard]] virtual bool LargeLayout() const = 0;
    // Shows a refusal on the status line, pulsing red unless a pulse runs already.
    virtual void startRefusalPulse(std::string text) = 0;
    // The sides' peg colours 1..8: `PlayerPegColour`, `ComputerPegColour` and the colour values
    // of `PegColourStore` follow them.
    virtual void setPegColours(int PlayerPegColour, int ComputerPegColour) = 0;

    // A picture request: the resource lands in the slot that the key names.
    virtual void LoadResourcePicture(
        std::string_view PictureRequestKey, std::string_view resourceName) = 0;
    // The pack whose faces are in the picture bank, "" before the first is loaded.
    [[nodiscard]] virtual std::string LoadedPackName() const = 0;
    // `CurrentColourSet` and `CardBackIndex` of the skin, which board pictures are named by.
    [[nodiscard]] virtual std::string CurrentColourSet() const = 0;
    [[nodiscard]] virtual int CardBackIndex() const = 0;
    virtual void setCardBackIndex(int CardBackIndex) = 0;
    // Whether the player's own picture is the card back (`OwnCardBacksInUse`), and its end.
    [[nodiscard]] virtual bool OwnCardBacksInUse() const = 0;
    virtual void clearOwnCardBacks() = 0;
    [[nodiscard]] virtual forms::Colour SkinPanelColour() const = 0;
    // The thermometer bulb and column pictures of a peg colour 1..8.
    [[nodiscard]] virtual forms::PicturePtr thermometerBulb(int pegColour) const = 0;
    [[nodiscard]] virtual forms::PicturePtr thermometerBar(int pegColour) const = 0;
    // `DeriveSkinColours` for a new board: only the board's colours (the winner label's, copied
    // to the on-board labels, and the backdrop's tube frame colour) are derived again.
    virtual void deriveBoardColours() = 0;
};

} // namespace corvandel::shell
