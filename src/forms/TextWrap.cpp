// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/TextWrap.h"

#include <QRegularExpression>

namespace corvandel::forms {

namespace {

// Ends a word or a run of blanks.
qsizetype runEnd(const QString& text, qsizetype from)
{
    const bool blank = text.at(from) == u' ';
    qsizetype end = from;
    while (end < text.size() && (text.at(end) == u' ') == blank) {
        ++end;
    }
    return end;
}

// Cuts a word wider than the line into pieces that fit, each of at least one character.
QStringList cutWord(const QString& word, const QFontMetrics& metrics, int widthPx)
{
    QStringList pieces;
    QString piece;
    for (const QChar c : word) {
        if (!piece.isEmpty() && metrics.horizontalAdvance(piece + c) > widthPx) {
            pieces.append(piece);
            piece.clear();
        }
        piece += c;
    }
    pieces.append(piece);
    return pieces;
}

// How much of `word` fits after `line` on a line `widthPx` wide: none, or a first piece.
qsizetype fittingPart(
    const QString& line, const QString& word, const QFontMetrics& metrics, int widthPx)
{
    qsizetype count = 0;
    while (
        count < word.size() && metrics.horizontalAdvance(line + word.left(count + 1)) <= widthPx) {
        ++count;
    }
    return count;
}

void wrapParagraph(const QString& paragraph,
    const QFontMetrics& metrics,
    int widthPx,
    LongWords longWords,
    QStringList& lines)
{
    QString line;
    bool lineHasWord = false;
    QString blanks;
    for (qsizetype at = 0; at < paragraph.size();) {
        const qsizetype end = runEnd(paragraph, at);
        const QString run = paragraph.mid(at, end - at);
        at = end;
        if (run.front() == u' ') {
            blanks = run;
            continue;
        }
        const QString candidate = line + blanks + run;
        if (metrics.horizontalAdvance(candidate) <= widthPx) {
            line = candidate;
            lineHasWord = true;
            blanks.clear();
            continue;
        }
        QString rest = run;
        const bool longWord = metrics.horizontalAdvance(run) > widthPx;
        if (longWord && longWords == LongWords::FillingTheLine && lineHasWord) {
            // The word's first piece fills this line.
            const qsizetype fits = fittingPart(line + blanks, run, metrics, widthPx);
            if (fits > 0) {
                line += blanks + run.left(fits);
                rest = run.mid(fits);
            }
        }
        if (lineHasWord || !line.isEmpty() || !blanks.isEmpty()) {
            // The word goes to the next line; opening blanks leave this one blank.
            lines.append(lineHasWord ? line : QString());
        }
        blanks.clear();
        if (metrics.horizontalAdvance(rest) <= widthPx) {
            line = rest;
        } else {
            QStringList pieces = cutWord(rest, metrics, widthPx);
            line = pieces.takeLast();
            lines.append(pieces);
        }
        lineHasWord = true;
    }
    lines.append(lineHasWord ? line : QString());
}

} // namespace

QStringList wrapText(
    const QString& text, const QFontMetrics& metrics, int widthPx, LongWords longWords)
{
    QStringList lines;
    static const QRegularExpression kLineBreak(QStringLiteral("\r\n|\n|\r"));
    for (const QString& paragraph : text.split(kLineBreak)) {
        wrapParagraph(paragraph, metrics, widthPx, longWords, lines);
    }
    return lines;
}

std::span<const QStaticText> WrappedLines::lines(
    const std::string& text, const QFont& font, const QFontMetrics& metrics, int widthPx)
{
    if (widthPx != m_widthPx || text != m_text || font != m_font) {
        m_lines.clear();
        for (const QString& line :
            wrapText(QString::fromStdString(text), metrics, widthPx, m_longWords)) {
            QStaticText& laidOut = m_lines.emplace_back(line);
            laidOut.setTextFormat(Qt::PlainText);
            laidOut.prepare(QTransform(), font);
        }
        m_text = text;
        m_font = font;
        m_widthPx = widthPx;
    }
    return m_lines;
}

void WrappedLines::setLongWords(LongWords longWords)
{
    if (longWords != m_longWords) {
        m_longWords = longWords;
        // Wrapped again at the next paint.
        m_widthPx = -1;
    }
}

} // namespace corvandel::forms
