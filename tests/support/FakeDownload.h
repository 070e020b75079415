// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A download without a network: it records the transfers asked for, and the test reports their
// states, progress and end. Fails to start on demand.

#include "platform/Download.h"

#include <optional>
#include <vector>

namespace corvandel::testing {

class FakeDownload final : public platform::Download
{
public:
    struct Transfer
    {
        std::string url;
        std::filesystem::path file;
        bool operator==(const Transfer&) const = default;
    };

    [[nodiscard]] const std::vector<Transfer>& started() const { return m_started; }
    [[nodiscard]] int cancelCount() const { return m_cancels; }
    // Every start fails with `failure` while it is set.
    void setStartFailure(std::optional<platform::TransferFailure> failure)
    {
        m_startFailure = std::move(failure);
    }

    void reportState(platform::DownloadState state);
    void reportProgress(const platform::DownloadProgress& progress);
    // Writes `bytes` to the transfer's file, then reports completion.
    void complete(const std::string& bytes);
    void interrupt();
    void fail(const platform::TransferFailure& failure);

    [[nodiscard]] bool running() const override { return m_running; }
    [[nodiscard]] std::optional<platform::TransferFailure> start(
        const std::string& url, const std::filesystem::path& file) override;
    void cancel() override;

private:
    bool runningOrFail(const char* what);

    std::vector<Transfer> m_started;
    int m_cancels = 0;
    std::optional<platform::TransferFailure> m_startFailure;
    bool m_running = false;
};

} // namespace corvandel::testing
