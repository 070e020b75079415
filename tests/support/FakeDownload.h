// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A download without a network: it records the transfers asked for, and the test reports their
// states, progress and end. Fails to start on demand.

#include "platform/Download.h"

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
    void setStartFails(bool fail) { m_startFails = fail; }

    void reportState(platform::DownloadState state);
    void reportProgress(const platform::DownloadProgress& progress);
    // Writes `bytes` to the transfer's file, then reports completion.
    void complete(const std::string& bytes);
    void interrupt();
    void fail(int number, const std::string& text);

    [[nodiscard]] bool running() const override { return m_running; }
    [[nodiscard]] common::Status start(
        const std::string& url, const std::filesystem::path& file) override;
    void cancel() override;

private:
    bool runningOrFail(const char* what);

    std::vector<Transfer> m_started;
    int m_cancels = 0;
    bool m_startFails = false;
    bool m_running = false;
};

} // namespace corvandel::testing
