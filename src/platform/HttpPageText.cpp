// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HttpPageText.h"

#include "platform/Browser.h"
#include "platform/HtmlText.h"
#include "platform/Log.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>

namespace corvandel::platform {
namespace {

struct DeleteLater
{
    void operator()(QObject* object) const { object->deleteLater(); }
};

// The header's charset first, then a byte order mark or the page's own meta tag, else UTF-8.
QString decodeBody(const QByteArray& body, const QByteArray& contentType)
{
    const qsizetype charsetAt = contentType.toLower().indexOf("charset=");
    if (charsetAt >= 0) {
        QByteArray name = contentType.mid(charsetAt + 8);
        if (const qsizetype end = name.indexOf(';'); end >= 0) {
            name.truncate(end);
        }
        name = name.trimmed().replace("\"", "");
        if (const auto encoding = QStringConverter::encodingForName(name.constData())) {
            QStringDecoder decoder(*encoding);
            return decoder.decode(body);
        }
    }
    QStringDecoder decoder = QStringDecoder::decoderForHtml(body);
    if (!decoder.isValid()) {
        decoder = QStringDecoder(QStringConverter::Utf8);
    }
    return decoder.decode(body);
}

// The address as the log may show it: a query can hold a pass value.
std::string loggedAddress(const QUrl& address)
{
    return address.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment)
        .toStdString();
}

} // namespace

HttpPageText::HttpPageText(PageFetchLimits limits)
    : m_limits(limits)
    , m_network(std::make_unique<QNetworkAccessManager>())
{ }

HttpPageText::~HttpPageText() = default;

std::string HttpPageText::fetchPageText(const std::string& url)
{
    const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
    if (!isWebAddress(url)) {
        logWarning("no web address: " + loggedAddress(address));
        return "";
    }

    QNetworkRequest request(address);
    const std::unique_ptr<QNetworkReply, DeleteLater> reply(m_network->get(request));
    QEventLoop wait;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    bool tooLarge = false;
    QObject::connect(reply.get(), &QNetworkReply::finished, &wait, &QEventLoop::quit);
    QObject::connect(&deadline, &QTimer::timeout, &wait, &QEventLoop::quit);
    QObject::connect(
        reply.get(), &QNetworkReply::downloadProgress, &wait, [&](qint64 received, qint64 total) {
            if (received > m_limits.maxBytes || total > m_limits.maxBytes) {
                tooLarge = true;
                wait.quit();
            }
        });
    deadline.start(m_limits.timeout);
    if (!reply->isFinished()) {
        wait.exec();
    }

    if (!reply->isFinished() || tooLarge) {
        QObject::disconnect(reply.get(), nullptr, &wait, nullptr);
        reply->abort();
        logWarning(
            (tooLarge ? "page too large: " : "no answer in time: ") + loggedAddress(address));
        return "";
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        // Qt's error text repeats the whole address, query and all.
        logWarning("page not read (network error " + std::to_string(reply->error()) + ", HTTP "
            + std::to_string(status) + "): " + loggedAddress(address));
        return "";
    }
    const QByteArray body = reply->readAll();
    if (body.size() > m_limits.maxBytes) {
        logWarning("page too large: " + loggedAddress(address));
        return "";
    }
    const QByteArray contentType = reply->rawHeader("Content-Type");
    const QString text = decodeBody(body, contentType);
    if (contentType.trimmed().toLower().startsWith("text/plain")) {
        return text.toStdString();
    }
    return htmlToPlainText(text.toStdString());
}

} // namespace corvandel::platform
