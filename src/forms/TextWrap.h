// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a control breaks its text over its width, as the labels of the window system the game was
// made for do: at every line break, and before a word that does not fit on the line, where the
// blanks between the two words are dropped. A word wider than the whole line is cut where it
// reaches the edge. Blanks that open the text stay on its first line: when they leave no room
// for the first word, that line stays blank.

#include <QFontMetrics>
#include <QString>
#include <QStringList>

namespace corvandel::forms {

[[nodiscard]] QStringList wrapText(const QString& text, const QFontMetrics& metrics, int widthPx);

} // namespace corvandel::forms
