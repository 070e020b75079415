// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HttpDownload.h"

#include "platform/Browser.h"
#include "platform/HttpStatus.h"

#include <QFile>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QUrl>

#include <algorithm>
#include <string>
#include <system_error>

namespace corvandel::platform {
namespace {

QString qtPath(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

std::chrono::milliseconds steadyNow()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

// Over HTTP/1 a body with neither a length nor chunks ends where the connection closes, so a
// cut could not be told from its end. HTTP/2 frames every body.
bool bodyIsFramed(const QNetworkReply& reply)
{
    return reply.header(QNetworkRequest::ContentLengthHeader).isValid()
        || reply.rawHeader("Transfer-Encoding").toLower().contains("chunked")
        || reply.attribute(QNetworkRequest::Http2WasUsedAttribute).toBool();
}

} // namespace

void HttpDownload::DeleteLater::operator()(QObject* object) const
{
    object->deleteLater();
}

HttpDownload::HttpDownload(DownloadLimits limits, Now now)
    : m_limits(limits)
    , m_now(now ? std::move(now) : Now(steadyNow))
    , m_network(std::make_unique<QNetworkAccessManager>())
{
    // A transfer that stalls gets no signal: the limits on time are also checked now and then.
    QObject::connect(&m_paceCheck, &QTimer::timeout, [this] { checkPace(); });
}

HttpDownload::~HttpDownload()
{
    clearCallbacks();
    dropTransfer();
}

common::Status HttpDownload::start(const std::string& url, const std::filesystem::path& file)
{
    cancel();
    const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
    if (!isWebAddress(url)) {
        return common::failure("not a web address: " + url);
    }
    std::error_code error;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), error);
        if (error) {
            return common::failure(
                "cannot make the folder " + file.parent_path().string() + ": " + error.message());
        }
    }
    auto part = std::make_unique<QFile>(qtPath(partialFile(file)));
    if (!part->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return common::failure("cannot write " + partialFile(file).string() + ": "
            + part->errorString().toStdString());
    }

    m_part = std::move(part);
    m_file = file;
    m_receiving = false;
    m_written = 0;
    m_transfer = std::make_unique<QObject>();
    m_pace.emplace(m_limits, m_now());
    m_paceCheck.start(m_limits.checkInterval);
    m_reply.reset(m_network->get(QNetworkRequest(address)));
    m_reply->setReadBufferSize(m_limits.readBufferBytes);

    QNetworkReply* reply = m_reply.get();
    QObject* context = m_transfer.get();
    QObject::connect(reply, &QNetworkReply::requestSent, context, [this] {
        stateChanged(DownloadState::Connected);
    });
    QObject::connect(
        reply, &QNetworkReply::metaDataChanged, context, [this] { responseArrived(); });
    QObject::connect(reply, &QNetworkReply::readyRead, context, [this] { bytesArrived(); });
    QObject::connect(
        reply, &QNetworkReply::downloadProgress, context, [this](qint64 received, qint64 total) {
            if (!m_receiving) {
                return;
            }
            const auto elapsed = std::max<std::int64_t>((m_now() - m_receivingSince).count(), 1);
            progressed({std::min<qint64>(received, m_written),
                total,
                double(received) * 1000 / double(elapsed)});
        });
    QObject::connect(reply, &QNetworkReply::finished, context, [this] { finish(); });
    // Events reach the caller from the event loop, never inside start().
    QMetaObject::invokeMethod(
        context, [this] { stateChanged(DownloadState::Connecting); }, Qt::QueuedConnection);
    return common::success();
}

void HttpDownload::cancel()
{
    if (!running()) {
        return;
    }
    dropTransfer();
    interrupted();
}

void HttpDownload::responseArrived()
{
    if (m_receiving) {
        return;
    }
    m_pace->arrived(m_now(), 0);
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!isSuccessStatus(status)) {
        // Nothing of a refusal's body is kept: there is no use reading it.
        if (!isRedirectQtFollows(*m_reply)) {
            failWithStatus(status);
        }
        return;
    }
    stateChanged(DownloadState::Connected);
    if (!bodyIsFramed(*m_reply)) {
        fail(int(QNetworkReply::ProtocolFailure),
            "the server sends the download without its length");
        return;
    }
    const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (announced > m_limits.maxBytes) {
        fail(int(QNetworkReply::UnknownContentError),
            "the download is too large (" + std::to_string(announced) + " bytes announced)");
        return;
    }
    m_receiving = true;
    m_receivingSince = m_now();
    stateChanged(DownloadState::Receiving);
}

void HttpDownload::bytesArrived()
{
    if (!m_receiving || !writeArrivals()) {
        return;
    }
    m_pace->arrived(m_now(), m_written);
    checkPace();
}

void HttpDownload::checkPace()
{
    if (!m_pace) {
        return;
    }
    switch (m_pace->verdict(m_now())) {
    case TransferPace::Verdict::GoingOn:
        return;
    case TransferPace::Verdict::Stalled:
        fail(int(QNetworkReply::TimeoutError), "nothing came from the server in time");
        return;
    case TransferPace::Verdict::TooSlow:
        fail(int(QNetworkReply::TimeoutError),
            "the download is slower than " + std::to_string(m_limits.minBytesPerSecond)
                + " bytes a second");
        return;
    case TransferPace::Verdict::TooLong:
        fail(int(QNetworkReply::TimeoutError), "the download took too long");
        return;
    }
}

bool HttpDownload::writeArrivals()
{
    // One byte past the cap is read to know it was passed; none of it is written. The read asks
    // for no more than has arrived, as Qt sizes its buffer by the request.
    const QByteArray bytes = m_reply->read(
        std::min<qint64>(m_reply->bytesAvailable(), m_limits.maxBytes - m_written + 1));
    if (m_written + bytes.size() > m_limits.maxBytes) {
        fail(int(QNetworkReply::UnknownContentError),
            "the download is larger than " + std::to_string(m_limits.maxBytes) + " bytes");
        return false;
    }
    if (m_part->write(bytes) == bytes.size()) {
        m_written += bytes.size();
        return true;
    }
    fail(int(m_part->error()),
        "cannot write " + partialFile(m_file).string() + ": "
            + m_part->errorString().toStdString());
    return false;
}

void HttpDownload::fail(int number, const std::string& text)
{
    dropTransfer();
    failed(number, text);
}

void HttpDownload::failWithStatus(int status)
{
    fail(status,
        m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().toStdString());
}

void HttpDownload::finish()
{
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError networkError = m_reply->error();
    if (status != 0 && !isSuccessStatus(status)) {
        failWithStatus(status);
        return;
    }
    if (networkError != QNetworkReply::NoError) {
        const bool cutShort = m_receiving && networkError == QNetworkReply::RemoteHostClosedError;
        const std::string text = m_reply->errorString().toStdString();
        dropTransfer();
        if (cutShort) {
            interrupted();
        } else {
            failed(int(networkError), text);
        }
        return;
    }
    if (m_receiving && !writeArrivals()) {
        return;
    }
    const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (!m_receiving || (announced > 0 && m_part->size() < announced)) {
        dropTransfer();
        interrupted();
        return;
    }
    if (!m_part->flush()) {
        fail(int(m_part->error()), m_part->errorString().toStdString());
        return;
    }
    m_part->close();
    std::error_code error;
    std::filesystem::rename(partialFile(m_file), m_file, error);
    if (error) {
        fail(error.value(), "cannot name the download " + m_file.string() + ": " + error.message());
        return;
    }
    releaseTransfer();
    completed();
}

void HttpDownload::dropTransfer()
{
    // Silences the reply before its abort can report.
    m_transfer.reset();
    if (m_reply) {
        m_reply->abort();
    }
    if (m_part) {
        m_part->close();
        m_part->remove();
    }
    releaseTransfer();
}

void HttpDownload::releaseTransfer()
{
    m_paceCheck.stop();
    m_pace.reset();
    m_transfer.reset();
    m_reply.reset();
    m_part.reset();
}

} // namespace corvandel::platform
