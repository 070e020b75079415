// SPDX-License-Identifier: GPL-3.0-or-later
// The winner's banners: four widths (the winner label over 1, 2, 3 or 4 played cards), each with
// its own set of messages in English and French. The words are ours; the engine draws one at
// random.

#include "Canvas.h"
#include "Lettering.h"
#include "PictureFamilies.h"

#include <array>
#include <span>

namespace corvandel::assets {
namespace {

// All four widths share this height. After the insets in banner(), 16 pixels remain for the font
// to fit.
constexpr int kWinnerBandHeight = 22;

using Messages = std::span<const char* const>;

// A message's place decides both its picture number and its look, so the first one here becomes
// WIN1MSGENG1. Adding at the end is harmless to the others, while inserting renumbers and restyles
// those that follow.
constexpr std::array kShortEnglish {"Winner!",
    "Victory!",
    "Champion!",
    "Game Won!",
    "Bravo!",
    "Well Done!",
    "Top Peg!",
    "Hurrah!",
    "Triumph!",
    "First Home",
    "The Winner",
    "Game!",
    "Superb!",
    "Pegged Out"};
// The accented letters are later decoded with QString::fromUtf8, so these literals must stay
// UTF-8. The drawing loop takes each list's own length, and a French entry need not translate the
// English one in the same place.
constexpr std::array kShortFrench {"Gagnant!",
    "Victoire!",
    "Champion!",
    "Gagné!",
    "Bravo!",
    "Bien Joué!",
    "En Tête!",
    "Hourra!",
    "Triomphe!",
    "Premier!",
    "Le Gagnant",
    "Partie!",
    "Superbe!",
    "Au But!"};

// A message here has 140 pixels to fit in: the banner's 148 less 4 for the box and 4 for the
// outline. A longer text needs smaller lettering.
constexpr std::array kMediumEnglish {"Game Winner!",
    "A Fine Victory",
    "The Champion!",
    "Winning Hand!",
    "Pegged Out First",
    "Game Well Played",
    "Victory is Sweet",
    "Bravo, Winner!",
    "Top of the Board",
    "First to the End",
    "A Grand Win!",
    "Crib Champion",
    "Winner Takes All",
    "Out in Front!"};
constexpr std::array kMediumFrench {"Partie Gagnée!",
    "Belle Victoire",
    "Le Champion!",
    "Main Gagnante!",
    "Premier au But",
    "Partie Bien Jouée",
    "Douce Victoire",
    "Bravo, Gagnant!",
    "En Tête du Jeu",
    "Premier Arrivé",
    "Grande Victoire!",
    "Champion du Crib",
    "Le Gagnant Rafle",
    "Loin Devant!"};

// With 18 messages the six looks are each used three times. The lists of 14 use the first two
// looks three times and the other four twice.
constexpr std::array kLongEnglish {"Winner of this Game!",
    "A Well Earned Victory",
    "Champion of the Board",
    "The Pegs Have Spoken",
    "Victory - Well Played!",
    "First Peg Home Wins!",
    "Game, Crib and Victory",
    "A Masterful Victory",
    "Winner - Champion!",
    "Fifteen-Two to Victory",
    "Last Peg Crosses Home",
    "Cribbage Champion!",
    "Victory by a Peg!",
    "Hats Off to the Winner",
    "The Board is Conquered",
    "A Royal Win!",
    "Glorious Victory!",
    "The Game is Won!"};
constexpr std::array kLongFrench {"Gagnant de la Partie!",
    "Victoire Bien Méritée",
    "Champion du Tableau",
    "Les Fiches ont Parlé",
    "Victoire - Bien Joué!",
    "Première Fiche au But!",
    "Jeu, Crib et Victoire",
    "Victoire Magistrale",
    "Gagnant - Champion!",
    "Quinze-Deux, Victoire",
    "Dernière Fiche au But",
    "Champion de Cribbage!",
    "Victoire d'une Fiche!",
    "Chapeau au Gagnant",
    "Le Tableau est Conquis",
    "Une Victoire Royale!",
    "Victoire Glorieuse!",
    "La Partie est Gagnée!"};

// The widest banners leave 252 pixels for the text, in the same 16 pixels of height as the short
// ones, so these can be whole sentences.
constexpr std::array kWideEnglish {"Congratulations to the Winner!",
    "Victory! The Game is Over",
    "Champion - First to the Finish",
    "A Splendid Game, a Worthy Winner",
    "The Last Hole is Reached - Victory",
    "Winner, Champion and Victor!",
    "Pegged Out - The Game is Won",
    "Well Played - A Fine Victory!",
    "The Crib Board Bows to the Winner",
    "Victory - Every Peg Home",
    "Champion of the Crib Board!",
    "A Winning Game from Start to End",
    "Hurrah for the Winner!",
    "Game Over - A Champion Wins",
    "The Winner Crosses the Finish",
    "Bravo - A Champion's Game",
    "Triumph on the Crib Board",
    "The Pegs Reach Home - Victory!"};
constexpr std::array kWideFrench {"Félicitations au Gagnant!",
    "Victoire! La Partie est Finie",
    "Champion - Premier à l'Arrivée",
    "Belle Partie, Digne Gagnant",
    "Dernier Trou Atteint - Victoire",
    "Gagnant, Champion et Vainqueur!",
    "Fiches au But - Partie Gagnée",
    "Bien Joué - Belle Victoire!",
    "Le Tableau Salue le Gagnant",
    "Victoire - Toutes les Fiches au But",
    "Champion du Tableau de Crib!",
    "Partie Gagnante du Début à la Fin",
    "Hourra pour le Gagnant!",
    "Fin du Jeu - Un Champion Gagne",
    "Le Gagnant Franchit l'Arrivée",
    "Bravo - Un Jeu de Champion",
    "Triomphe sur le Tableau de Crib",
    "Les Fiches sont au But - Victoire!"};

struct Banner
{
    // The full picture width in pixels, margins included.
    int width;
    // A span points at the list and doesn't own it. That works because the lists are constants
    // that last as long as the program, and it lets lists of 14 and 18 share one type.
    Messages english;
    Messages french;
};

// The order is the family number: entry k - 1 serves WINk. Each width is 56 pixels more than the
// one before.
const std::array<Banner, 4> kBanners {{
    {92, kShortEnglish, kShortFrench},
    {148, kMediumEnglish, kMediumFrench},
    {204, kLongEnglish, kLongFrench},
    {260, kWideEnglish, kWideFrench},
}};

// Every look pairs a light fill with a dark outline, so the letters keep an edge on light and dark
// grounds alike.
struct BannerLook
{
    Lettering lettering;
    QColor fill;
    QColor outline;
};

// The j-th banner of a family takes the j-th look, round the list.
const std::array<BannerLook, 6> kLooks {{
    {Lettering::Sans, QColor(255, 255, 255), QColor(16, 20, 60)},
    {Lettering::SerifItalic, QColor(255, 226, 96), QColor(70, 30, 0)},
    {Lettering::SansCondensed, QColor(210, 248, 255), QColor(0, 30, 60)},
    {Lettering::Serif, QColor(255, 255, 255), QColor(90, 0, 30)},
    {Lettering::Sans, QColor(255, 240, 180), QColor(40, 20, 0)},
    {Lettering::SerifItalic, QColor(230, 255, 220), QColor(0, 50, 10)},
}};

QImage banner(int width, const QString& text, const BannerLook& look)
{
    QImage image = filledImage({width, kWinnerBandHeight}, Qt::transparent);
    QPainter painter(&image);
    prepare(painter);
    // The box keeps 2 pixels clear at the left and right and 1 at the top and bottom, so a banner
    // 92 wide has a box of 88 x 20.
    const QRectF box(2, 1, width - 4, kWinnerBandHeight - 2);
    // The text gets 4 pixels less than the box each way, here 84 x 16. That leaves 2 pixels on
    // every side for the outline of 1.5, which would otherwise run past the box.
    const QFont font = fittedFont(look.lettering, text, 17, box.size() - QSizeF(4, 4));
    drawOutlinedText(painter, box, Qt::AlignCenter, text, font, look.fill, look.outline, 1.5);
    // The painter must let go of the image before its pixels are changed directly.
    painter.end();
    // A GIF pixel is either clear or opaque, with nothing in between, so the alpha is settled
    // last, once all drawing is done.
    hardenAlpha(image);
    return image;
}

} // namespace

void addWinnerPictures(TaskList& tasks)
{
    for (int k = 1; k <= 4; ++k) {
        // k is captured by value because the task can run after this loop has ended, when a
        // reference to it would dangle.
        tasks.push_back(
            {"winner banners " + std::to_string(k), [k] {
                 const Banner& family = kBanners[k - 1];
                 std::vector<Picture> pictures;
                 // Both pairs deduce to the same type, a C string and a Messages, which a loop
                 // over a braced list requires. The English pictures come first in the result.
                 for (const auto& [language, messages] :
                     {std::pair {"ENG", family.english}, std::pair {"FRA", family.french}}) {
                     for (std::size_t j = 0; j < messages.size(); ++j) {
                         // Names count from 1 but the lists from 0. For k = 2, French and j = 7
                         // this makes WIN2MSGFRA8 from "Bravo, Gagnant!", in look 7 % 6 = 1, the
                         // pale gold italic.
                         pictures.push_back(
                             {"WIN" + std::to_string(k) + "MSG" + language + std::to_string(j + 1),
                                 PictureKind::Gif,
                                 banner(family.width,
                                     QString::fromUtf8(messages[j]),
                                     kLooks[j % kLooks.size()])});
                     }
                 }
                 return pictures;
             }});
    }
}

} // namespace corvandel::assets
