// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Downloads over HTTP with Qt's network access manager, within the limits of DownloadLimits.h:
// Qt reads ahead no more than a small buffer; a body larger than the cap (announced or sent) ends
// the transfer before anything past the cap is written; a refusal ends it as soon as its head
// comes; a body whose end cannot be told from a cut (one with neither a length nor chunks) is
// refused; and a transfer ends in an error when nothing comes for a while, when it runs below the
// minimum rate or when it outlasts its deadline. Each end closes the connection at once.

#include "platform/Download.h"
#include "platform/DownloadLimits.h"
#include "platform/TransferPace.h"

#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;
class QObject;

namespace corvandel::platform {

class HttpDownload final : public Download
{
public:
    // The time the limits on time are measured on: a steady clock unless a test moves one by hand.
    using Now = std::function<std::chrono::milliseconds()>;

    explicit HttpDownload(DownloadLimits limits = {}, Now now = {});
    ~HttpDownload() override;

    [[nodiscard]] bool running() const override { return m_reply != nullptr; }
    [[nodiscard]] common::Status start(
        const std::string& url, const std::filesystem::path& file) override;
    void cancel() override;

private:
    struct DeleteLater
    {
        void operator()(QObject* object) const;
    };

    void responseArrived();
    void bytesArrived();
    bool writeArrivals();
    // Ends the running transfer when it broke a limit on time.
    void checkPace();
    void finish();
    // Ends the running transfer in the error `number` (Qt's, the file's or the HTTP status).
    void fail(int number, const std::string& text);
    // Ends the running transfer in an error of its HTTP status.
    void failWithStatus(int status);
    // Ends the running transfer, removing its partial file; the caller reports how it ended.
    void dropTransfer();
    // Lets go of the transfer as it stands.
    void releaseTransfer();

    DownloadLimits m_limits;
    Now m_now;
    std::unique_ptr<QNetworkAccessManager> m_network;
    QTimer m_paceCheck;
    // Context of this transfer's connections: dropping it silences the reply.
    std::unique_ptr<QObject> m_transfer;
    std::unique_ptr<QNetworkReply, DeleteLater> m_reply;
    std::unique_ptr<QFile> m_part;
    std::optional<TransferPace> m_pace;
    std::int64_t m_written = 0;
    std::filesystem::path m_file;
    bool m_receiving = false;
    std::chrono::milliseconds m_receivingSince {0};
};

} // namespace corvandel::platform
