// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Downloads over HTTP, read by the game's own bounded reader (HttpGet.h) within the limits of
// DownloadLimits.h: no more than a small buffer is read ahead; a body larger than the cap
// (announced or sent) ends the transfer before anything past the cap is written; a refusal ends
// it as soon as its head comes; a body whose end cannot be told from a cut (one with neither a
// length nor chunks) and a compressed body are refused; a body cut short is interrupted as soon
// as its connection closes; and a transfer ends in an error when nothing comes for a while, when
// it runs below the minimum rate or when it outlasts its deadline. Each end closes the connection
// at once.

#include "platform/Download.h"
#include "platform/DownloadLimits.h"
#include "platform/HttpGet.h"
#include "platform/TransferPace.h"

#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

class QFile;

namespace corvandel::platform {

class HttpDownload final : public Download
{
public:
    // The time the limits on time are measured on: a steady clock unless a test moves one by hand.
    using Now = std::function<std::chrono::milliseconds()>;

    // Without a `lookUp` the system looks names up.
    explicit HttpDownload(DownloadLimits limits = {}, Now now = {}, HostLookup lookUp = {});
    ~HttpDownload() override;

    [[nodiscard]] bool running() const override { return m_get.running(); }
    [[nodiscard]] std::optional<TransferFailure> start(
        const std::string& url, const std::filesystem::path& file) override;
    void cancel() override;

private:
    HttpGet::Handlers handlers();
    void responseArrived(const ReplyHead& head);
    void bodyArrived(std::string_view piece);
    // The partial file cannot be written.
    [[nodiscard]] TransferFailure partFailure() const;
    // Reports the progress when a report is due, or at once with `now`.
    void reportProgress(bool now);
    // Ends the running transfer when it broke a limit on time.
    void checkPace();
    void finish();
    void fail(const TransferFailure& failure);
    // Ends the running transfer, removing its partial file; the caller reports how it ended.
    void dropTransfer();
    // Lets go of the transfer as it stands.
    void releaseTransfer();

    DownloadLimits m_limits;
    Now m_now;
    HttpGet m_get;
    QTimer m_paceCheck;
    std::unique_ptr<QFile> m_part;
    std::optional<TransferPace> m_pace;
    std::int64_t m_written = 0;
    std::int64_t m_announced = -1;
    std::filesystem::path m_file;
    std::chrono::milliseconds m_startedAt {0};
    std::chrono::milliseconds m_receivingSince {0};
    // The body is coming: its figures are to be reported at its end, however it ends.
    bool m_receiving = false;
    std::chrono::milliseconds m_lastReport {0};
};

} // namespace corvandel::platform
