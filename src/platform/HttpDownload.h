// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Downloads over HTTP with Qt's network access manager.

#include "platform/Download.h"

#include <QElapsedTimer>

#include <chrono>
#include <memory>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;
class QObject;

namespace corvandel::platform {

class HttpDownload final : public Download
{
public:
    // A transfer that receives nothing for `stallTimeout` ends in an error.
    explicit HttpDownload(std::chrono::milliseconds stallTimeout = std::chrono::seconds(30));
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
    // Ends the running transfer, removing its partial file; the caller reports how it ended.
    void dropTransfer();

    std::chrono::milliseconds m_stallTimeout;
    std::unique_ptr<QNetworkAccessManager> m_network;
    // Context of this transfer's connections: dropping it silences the reply.
    std::unique_ptr<QObject> m_transfer;
    std::unique_ptr<QNetworkReply, DeleteLater> m_reply;
    std::unique_ptr<QFile> m_part;
    std::filesystem::path m_file;
    bool m_connected = false;
    bool m_receiving = false;
    QElapsedTimer m_sinceReceiving;
};

} // namespace corvandel::platform
