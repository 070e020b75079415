// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed captions and tooltips of the windows in both languages, one row a text: the window,
// the control by name (array elements as "Name(index)", "" for the window itself), the property
// and the English and French texts. Each area of the game adds the rows of its own controls.

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace corvandel::shell {

enum class CaptionProperty
{
    Caption, // of a label, option button, frame, check box or button; of the window when the
             // control is ""
    ToolTipText,
};

enum class CaptionWindow
{
    Form1,
    Form2,
};

struct CaptionRow
{
    CaptionWindow window;
    std::string_view control;
    CaptionProperty property;
    std::string_view English;
    std::string_view French;
};

// Every row, in no particular order.
[[nodiscard]] std::span<const CaptionRow> LanguageCaptionTable();

// The texts that the captions code places itself, beside the table.
namespace captions {
inline constexpr std::string_view kAgreeEnglish =
    "I agree with the terms of use that come with this game";
inline constexpr std::string_view kAgreeFrench =
    "J'accepte les conditions d'utilisation livrées avec ce jeu";
inline constexpr std::string_view kDisagreeEnglish =
    "I do not agree with these terms and leave the game now";
inline constexpr std::string_view kDisagreeFrench =
    "Je refuse ces conditions et quitte le jeu maintenant";
inline constexpr std::string_view kTitleEnglish = "Play Corvandel Cribbage";
inline constexpr std::string_view kTitleFrench = "Jouer au Rideror de Corvandel";
inline constexpr std::string_view kSmallScreenTitleEnglish =
    "Screen size must be at least 800 x 600";
inline constexpr std::string_view kSmallScreenTitleFrench = "Écran doit être au moins à 800 x 600";
inline constexpr std::string_view kLinkToFrench = "Francais";
inline constexpr std::string_view kLinkToEnglish = "English";
inline constexpr std::string_view kVersionPrefix = "Version  ";
// The about box's two credits, each a heading per language and one line for both.
inline constexpr std::string_view kGraphicsCreditsEnglish = "Acknowledgements - Graphics :";
inline constexpr std::string_view kGraphicsCreditsFrench = "Reconnaissances - Graphiques :";
inline constexpr std::string_view kGraphicsCreditsList =
    "kde.org - debian.org - qt.io - freedesktop.org";
inline constexpr std::string_view kMusicCreditsEnglish = "Acknowledgements - Music :";
inline constexpr std::string_view kMusicCreditsFrench = "Reconnaissances - Musique :";
inline constexpr std::string_view kMusicCreditsList =
    "TimGM6mb soundfont - fluidsynth.org - libsdl.org";
// The names on the music credits line; the Music entry's tooltip credits each set of tunes to one
// of them.
inline constexpr std::array<std::string_view, 3> kMusicCreditNames {
    "TimGM6mb soundfont", "fluidsynth.org", "libsdl.org"};
// The status line when no browser opened a page of the about box.
inline constexpr std::string_view kNoBrowserEnglish = "No web browser could open the page ";
inline constexpr std::string_view kNoBrowserFrench = "Aucun navigateur n'a pu ouvrir la page ";

// The game-length label of the main window: "Game 121 Points" or "Match 121 Points", or of 61.
[[nodiscard]] std::string gameLength(bool french, bool speedGame);
} // namespace captions

} // namespace corvandel::shell
