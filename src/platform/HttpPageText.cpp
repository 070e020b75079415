// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HttpPageText.h"

#include "platform/Browser.h"
#include "platform/HtmlText.h"
#include "platform/Log.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslSocket>
#include <QStringDecoder>
#include <QTcpSocket>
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

HttpPageText::HttpPageText(PageFetchLimits limits, std::string localAddress)
    : m_limits(limits)
    , m_localAddress(std::move(localAddress))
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
    const RawPage page =
        m_localAddress.empty() ? fetchByNetworkAccess(address) : fetchFromLocalAddress(address);
    if (!page.failure.empty()) {
        logWarning(page.failure + ": " + loggedAddress(address));
        return "";
    }
    if (page.status < 200 || page.status > 299) {
        logWarning(
            "page not read (HTTP " + std::to_string(page.status) + "): " + loggedAddress(address));
        return "";
    }
    if (page.body.size() > m_limits.maxBytes) {
        logWarning("page too large: " + loggedAddress(address));
        return "";
    }
    const QString text = decodeBody(page.body, page.contentType);
    if (page.contentType.trimmed().toLower().startsWith("text/plain")) {
        return text.toStdString();
    }
    return htmlToPlainText(text.toStdString());
}

HttpPageText::RawPage HttpPageText::fetchByNetworkAccess(const QUrl& address)
{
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

    RawPage page;
    if (!reply->isFinished() || tooLarge) {
        QObject::disconnect(reply.get(), nullptr, &wait, nullptr);
        reply->abort();
        page.failure = tooLarge ? "page too large" : "no answer in time";
        return page;
    }
    page.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError) {
        // Qt's error text repeats the whole address, query and all.
        page.failure = "page not read (network error " + std::to_string(reply->error()) + ", HTTP "
            + std::to_string(page.status) + ")";
        return page;
    }
    page.contentType = reply->rawHeader("Content-Type");
    page.body = reply->readAll();
    return page;
}

HttpPageText::RawPage HttpPageText::fetchFromLocalAddress(const QUrl& address)
{
    const bool secure = address.scheme() == "https";
    const std::unique_ptr<QTcpSocket> socket = secure
        ? std::unique_ptr<QTcpSocket>(std::make_unique<QSslSocket>())
        : std::make_unique<QTcpSocket>();
    RawPage page;
    if (!socket->bind(QHostAddress(QString::fromStdString(m_localAddress)))) {
        page.failure = "cannot fetch from " + m_localAddress;
        return page;
    }
    QEventLoop wait;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QByteArray received;
    // The status line and the headers may add this much to the page itself.
    const std::int64_t cap = m_limits.maxBytes + 64 * 1024;
    bool tooLarge = false;
    const QByteArray target = address.path(QUrl::FullyEncoded).toUtf8()
        + (address.hasQuery() ? "?" + address.query(QUrl::FullyEncoded).toUtf8() : QByteArray());
    const QByteArray request = "GET " + (target.isEmpty() ? QByteArray("/") : target)
        + " HTTP/1.0\r\nHost: " + address.authority(QUrl::FullyEncoded).toUtf8()
        + "\r\nConnection: close\r\n\r\n";
    QObject::connect(socket.get(), &QTcpSocket::readyRead, &wait, [&] {
        received += socket->readAll();
        if (received.size() > cap) {
            tooLarge = true;
            wait.quit();
        }
    });
    QObject::connect(socket.get(), &QTcpSocket::disconnected, &wait, &QEventLoop::quit);
    QObject::connect(socket.get(), &QTcpSocket::errorOccurred, &wait, &QEventLoop::quit);
    QObject::connect(&deadline, &QTimer::timeout, &wait, &QEventLoop::quit);
    const auto sendRequest = [&] { socket->write(request); };
    const quint16 port = static_cast<quint16>(address.port(secure ? 443 : 80));
    if (secure) {
        QObject::connect(
            static_cast<QSslSocket*>(socket.get()), &QSslSocket::encrypted, &wait, sendRequest);
        static_cast<QSslSocket*>(socket.get())->connectToHostEncrypted(address.host(), port);
    } else {
        QObject::connect(socket.get(), &QTcpSocket::connected, &wait, sendRequest);
        socket->connectToHost(address.host(), port);
    }
    deadline.start(m_limits.timeout);
    wait.exec();
    received += socket->readAll();
    const bool closed = socket->state() == QAbstractSocket::UnconnectedState
        || socket->error() == QAbstractSocket::RemoteHostClosedError;
    QObject::disconnect(socket.get(), nullptr, &wait, nullptr);
    socket->abort();
    if (tooLarge || received.size() > cap) {
        page.failure = "page too large";
        return page;
    }
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (!closed || headEnd < 0) {
        page.failure = deadline.isActive() ? "page not read" : "no answer in time";
        return page;
    }
    const QList<QByteArray> lines = received.left(headEnd).split('\n');
    const QList<QByteArray> statusLine = lines.front().trimmed().split(' ');
    page.status = statusLine.size() >= 2 ? statusLine[1].toInt() : 0;
    qsizetype announced = -1;
    for (const QByteArray& line : lines) {
        const QByteArray lower = line.toLower();
        if (lower.startsWith("content-type:")) {
            page.contentType = line.mid(13).trimmed();
        } else if (lower.startsWith("content-length:")) {
            announced = line.mid(15).trimmed().toLongLong();
        }
    }
    page.body = received.mid(headEnd + 4);
    if (announced >= 0 && page.body.size() < announced) {
        page.failure = "page cut short";
        page.body.clear();
    }
    return page;
}

} // namespace corvandel::platform
