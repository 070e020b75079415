// SPDX-License-Identifier: GPL-3.0-or-later
// The four card packs: faces of Debian's KDE SVG decks, rendered at the table's card size.

#include "PictureFamilies.h"

#include <QPainter>
#include <QSvgRenderer>

#include <array>
#include <stdexcept>
#include <string_view>

namespace corvandel::assets {
namespace {

// Splits each deck into four tasks of 13 cards, 16 tasks in all. A task opens its own renderer on
// the deck's SVG file, turns each card number into an element id and renders that element into a
// 92 x 130 image. An unreadable file or a missing element throws out of the task, so no partial
// list of faces is returned.
constexpr QSize kFaceSize {92, 130};
// Must divide 52: with 10, the last task would start at card 51 and run to 60, past the end of the
// four suits.
constexpr int kCardsPerTask = 13;

struct Deck
{
    std::string_view packName;
    std::string_view svgPath;
    PictureKind kind;
};

constexpr std::array kDecks {
    Deck {"DECKONE", "/usr/share/carddecks/svg-standard/standard.svgz", PictureKind::Gif},
    Deck {"DECKTWO", "/usr/share/carddecks/svg-nicu-white/white.svgz", PictureKind::Bmp},
    Deck {"DECKTHREE", "/usr/share/carddecks/svg-jolly-royal/jolly-royal.svgz", PictureKind::Bmp},
    Deck {"DECKFOUR",
        "/usr/share/carddecks/svg-ancient-egyptians/Ancient_Egyptians.svgz",
        PictureKind::Gif},
};

// Card numbers run Spades, Diamonds, Clubs, Hearts, each from Ace to King.
constexpr std::array<std::string_view, 4> kSuitWords {"spade", "diamond", "club", "heart"};
constexpr std::array<std::string_view, 13> kRankWords {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king"};

// Card numbers start at 1, hence the subtraction: card 24 gives suit 23 / 13 = 1 and rank 23 % 13
// = 10, so the id is "jack_diamond".
QString elementId(int cardNumber)
{
    const int suit = (cardNumber - 1) / 13;
    const int rank = (cardNumber - 1) % 13;
    return QString::fromLatin1(kRankWords[rank].data(), static_cast<int>(kRankWords[rank].size()))
        + QLatin1Char('_')
        + QString::fromLatin1(kSuitWords[suit].data(), static_cast<int>(kSuitWords[suit].size()));
}

// The face keeps its own proportions inside the card slot, centred; the margin left over is
// transparent in the GIF packs and a dark edge in the BMP packs, which cannot be transparent.
QImage renderFace(QSvgRenderer& renderer, const QString& id, PictureKind kind)
{
    // boundsOnElement leaves out the transforms of the element's parents, so they are applied here
    // to get its real proportions.
    const QRectF bounds = renderer.transformForElement(id).mapRect(renderer.boundsOnElement(id));
    // An id the file lacks gives empty bounds; stopping here also keeps the scale below from
    // dividing by zero.
    if (bounds.isEmpty()) {
        throw std::runtime_error("card element missing: " + id.toStdString());
    }
    // The smaller ratio makes the whole face fit. Bounds of 200 x 300 give min(0.46, 0.433), so
    // the face is drawn about 86.7 x 130 with some 2.7 pixels left over on each side.
    const double scale =
        std::min(kFaceSize.width() / bounds.width(), kFaceSize.height() / bounds.height());
    const QSizeF drawn = bounds.size() * scale;
    const QRectF target((kFaceSize.width() - drawn.width()) / 2,
        (kFaceSize.height() - drawn.height()) / 2,
        drawn.width(),
        drawn.height());
    QImage image(kFaceSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(kind == PictureKind::Gif ? Qt::transparent : QColor(48, 48, 48));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, id, target);
    return image;
}

} // namespace

void addCardFaces(TaskList& tasks)
{
    for (const Deck& deck : kDecks) {
        for (int first = 1; first <= 52; first += kCardsPerTask) {
            // The deck and first card are captured by value, so the task does not depend on the
            // loop variables when it runs later.
            tasks.push_back(
                {std::string(deck.packName) + " from " + std::to_string(first), [deck, first] {
                     QSvgRenderer renderer(QString::fromLatin1(
                         deck.svgPath.data(), static_cast<int>(deck.svgPath.size())));
                     if (!renderer.isValid()) {
                         throw std::runtime_error("cannot read " + std::string(deck.svgPath));
                     }
                     std::vector<Picture> faces;
                     for (int n = first; n < first + kCardsPerTask; ++n) {
                         faces.push_back({std::string(deck.packName) + std::to_string(n),
                             deck.kind,
                             renderFace(renderer, elementId(n), deck.kind)});
                     }
                     return faces;
                 }});
        }
    }
}

} // namespace corvandel::assets
