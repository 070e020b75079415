// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HtmlText.h"

#include <QString>
#include <QTextDocumentFragment>

namespace corvandel::platform {

std::string htmlToPlainText(std::string_view html)
{
    // The length is passed along because a string_view need not end in a null; malformed UTF-8
    // becomes replacement characters, not an error.
    const QString source = QString::fromUtf8(html.data(), qsizetype(html.size()));
    return QTextDocumentFragment::fromHtml(source).toPlainText().toStdString();
}

} // namespace corvandel::platform
