// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Browser.h"

#include <QString>
#include <QUrl>

namespace corvandel::platform {

bool isWebAddress(std::string_view url)
{
    const QUrl address(QString::fromUtf8(url.data(), qsizetype(url.size())), QUrl::StrictMode);
    return address.isValid() && (address.scheme() == "http" || address.scheme() == "https")
        && !address.host().isEmpty();
}

} // namespace corvandel::platform
