// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HttpPageText.h"

#include "platform/Browser.h"
#include "platform/HtmlText.h"
#include "platform/HttpGet.h"
#include "platform/HttpStatus.h"
#include "platform/Log.h"

#include <QByteArray>
#include <QEventLoop>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <optional>

namespace corvandel::platform {
namespace {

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

// What came back, before it is decoded; `failure` says why nothing did.
struct RawPage
{
    std::string failure;
    int status = 0;
    QByteArray contentType;
    QByteArray body;
};

// One page's reply, read under the fetch's limits: the whole read ends at the deadline, a wait
// for the next bytes at the idle time-out, and no more than the cap is kept. A refusal ends at
// its head, whose status says all. Whatever ends the read closes the connection.
class PageRead
{
public:
    PageRead(const PageFetchLimits& limits, const std::string& localAddress)
        : m_limits(limits)
        , m_get(handlers(), localAddress, limits.readBufferBytes)
    {
        for (QTimer* timer : {&m_deadline, &m_idle}) {
            timer->setSingleShot(true);
            timer->setTimerType(Qt::PreciseTimer);
            QObject::connect(timer, &QTimer::timeout, &m_wait, &QEventLoop::quit);
        }
    }

    [[nodiscard]] RawPage run(const QUrl& address)
    {
        m_deadline.start(m_limits.timeout);
        m_idle.start(m_limits.idleTimeout);
        m_get.start(address);
        m_wait.exec();
        m_get.abort();
        if (!m_ended) {
            m_page.failure = "no answer in time";
        }
        return m_page;
    }

private:
    HttpGet::Handlers handlers()
    {
        HttpGet::Handlers handlers;
        handlers.onBytes = [this] { m_idle.start(m_limits.idleTimeout); };
        handlers.onHead = [this](const ReplyHead& head) { headArrived(head); };
        handlers.onBody = [this](std::string_view piece) {
            if (m_page.body.size() + qsizetype(piece.size()) > m_limits.maxBytes) {
                end("page too large");
                return;
            }
            m_page.body.append(piece.data(), qsizetype(piece.size()));
        };
        handlers.onComplete = [this] { end({}); };
        handlers.onCutShort = [this] { end("page cut short"); };
        handlers.onFailure = [this](const TransferFailure& failure) {
            // The log also keeps a detail that the player's text leaves out.
            const std::string text = transferFailureText(failure, false);
            const bool told = text.find(failure.detail) != std::string::npos;
            end("page not read (" + text + (told ? "" : ": " + failure.detail) + ")");
        };
        return handlers;
    }

    void headArrived(const ReplyHead& head)
    {
        m_page.status = head.status;
        m_page.contentType = QByteArray::fromStdString(head.contentType);
        if (!isSuccessStatus(head.status)) {
            end({});
        } else if (!head.compression.empty()) {
            end("page not read (compressed: " + quotedForLog(head.compression) + ")");
        } else if (head.contentLength > m_limits.maxBytes) {
            end("page too large");
        }
    }

    void end(std::string failure)
    {
        m_ended = true;
        m_page.failure = std::move(failure);
        m_get.abort();
        m_wait.quit();
    }

    PageFetchLimits m_limits;
    QEventLoop m_wait;
    QTimer m_deadline;
    QTimer m_idle;
    RawPage m_page;
    bool m_ended = false;
    HttpGet m_get;
};

} // namespace

HttpPageText::HttpPageText(PageFetchLimits limits, std::string localAddress)
    : m_limits(limits)
    , m_localAddress(std::move(localAddress))
{ }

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
        m_warnings.warn("no web address: " + loggedAddress(address));
        return "";
    }
    const RawPage page = PageRead(limits, m_localAddress).run(address);
    if (!page.failure.empty()) {
        m_warnings.warn(page.failure + ": " + loggedAddress(address));
        return "";
    }
    if (!isSuccessStatus(page.status)) {
        m_warnings.warn(
            "page not read (HTTP " + std::to_string(page.status) + "): " + loggedAddress(address));
        return "";
    }
    const QString text = decodeBody(page.body, page.contentType);
    if (page.contentType.trimmed().toLower().startsWith("text/plain")) {
        return withoutControlCharacters(text.toStdString());
    }
    return withoutControlCharacters(htmlToPlainText(text.toStdString()));
}

} // namespace corvandel::platform
