// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/BoundPageText.h"

#include "platform/HtmlText.h"
#include "support/BoundHttpClient.h"

#include <QUrl>

namespace corvandel::testing {

// Fetches a page over plain HTTP from a fixed local address and returns it as plain text. Each
// call makes its own client and waits for the answer, so no connection is kept between calls.
// Another scheme, a missing host or a status outside 200..299 gives "".
BoundPageText::BoundPageText(std::string localAddress)
    : m_localAddress(std::move(localAddress))
{ }

std::string BoundPageText::fetchPageText(const std::string& url)
{
    const QUrl address(QString::fromStdString(url));
    if (address.scheme() != "http" || address.host().isEmpty()) {
        return "";
    }
    BoundHttpClient client(
        m_localAddress, address.host().toStdString(), static_cast<std::uint16_t>(address.port(80)));
    // QUrl returns the query without its question mark, so it is put back.
    const QString target = address.path(QUrl::FullyEncoded)
        + (address.hasQuery() ? "?" + address.query(QUrl::FullyEncoded) : QString());
    const BoundHttpAnswer answer = getAndWait(client, target.toStdString());
    if (answer.status < 200 || answer.status > 299) {
        return "";
    }
    return platform::htmlToPlainText(answer.body);
}

} // namespace corvandel::testing
