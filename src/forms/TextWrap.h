// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a control breaks its text over its width, as the labels of the window system the game was
// made for do: at every line break, and before a word that does not fit on the line, where the
// blanks between the two words are dropped. A word wider than the whole line is cut where it
// reaches the edge: it starts a line of its own, or, for text that must fit a tight place, fills
// the rest of the line it follows. Blanks that open the text stay on its first line: when they
// leave no room for the first word, that line stays blank.

#include <QFont>
#include <QFontMetrics>
#include <QStaticText>
#include <QString>
#include <QStringList>

#include <span>
#include <string>
#include <vector>

namespace corvandel::forms {

// Where a word wider than the whole line starts.
enum class LongWords
{
    OnALineOfTheirOwn,
    FillingTheLine,
};

[[nodiscard]] QStringList wrapText(const QString& text,
    const QFontMetrics& metrics,
    int widthPx,
    LongWords longWords = LongWords::OnALineOfTheirOwn);

// A text broken into lines and laid out, kept for its font and width: a label painted again and
// again, as a pulsing prompt is many times a second, measures and shapes its words only when one
// of them changes.
class WrappedLines
{
public:
    std::span<const QStaticText> lines(
        const std::string& text, const QFont& font, const QFontMetrics& metrics, int widthPx);
    void setLongWords(LongWords longWords);

private:
    std::string m_text;
    QFont m_font;
    int m_widthPx = -1;
    LongWords m_longWords = LongWords::OnALineOfTheirOwn;
    std::vector<QStaticText> m_lines;
};

} // namespace corvandel::forms
