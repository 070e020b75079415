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
        logWarning("no web address: " + url);
        return "";
    }

    QNetworkRequest request(address);
    const std::unique_ptr<QNetworkReply, DeleteLater> reply(m_network->get(request));
    // Qt's network thread reads no further ahead than this: a fast server waits for us.
    reply->setReadBufferSize(m_limits.readBufferBytes);
    QByteArray body;
    QEventLoop wait;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QTimer idle;
    idle.setSingleShot(true);
    idle.setTimerType(Qt::PreciseTimer);
    bool tooLarge = false;
    const auto take = [&] {
        idle.start(m_limits.idleTimeout);
        body.append(reply->read(m_limits.maxBytes + 1 - body.size()));
        if (body.size() > m_limits.maxBytes) {
            tooLarge = true;
            wait.quit();
        }
    };
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &wait, take);
    QObject::connect(reply.get(), &QNetworkReply::finished, &wait, &QEventLoop::quit);
    QObject::connect(&deadline, &QTimer::timeout, &wait, &QEventLoop::quit);
    QObject::connect(&idle, &QTimer::timeout, &wait, &QEventLoop::quit);
    QObject::connect(
        reply.get(), &QNetworkReply::downloadProgress, &wait, [&](qint64, qint64 total) {
            if (total > m_limits.maxBytes) {
                tooLarge = true;
                wait.quit();
            }
        });
    deadline.start(m_limits.timeout);
    idle.start(m_limits.idleTimeout);
    if (!reply->isFinished()) {
        wait.exec();
    }
    if (reply->isFinished() && !tooLarge) {
        take();
    }

    if (!reply->isFinished() || tooLarge) {
        QObject::disconnect(reply.get(), nullptr, &wait, nullptr);
        // Closes the connection now: nothing more is read.
        reply->abort();
        logWarning((tooLarge ? "page too large: " : "no answer in time: ") + url);
        return "";
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        logWarning("page not read (" + reply->errorString().toStdString() + "): " + url);
        return "";
    }
    const QByteArray contentType = reply->rawHeader("Content-Type");
    const QString text = decodeBody(body, contentType);
    if (contentType.trimmed().toLower().startsWith("text/plain")) {
        return withoutControlCharacters(text.toStdString());
    }
    return withoutControlCharacters(htmlToPlainText(text.toStdString()));
}

} // namespace corvandel::platform
