// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game table asks of the rooms above it: sounds, pictures and skin values, the pulsing
// status message and the screen layout, the options panel, the notices to the player, and the
// settings it reads. The App wires each to its real owner; tests give recording fakes.

#include "common/Card.h"
#include "forms/Colour.h"
#include "forms/Picture.h"

#include <string>
#include <string_view>
#include <system_error>

namespace corvandel::engine {

// The sound request: plays a sound resource without waiting and runs no other event meanwhile.
class TableSound
{
public:
    virtual ~TableSound() = default;
    virtual void SonsHear(std::string_view SoundName) = 0;
};

// Picture requests, the card pack, and the pictures and skin values the table copies or reads.
class TablePictures
{
public:
    virtual ~TablePictures() = default;

    // Loads a resource picture into the slot that the picture-request key names ("CutCards-pic",
    // "XHandPlayer", "PTSComputer", "WinnerPixPYR", ...); returns once it is in place or given up.
    virtual void LoadResourcePicture(
        std::string_view PictureRequestKey, std::string_view resourceName) = 0;
    // Loads the 52 faces of `CardPackName` into the picture bank.
    virtual void LoadCardPack() = 0;
    virtual void PickHighlightShade() = 0;
    virtual forms::Colour HighlightShade() const = 0;
    virtual forms::Colour SkinPanelColour() const = 0;
    virtual std::string CurrentColourSet() const = 0;
    // 1..8 once a skin is applied, 0 before.
    virtual int CardBackIndex() const = 0;
    // The user's own picture serves as card back ("Users-CardBacks").
    virtual bool OwnCardBacksInUse() const = 0;
    virtual std::string CardPackName() const = 0;
    virtual std::string LoadedPackName() const = 0;

    // The face of a card in the picture bank.
    virtual forms::PicturePtr cardFace(common::CardNumber card) const = 0;
    // The card-back choice `imgCardBack(index)`, 0 being the user's own picture.
    virtual forms::PicturePtr cardBack(int index) const = 0;
    // The crib pile of a card back: of the first two throws, or of all four.
    virtual forms::PicturePtr cribPile(int cardBackIndex, bool allFourThrows) const = 0;
    // The peg picture `ImgPegChoix(colour)` and the thermometer pictures of a peg colour 1..8.
    virtual forms::PicturePtr pegPicture(int colour) const = 0;
    virtual forms::PicturePtr thermometerBulb(int colour) const = 0;
    virtual forms::PicturePtr thermometerBar(int colour) const = 0;
    // Copies the ten digits of a set ("NUMBSBLU", ...) into the count display's digit pictures.
    virtual void useCountDigitSet(std::string_view setName) = 0;
    virtual forms::PicturePtr countDigit(int digit) const = 0;
    // Stops a button glow ("CribNow" for BEGIN, "NewGame" for Once More) and puts the button's
    // still picture back, when the glow runs.
    virtual void stopButtonGlow(std::string_view GlowTarget) = 0;
};

// The pulsing status message, the screen layout and the peg colours.
class TableLayout
{
public:
    virtual ~TableLayout() = default;

    // "", "KeepMSG" or "Keep-Sound".
    virtual void setPulseKeep(std::string_view PulseKeep) = 0;
    // Pulses the prompt with the texts already in `LblDiscardNfo` and `Lblinfo2`, with
    // `PulseTarget` "LblDiscardNfo-Lblinfo2".
    virtual void PulseStatusMessage() = 0;
    virtual bool LargeLayout() const = 0;
    virtual int ComputerPegColour() const = 0;
    // The colour of a peg colour number 1..8.
    virtual forms::Colour pegColour(int colour) const = 0;
    // `PegColourStore`: the sides' peg colours the bars are painted with.
    virtual forms::Colour playerPegColourStore() const = 0;
    virtual forms::Colour computerPegColourStore() const = 0;
    virtual void setComputerPegColourStore(forms::Colour colour) = 0;
};

// The options menu and crib-options panel, as a game locks and frees them.
class TableOptions
{
public:
    virtual ~TableOptions() = default;

    // Disables the card-pack, game-length, card-back, skunk and marathon-length choices.
    virtual void lockGameOptions() = 0;
    virtual void hideCribOptions() = 0;
    virtual void setCribOptionsEnabled(bool enabled) = 0;
    // Hides the options menu and unbolds its cancel entry.
    virtual void closeOptionsMenu() = 0;
};

// What the player must be told beyond the table.
class TableNotices
{
public:
    virtual ~TableNotices() = default;

    // The statistics of the game just won could not be written, for the system's reason `error`.
    virtual void statisticsNotSaved(const std::error_code& error) = 0;
    // They were written, but their spare copy in "Stats" was not, for the reason `error`.
    virtual void statisticsCopyNotSaved(const std::error_code& error) = 0;
};

// The settings of the game that other rooms own.
class TableSettings
{
public:
    virtual ~TableSettings() = default;

    virtual bool LanguageIsFrench() const = 0;
    virtual bool SpeedGame() const = 0; // a game of 61
    virtual bool SkunkOn() const = 0;
    virtual bool MarathonOn() const = 0;
    virtual int MarathonLength() const = 0; // 1..10
    virtual int BoardStyle() const = 0; // 1..12
    virtual std::string PlayerName() const = 0; // online
};

} // namespace corvandel::engine
