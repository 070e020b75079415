// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HttpDownload.h"

#include "platform/Browser.h"
#include "platform/HttpStatus.h"
#include "platform/Log.h"

#include <QFile>
#include <QNetworkReply>
#include <QUrl>

#include <algorithm>
#include <string>
#include <system_error>

namespace corvandel::platform {
namespace {

// Progress reports are this far apart at least, so a fast transfer does not spend its time
// redrawing the figures.
constexpr std::chrono::milliseconds kProgressInterval {100};

QString qtPath(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// The starting point of this clock is arbitrary, so only differences between two readings mean
// anything; changes to the wall clock do not disturb them.
std::chrono::milliseconds steadyNow()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

} // namespace

// handlers() is called while later members are not built yet, which works because its lambdas only
// capture `this`. The limits and clock are declared before m_get, so they are ready first.
HttpDownload::HttpDownload(DownloadLimits limits, Now now, HostLookup lookUp)
    : m_limits(limits)
    , m_now(now ? std::move(now) : Now(steadyNow))
    , m_get(handlers(), {}, limits.readBufferBytes, std::move(lookUp))
{
    // A transfer that stalls gets no signal: the limits on time are also checked now and then.
    QObject::connect(&m_paceCheck, &QTimer::timeout, [this] { checkPace(); });
}

HttpDownload::~HttpDownload()
{
    // Comes first because dropTransfer may make a last progress report, which must not reach a
    // receiver while this object is being destroyed.
    clearCallbacks();
    dropTransfer();
}

std::optional<TransferFailure> HttpDownload::start(
    const std::string& url, const std::filesystem::path& file)
{
    // The earlier transfer is ended even when the checks below then refuse the new one.
    cancel();
    if (!isWebAddress(url)) {
        return TransferFailure {
            QNetworkReply::ProtocolUnknownError, TransferProblem::NotAWebAddress, url, {}};
    }
    std::error_code error;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), error);
        if (error) {
            return TransferFailure {error.value(),
                TransferProblem::CannotMakeFolder,
                file.parent_path().string(),
                error.message()};
        }
    }
    auto part = std::make_unique<QFile>(qtPath(partialFile(file)));
    // Bytes left in an older partial file are discarded: a transfer begins from nothing and does
    // not resume.
    if (!part->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return TransferFailure {int(part->error()),
            TransferProblem::CannotWrite,
            partialFile(file).string(),
            part->errorString().toStdString()};
    }

    // The members change only once the file is open, so a refused start leaves no half-prepared
    // transfer behind.
    m_part = std::move(part);
    m_file = file;
    m_written = 0;
    m_announced = -1;
    m_receiving = false;
    m_startedAt = m_now();
    m_pace.emplace(m_limits, m_startedAt);
    m_paceCheck.start(m_limits.checkInterval);
    // HttpGet queues the connecting, so no event of this transfer fires before start has returned;
    // what goes wrong from here on comes through the events.
    m_get.start(QUrl(QString::fromStdString(url), QUrl::StrictMode));
    return std::nullopt;
}

void HttpDownload::cancel()
{
    if (!running()) {
        return;
    }
    // The partial file is gone and running() is false before the event is sent, so its receiver
    // can start the next transfer at once.
    dropTransfer();
    interrupted();
}

HttpGet::Handlers HttpDownload::handlers()
{
    HttpGet::Handlers handlers;
    handlers.onConnecting = [this] { stateChanged(DownloadState::Connecting); };
    handlers.onRequestSent = [this] { stateChanged(DownloadState::Connected); };
    // Reply heads and chunk framing count as arrivals too, though they leave m_written as it is.
    handlers.onBytes = [this] { m_pace->arrived(m_now(), m_written); };
    handlers.onHead = [this](const ReplyHead& head) { responseArrived(head); };
    handlers.onBody = [this](std::string_view piece) { bodyArrived(piece); };
    handlers.onComplete = [this] { finish(); };
    handlers.onCutShort = [this] {
        dropTransfer();
        interrupted();
    };
    handlers.onFailure = [this](const TransferFailure& failure) { fail(failure); };
    return handlers;
}

void HttpDownload::responseArrived(const ReplyHead& head)
{
    if (!bringsContent(head.status)) {
        // Nothing of a refusal's body is kept: there is no use reading it. The server's words for
        // it go to no one: the status says all.
        fail({head.status, TransferProblem::Refused, {}, quotedForLog(head.reason)});
        return;
    }
    // Nothing here unpacks a body, so a compressed one would be saved in its packed form.
    if (!head.compression.empty()) {
        fail({QNetworkReply::ProtocolFailure,
            TransferProblem::Compressed,
            {},
            quotedForLog(head.compression)});
        return;
    }
    // Over HTTP/1 a body with neither a length nor chunks ends where the connection closes, so a
    // cut could not be told from its end.
    if (!head.chunked && head.contentLength < 0) {
        fail({QNetworkReply::ProtocolFailure, TransferProblem::Unframed, {}, {}});
        return;
    }
    // This check saves the transfer when the size is known to be too large; bodyArrived still
    // counts, as a chunked body announces no size that binds it.
    if (head.contentLength > m_limits.maxBytes) {
        fail({QNetworkReply::UnknownContentError,
            TransferProblem::AnnouncedTooLarge,
            std::to_string(head.contentLength),
            {}});
        return;
    }
    // Chunks frame the body whatever length the head gives.
    m_announced = head.chunked ? -1 : head.contentLength;
    m_receivingSince = m_now();
    m_lastReport = m_receivingSince;
    // Set before the state is reported, so that a callback which cancels at once still gets the
    // final progress report from dropTransfer.
    m_receiving = true;
    stateChanged(DownloadState::Receiving);
}

void HttpDownload::bodyArrived(std::string_view piece)
{
    const auto size = static_cast<std::int64_t>(piece.size());
    // Tested before writing. With a cap of 1000 bytes and 900 written, a piece of 100 still fits
    // exactly, while one of 101 ends the transfer with none of it written.
    if (m_written + size > m_limits.maxBytes) {
        fail({QNetworkReply::UnknownContentError,
            TransferProblem::LargerThanCap,
            std::to_string(m_limits.maxBytes),
            {}});
        return;
    }
    if (m_part->write(piece.data(), size) != size) {
        fail(partFailure());
        return;
    }
    m_written += size;
    m_pace->arrived(m_now(), m_written);
    reportProgress(false);
    // The timer makes this check as well; making it here holds a slow but steady stream to the
    // limits at each piece.
    checkPace();
}

TransferFailure HttpDownload::partFailure() const
{
    // Has to be called while m_part exists: the values are copied out of the file before fail()
    // closes and releases it.
    return {int(m_part->error()),
        TransferProblem::CannotWrite,
        partialFile(m_file).string(),
        m_part->errorString().toStdString()};
}

void HttpDownload::reportProgress(bool now)
{
    const std::chrono::milliseconds at = m_now();
    if (!now && at - m_lastReport < kProgressInterval) {
        return;
    }
    m_lastReport = at;
    // At least one millisecond is counted, so a report made in the same millisecond as the head
    // does not divide by zero. 512000 bytes in 2000 ms give 256000 bytes a second.
    const auto receiving = std::max<std::int64_t>((at - m_receivingSince).count(), 1);
    progressed(
        {m_written, m_announced, double(m_written) * 1000 / double(receiving), at - m_startedAt});
}

void HttpDownload::checkPace()
{
    // The progress callback in bodyArrived may have cancelled the transfer just before this call,
    // which leaves no pace to judge.
    if (!m_pace) {
        return;
    }
    switch (m_pace->verdict(m_now())) {
    case TransferPace::Verdict::GoingOn:
        return;
    case TransferPace::Verdict::Stalled:
        fail({QNetworkReply::TimeoutError, TransferProblem::Stalled, {}, {}});
        return;
    case TransferPace::Verdict::TooSlow:
        fail({QNetworkReply::TimeoutError,
            TransferProblem::TooSlow,
            std::to_string(m_limits.minBytesPerSecond),
            {}});
        return;
    case TransferPace::Verdict::TooLong:
        fail({QNetworkReply::TimeoutError, TransferProblem::TooLong, {}, {}});
        return;
    }
}

void HttpDownload::fail(const TransferFailure& failure)
{
    dropTransfer();
    failed(failure);
}

void HttpDownload::finish()
{
    reportProgress(true);
    // Cleared because the final figures are already out: a failure below goes through
    // dropTransfer, which would otherwise report them a second time.
    m_receiving = false;
    // QFile buffers its writes, so an error may appear only here, after each write seemed to
    // succeed.
    if (!m_part->flush()) {
        fail(partFailure());
        return;
    }
    m_part->close();
    std::error_code error;
    // Both names lie in the same folder, so this is a plain rename, and on Unix it replaces an
    // older file of that name. If it fails, fail() removes the partial file.
    std::filesystem::rename(partialFile(m_file), m_file, error);
    if (error) {
        fail({error.value(), TransferProblem::CannotName, m_file.string(), error.message()});
        return;
    }
    releaseTransfer();
    completed();
}

void HttpDownload::dropTransfer()
{
    // Stopping the reader first means that no more bytes can arrive while the last report is made
    // and the file removed.
    m_get.abort();
    // However the body ends, the last figures count every byte that came, up to now.
    if (m_receiving) {
        // Cleared before reporting, so that one ending makes one final report.
        m_receiving = false;
        reportProgress(true);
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
    m_part.reset();
}

} // namespace corvandel::platform
