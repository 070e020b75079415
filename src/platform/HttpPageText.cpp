// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HttpPageText.h"

#include "platform/Browser.h"
#include "platform/HtmlText.h"
#include "platform/HttpReply.h"
#include "platform/HttpStatus.h"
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

#include <algorithm>
#include <optional>
#include <string_view>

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

// Whatever the server sends, the text keeps no control character but the line breaks and tabs:
// a NUL or an escape sequence could cut the text short or reach a terminal.
std::string withoutControlCharacters(const std::string& text)
{
    const QString decoded = QString::fromStdString(text);
    QString kept;
    kept.reserve(decoded.size());
    for (const QChar c : decoded) {
        const char16_t code = c.unicode();
        const bool control = code < 0x20 || (code >= 0x7F && code <= 0x9F);
        if (!control || c == u'\n' || c == u'\r' || c == u'\t') {
            kept.append(c);
        }
    }
    return kept.toStdString();
}

enum class ReadEnd
{
    Finished,
    TooLarge,
    TimedOut,
};

// One reply's bytes, read under the fetch's limits whichever way they come: the whole read ends
// at the deadline, a wait for the next bytes at the idle time-out, and no more than `cap` bytes
// are kept. The caller ends the wait through `loop()` when its source is done, or through
// `stop()` when the reply's head already tells all there is to know.
class BoundedRead
{
public:
    BoundedRead(QIODevice& source, const PageFetchLimits& limits, std::int64_t cap)
        : m_source(source)
        , m_limits(limits)
        , m_cap(cap)
    {
        for (QTimer* timer : {&m_deadline, &m_idle}) {
            timer->setSingleShot(true);
            timer->setTimerType(Qt::PreciseTimer);
            QObject::connect(timer, &QTimer::timeout, &m_wait, &QEventLoop::quit);
        }
        QObject::connect(&source, &QIODevice::readyRead, &m_wait, [this] { take(); });
    }

    [[nodiscard]] QEventLoop& loop() { return m_wait; }
    [[nodiscard]] const QByteArray& bytes() const { return m_bytes; }

    // The reply announced more than may be kept: there is no use waiting for it.
    void refuse()
    {
        m_tooLarge = true;
        m_wait.quit();
    }

    // Ends the read with what has come.
    void stop()
    {
        m_stopped = true;
        m_wait.quit();
    }

    // Waits until `finished()` holds or a limit is met, and takes what the source still holds.
    template <typename Finished> ReadEnd run(const Finished& finished)
    {
        m_deadline.start(m_limits.timeout);
        m_idle.start(m_limits.idleTimeout);
        if (!finished()) {
            m_wait.exec();
        }
        if (!m_tooLarge && !m_stopped && finished()) {
            take();
        }
        QObject::disconnect(&m_source, nullptr, &m_wait, nullptr);
        if (m_tooLarge) {
            return ReadEnd::TooLarge;
        }
        return m_stopped || finished() ? ReadEnd::Finished : ReadEnd::TimedOut;
    }

private:
    void take()
    {
        m_idle.start(m_limits.idleTimeout);
        // No more than has arrived: Qt sizes its buffer by the request.
        m_bytes.append(
            m_source.read(std::min<qint64>(m_source.bytesAvailable(), m_cap + 1 - m_bytes.size())));
        if (m_bytes.size() > m_cap) {
            refuse();
        }
    }

    QIODevice& m_source;
    PageFetchLimits m_limits;
    std::int64_t m_cap;
    QEventLoop m_wait;
    QTimer m_deadline;
    QTimer m_idle;
    QByteArray m_bytes;
    bool m_tooLarge = false;
    bool m_stopped = false;
};

std::string readFailure(ReadEnd end)
{
    return end == ReadEnd::TooLarge ? "page too large" : "no answer in time";
}

std::string_view viewOf(const QByteArray& bytes)
{
    return {bytes.constData(), std::size_t(bytes.size())};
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
    return fetch(url, m_limits);
}

std::string HttpPageText::fetchPageTextWithin(
    const std::string& url, std::chrono::milliseconds timeout)
{
    PageFetchLimits limits = m_limits;
    limits.timeout = std::min(timeout, m_limits.timeout);
    return fetch(url, limits);
}

std::string HttpPageText::fetch(const std::string& url, const PageFetchLimits& limits)
{
    const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
    if (!isWebAddress(url)) {
        logWarning("no web address: " + loggedAddress(address));
        return "";
    }
    const RawPage page = m_localAddress.empty() ? fetchByNetworkAccess(address, limits)
                                                : fetchFromLocalAddress(address, limits);
    if (!page.failure.empty()) {
        logWarning(page.failure + ": " + loggedAddress(address));
        return "";
    }
    if (page.status < 200 || page.status > 299) {
        logWarning(
            "page not read (HTTP " + std::to_string(page.status) + "): " + loggedAddress(address));
        return "";
    }
    const QString text = decodeBody(page.body, page.contentType);
    if (page.contentType.trimmed().toLower().startsWith("text/plain")) {
        return withoutControlCharacters(text.toStdString());
    }
    return withoutControlCharacters(htmlToPlainText(text.toStdString()));
}

HttpPageText::RawPage HttpPageText::fetchByNetworkAccess(
    const QUrl& address, const PageFetchLimits& limits)
{
    QNetworkRequest request(address);
    const std::unique_ptr<QNetworkReply, DeleteLater> reply(m_network->get(request));
    // Qt's network thread reads no further ahead than this: a fast server waits for us.
    reply->setReadBufferSize(limits.readBufferBytes);
    BoundedRead read(*reply, limits, limits.maxBytes);
    QObject::connect(reply.get(), &QNetworkReply::finished, &read.loop(), &QEventLoop::quit);
    QObject::connect(
        reply.get(), &QNetworkReply::downloadProgress, &read.loop(), [&](qint64, qint64 total) {
            if (total > limits.maxBytes) {
                read.refuse();
            }
        });
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &read.loop(), [&] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (!isSuccessStatus(status) && !isRedirectQtFollows(*reply)) {
            read.stop();
        }
    });
    const ReadEnd end = read.run([&] { return reply->isFinished(); });

    RawPage page;
    if (end == ReadEnd::Finished && !reply->isFinished()) {
        // A refusal, ended at its head: its status says all.
        page.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        reply->abort();
        return page;
    }
    if (end != ReadEnd::Finished) {
        // Closes the connection now: nothing more is read.
        reply->abort();
        page.failure = readFailure(end);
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
    page.body = read.bytes();
    return page;
}

HttpPageText::RawPage HttpPageText::fetchFromLocalAddress(
    const QUrl& address, const PageFetchLimits& limits)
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
    // Qt reads no further ahead than this: a fast server waits for us.
    socket->setReadBufferSize(limits.readBufferBytes);
    // The status line and the headers may add this much to the page itself.
    BoundedRead read(*socket, limits, limits.maxBytes + std::int64_t(kMaxReplyHeadBytes));
    bool headSeen = false;
    QObject::connect(socket.get(), &QTcpSocket::readyRead, &read.loop(), [&] {
        const auto head = headSeen ? std::nullopt : readReplyHead(viewOf(read.bytes()));
        if (!head) {
            return;
        }
        headSeen = true;
        // A head this reader refuses, a refusal or a body it cannot read: no use waiting for more.
        if (!*head || !isSuccessStatus(head->value().status) || head->value().encoded) {
            read.stop();
        } else if (head->value().contentLength > limits.maxBytes) {
            read.refuse();
        }
    });
    QObject::connect(socket.get(), &QTcpSocket::disconnected, &read.loop(), &QEventLoop::quit);
    QObject::connect(socket.get(), &QTcpSocket::errorOccurred, &read.loop(), &QEventLoop::quit);

    const QByteArray target = address.path(QUrl::FullyEncoded).toUtf8()
        + (address.hasQuery() ? "?" + address.query(QUrl::FullyEncoded).toUtf8() : QByteArray());
    const QByteArray request = "GET " + (target.isEmpty() ? QByteArray("/") : target)
        + " HTTP/1.0\r\nHost: " + address.authority(QUrl::FullyEncoded).toUtf8()
        + "\r\nConnection: close\r\n\r\n";
    const auto sendRequest = [&] { socket->write(request); };
    const quint16 port = static_cast<quint16>(address.port(secure ? 443 : 80));
    if (secure) {
        QObject::connect(static_cast<QSslSocket*>(socket.get()),
            &QSslSocket::encrypted,
            &read.loop(),
            sendRequest);
        static_cast<QSslSocket*>(socket.get())->connectToHostEncrypted(address.host(), port);
    } else {
        QObject::connect(socket.get(), &QTcpSocket::connected, &read.loop(), sendRequest);
        socket->connectToHost(address.host(), port);
    }
    const ReadEnd end = read.run([&] {
        return socket->state() == QAbstractSocket::UnconnectedState
            || socket->error() == QAbstractSocket::RemoteHostClosedError;
    });
    // Closes the connection now: nothing more is read.
    socket->abort();
    if (end != ReadEnd::Finished) {
        page.failure = readFailure(end);
        return page;
    }
    const auto reply = readPlainReply(viewOf(read.bytes()), limits.maxBytes);
    if (!reply) {
        page.failure = reply.error();
        return page;
    }
    page.status = reply.value().head.status;
    page.contentType = QByteArray::fromStdString(reply.value().head.contentType);
    page.body = QByteArray::fromStdString(reply.value().body);
    return page;
}

} // namespace corvandel::platform
