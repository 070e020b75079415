// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HttpDownload.h"

#include "platform/Browser.h"

#include <QFile>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QTimer>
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

} // namespace

void HttpDownload::DeleteLater::operator()(QObject* object) const
{
    object->deleteLater();
}

HttpDownload::HttpDownload(DownloadLimits limits)
    : m_limits(limits)
    , m_network(std::make_unique<QNetworkAccessManager>())
{ }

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
    m_connected = false;
    m_receiving = false;
    m_written = 0;
    m_transfer = std::make_unique<QObject>();
    QNetworkRequest request(address);
    // Qt's own time-out counts from the last byte: it ends a stalled transfer.
    request.setTransferTimeout(int(m_limits.stallTimeout.count()));
    m_reply.reset(m_network->get(request));
    m_reply->setReadBufferSize(m_limits.readBufferBytes);

    QNetworkReply* reply = m_reply.get();
    QObject* context = m_transfer.get();
    // A transfer that trickles in never stalls: its deadline ends it. The transfer's end takes
    // the deadline with its context.
    QTimer::singleShot(m_limits.deadline, context, [this] {
        fail(int(QNetworkReply::TimeoutError), "the download took too long");
    });
    QObject::connect(reply, &QNetworkReply::requestSent, context, [this] {
        if (!m_connected) {
            m_connected = true;
            stateChanged(DownloadState::Connected);
        }
    });
    QObject::connect(
        reply, &QNetworkReply::metaDataChanged, context, [this] { responseArrived(); });
    QObject::connect(reply, &QNetworkReply::readyRead, context, [this] {
        if (m_receiving) {
            writeArrivals();
        }
    });
    QObject::connect(
        reply, &QNetworkReply::downloadProgress, context, [this](qint64 received, qint64 total) {
            if (!m_receiving) {
                return;
            }
            const double seconds = std::max<qint64>(m_sinceReceiving.elapsed(), 1) / 1000.0;
            progressed({std::min<qint64>(received, m_written), total, double(received) / seconds});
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
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (m_receiving || status < 200 || status > 299) {
        return;
    }
    if (!m_connected) {
        m_connected = true;
        stateChanged(DownloadState::Connected);
    }
    const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (announced > m_limits.maxBytes) {
        fail(int(QNetworkReply::UnknownContentError),
            "the download is too large (" + std::to_string(announced) + " bytes announced)");
        return;
    }
    m_receiving = true;
    m_sinceReceiving.start();
    stateChanged(DownloadState::Receiving);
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
    const int number = int(m_part->error());
    const std::string text =
        "cannot write " + partialFile(m_file).string() + ": " + m_part->errorString().toStdString();
    dropTransfer();
    failed(number, text);
    return false;
}

void HttpDownload::fail(int number, const std::string& text)
{
    dropTransfer();
    failed(number, text);
}

void HttpDownload::finish()
{
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError networkError = m_reply->error();
    if (status >= 300 || (status != 0 && status < 200)) {
        const std::string reason =
            m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().toStdString();
        dropTransfer();
        failed(status, reason);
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
        const int number = int(m_part->error());
        const std::string text = m_part->errorString().toStdString();
        dropTransfer();
        failed(number, text);
        return;
    }
    m_part->close();
    std::error_code error;
    std::filesystem::rename(partialFile(m_file), m_file, error);
    if (error) {
        const std::string text =
            "cannot name the download " + m_file.string() + ": " + error.message();
        dropTransfer();
        failed(error.value(), text);
        return;
    }
    m_part.reset();
    m_transfer.reset();
    m_reply.reset();
    completed();
}

void HttpDownload::dropTransfer()
{
    m_transfer.reset();
    if (m_reply) {
        m_reply->abort();
        m_reply.reset();
    }
    if (m_part) {
        m_part->close();
        m_part->remove();
        m_part.reset();
    }
}

} // namespace corvandel::platform
