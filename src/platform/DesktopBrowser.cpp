// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesktopBrowser.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace corvandel::platform {

// Checks the address before Qt sees it, since openUrl also hands file and mail addresses to other
// programs. Success means the desktop took the request, not that the page loaded.
common::Status DesktopBrowser::openWebPage(const std::string& url)
{
    if (!isWebAddress(url)) {
        return common::failure("not a web address: " + url);
    }
    if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode))) {
        return common::failure("no browser opened " + url);
    }
    return common::success();
}

} // namespace corvandel::platform
