// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the own-picture chooser asks of the rooms around it: the language, whether a game runs,
// the colour set that names its backdrop, the user's home folder, the backgrounds choice that
// draws random built-in backgrounds, the background tiler, and the skin's colours for its texts.

#include "forms/Picture.h"
#include "forms/Units.h"

#include <filesystem>
#include <string>

namespace corvandel::pictures {

class ChooserServices
{
public:
    virtual ~ChooserServices() = default;

    [[nodiscard]] virtual bool LanguageIsFrench() const = 0;
    [[nodiscard]] virtual bool NoGameRunning() const = 0;
    [[nodiscard]] virtual std::string CurrentColourSet() const = 0;
    // Where the folder list opens first.
    [[nodiscard]] virtual std::filesystem::path homeFolder() const = 0;
    // The backgrounds entry's procedure; with `AutomaticBackgroundRequest` set it draws random
    // built-in backgrounds for the table and the card areas, then hands the panel back.
    virtual void LblBoardColor_Click() = 0;
    // A surface of `target`'s size with the tile repeated over it from the top-left corner, at
    // its natural size, as a new picture.
    [[nodiscard]] virtual forms::PicturePtr TilePicture(
        const forms::Picture& tile, forms::Size target) = 0;
    // The chooser's texts in the skin's colours, each reading on the backdrop just shown.
    virtual void colourChooserTexts() = 0;
};

} // namespace corvandel::pictures
