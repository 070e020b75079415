// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HttpStatus.h"

#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>
#include <array>

namespace corvandel::platform {

bool isRedirectQtFollows(const QNetworkReply& reply)
{
    // The statuses Qt redirects on, when the head names where to.
    constexpr std::array kRedirects {301, 302, 303, 305, 307, 308};
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return std::ranges::find(kRedirects, status) != kRedirects.end()
        && reply.hasRawHeader("Location");
}

} // namespace corvandel::platform
