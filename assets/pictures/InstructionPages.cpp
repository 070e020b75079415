// SPDX-License-Identifier: GPL-3.0-or-later
// The three instruction pages in English and French. Each is a sheet of paper with a title and
// two columns of rules; around the sheet the page is transparent, so the colour set's background
// shows as a border.

#include "Canvas.h"
#include "InstructionText.h"
#include "Lettering.h"
#include "PictureFamilies.h"
#include "SuitShapes.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

#include <array>
#include <stdexcept>

namespace corvandel::assets {
namespace {

// Paints each instruction page as an image and queues one picture task per page and language. page
// draws the sheet, title, suit ornaments and rule, then places two HTML columns that
// columnDocument has sized to fit. Nothing is painted while addInstructionPages runs: the work,
// and any exception from a column that does not fit, comes when a task is called.
constexpr QSize kPageSize {690, 556};
// The page label sits under the sheet and the close box over its top right corner.
const QRectF kSheet(16, 16, 658, 518);
const QColor kPaper(252, 248, 236);
const QColor kInk(34, 30, 38);
const QColor kHeading(128, 22, 34);

// The two colours in the sheet repeat kInk (#221e26 is 34, 30, 38) and kHeading (#801622 is 128,
// 22, 34), so a change to one belongs in both places. Headings are set 2 pixels larger than the
// text.
QString styleSheet(int pixelSize)
{
    return QStringLiteral(
        "body { color: #221e26; }"
        "h3 { color: #801622; font-size: %1px; margin-top: 6px; margin-bottom: 2px; }"
        "p { margin-top: 0px; margin-bottom: 2px; }"
        "ul { margin-top: 0px; margin-bottom: 0px; -qt-list-indent: 1; }"
        "li { margin-bottom: 2px; }")
        .arg(pixelSize + 2);
}

// A column laid out at the largest text size, down to 10 pixels, that fits its box.
std::unique_ptr<QTextDocument> columnDocument(const char* html, QSizeF box)
{
    for (int pixelSize = 14; pixelSize >= 10; --pixelSize) {
        auto document = std::make_unique<QTextDocument>();
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPixelSize(pixelSize);
        document->setDefaultFont(font);
        // The default style sheet affects only HTML set afterwards, so it has to come before
        // setHtml.
        document->setDefaultStyleSheet(styleSheet(pixelSize));
        document->setDocumentMargin(0);
        document->setIndentWidth(18);
        // The width fixes where lines wrap; without it the height tested below would not be that
        // of the column.
        document->setTextWidth(box.width());
        document->setHtml(QString::fromUtf8(html));
        if (document->size().height() <= box.height()) {
            return document;
        }
    }
    // Text that overflows even at 10 pixels stops the build of the page instead of being cut off.
    throw std::runtime_error("instruction column too long for its page");
}

QImage page(const InstructionPage& content)
{
    // Whatever the sheet does not cover keeps this transparent fill and becomes the border.
    QImage image = filledImage(kPageSize, Qt::transparent);
    QPainter painter(&image);
    prepare(painter);
    painter.setPen(QPen(QColor(110, 96, 70), 2));
    painter.setBrush(kPaper);
    painter.drawRoundedRect(kSheet, 12, 12);

    const QRectF titleBox(kSheet.left() + 40, kSheet.top() + 8, kSheet.width() - 80, 30);
    const QString title = QString::fromUtf8(content.title);
    drawOutlinedText(painter,
        titleBox,
        Qt::AlignCenter,
        title,
        fittedFont(Lettering::Serif, title, 24, titleBox.size()),
        kHeading,
        kHeading,
        0);
    painter.setPen(Qt::NoPen);
    // A positive offset counts from the sheet's left edge and a negative one from its right edge:
    // 12 puts the spade at x = 28, and -48 puts the club at 674 - 48 = 626.
    const std::array<std::pair<Suit, double>, 4> ornaments {
        {{Suit::Spade, 12}, {Suit::Heart, 30}, {Suit::Club, -48}, {Suit::Diamond, -30}}};
    for (const auto& [suit, offset] : ornaments) {
        painter.setBrush(isRedSuit(suit) ? kHeading : kInk);
        const double x = offset > 0 ? kSheet.left() + offset : kSheet.right() + offset;
        painter.drawPath(suitPath(suit, QRectF(x, kSheet.top() + 14, 16, 16)));
    }
    painter.setPen(QPen(kHeading, 1));
    painter.drawLine(QPointF(kSheet.left() + 14, kSheet.top() + 44),
        QPointF(kSheet.right() - 14, kSheet.top() + 44));

    const double columnTop = kSheet.top() + 50;
    // Three gaps of 18 pixels, left, middle and right, leave (658 - 54) / 2 = 302 for each column.
    // The left one starts at x = 34 and the right one at 354, ending 18 pixels before the sheet's
    // edge.
    const double columnWidth = (kSheet.width() - 3 * 18) / 2;
    // The height runs from 66 to 12 pixels above the sheet's bottom at 534, which gives 456.
    const QSizeF columnBox(columnWidth, kSheet.bottom() - 12 - columnTop);
    for (const auto& [html, left] : {std::pair {content.leftColumn, kSheet.left() + 18},
             std::pair {content.rightColumn, kSheet.left() + 36 + columnWidth}}) {
        const auto document = columnDocument(html, columnBox);
        // The layout draws from its own origin, so the painter is moved to the column and restored
        // afterwards; otherwise the second shift would add to the first.
        painter.save();
        painter.translate(left, columnTop);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, kInk);
        document->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    // Ends painting before hardenAlpha works on the same image.
    painter.end();
    hardenAlpha(image);
    return image;
}

} // namespace

void addInstructionPages(TaskList& tasks)
{
    for (const auto& [language, pages] :
        {std::pair {"ENG", &kEnglishInstructions}, std::pair {"FRA", &kFrenchInstructions}}) {
        for (std::size_t i = 0; i < pages->size(); ++i) {
            // The task runs after the loops have ended, so it copies its captures. The pages
            // pointer stays valid because the text arrays live for the whole program. The first
            // English task is "instructions ENG1" and yields the picture INSTRENG1.
            tasks.push_back({std::string("instructions ") + language + std::to_string(i + 1),
                [language, pages, i] {
                    return std::vector<Picture> {
                        {std::string("INSTR") + language + std::to_string(i + 1),
                            PictureKind::Gif,
                            page((*pages)[i])}};
                }});
        }
    }
}

} // namespace corvandel::assets
