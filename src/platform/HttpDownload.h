// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Downloads over HTTP with Qt's network access manager, bounded so that no server can fill the
// memory or the disk or keep a transfer alive for ever: Qt reads ahead no more than a small
// buffer, a body larger than the cap (announced or sent) ends the transfer before anything past
// the cap is written, and a transfer ends in an error when nothing comes for a while or when it
// outlasts its deadline. Each end closes the connection at once.

#include "platform/Download.h"

#include <QElapsedTimer>

#include <chrono>
#include <cstdint>
#include <memory>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;
class QObject;

namespace corvandel::platform {

struct DownloadLimits
{
    // The longest wait for the next bytes.
    std::chrono::milliseconds stallTimeout = std::chrono::seconds(30);
    // The whole transfer.
    std::chrono::milliseconds deadline = std::chrono::minutes(30);
    // The most bytes written.
    std::int64_t maxBytes = std::int64_t {512} * 1024 * 1024;
    // The most bytes Qt reads ahead of the file. It bounds the memory a fast server can take,
    // and keeps each write to the file short, so the windows go on repainting while a fast
    // transfer runs.
    std::int64_t readBufferBytes = 1 << 20;
};

class HttpDownload final : public Download
{
public:
    explicit HttpDownload(DownloadLimits limits = {});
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
    bool writeArrivals();
    void finish();
    // Ends the running transfer in an error of Qt's `number`.
    void fail(int number, const std::string& text);
    // Ends the running transfer, removing its partial file; the caller reports how it ended.
    void dropTransfer();

    DownloadLimits m_limits;
    std::unique_ptr<QNetworkAccessManager> m_network;
    // Context of this transfer's connections: dropping it silences the reply.
    std::unique_ptr<QObject> m_transfer;
    std::unique_ptr<QNetworkReply, DeleteLater> m_reply;
    std::unique_ptr<QFile> m_part;
    std::int64_t m_written = 0;
    std::filesystem::path m_file;
    bool m_connected = false;
    bool m_receiving = false;
    QElapsedTimer m_sinceReceiving;
};

} // namespace corvandel::platform
