// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One file fetched from a web address at a time, reported through events while it runs.

#include "platform/TransferFailure.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace corvandel::platform {

enum class DownloadState
{
    Connecting,
    Connected,
    Receiving,
};

struct DownloadProgress
{
    std::int64_t bytesReceived = 0;
    std::int64_t bytesTotal = -1; // -1 while the server has not told the size
    double bytesPerSecond = 0;
    // Since the transfer started.
    std::chrono::milliseconds elapsed {0};
    bool operator==(const DownloadProgress&) const = default;
};

class Download
{
public:
    Download() = default;
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;
    virtual ~Download() = default;

    [[nodiscard]] virtual bool running() const = 0;
    // Fetches `url` into `file`: the bytes go to `file` + ".part", which becomes `file` only once
    // complete and is removed on failure. The file's folder is made when missing. A transfer that
    // runs is cancelled first (with its interrupted event). Gives why the transfer could not
    // start, or nothing when it started.
    [[nodiscard]] virtual std::optional<TransferFailure> start(
        const std::string& url, const std::filesystem::path& file) = 0;
    // Stops a running transfer with the interrupted event; does nothing when none runs.
    virtual void cancel() = 0;

    // Events, on the main thread; the states come in the order of DownloadState, each once a
    // transfer, whatever order the network reports them in. Exactly one of
    // complete, interrupted (cancelled, or the connection closed before the body's end) and error
    // ends a transfer. The error number is the HTTP status when the server (404, 204) or the proxy
    // (407) gave no file, else the network or file error's number. Clear them (clearCallbacks)
    // before their receiver dies. The last progress report of a transfer that received counts
    // every byte that came, whether it completed or not.
    void setOnStateChange(std::function<void(DownloadState)> callback)
    {
        m_onStateChange = std::move(callback);
    }
    void setOnProgress(std::function<void(const DownloadProgress&)> callback)
    {
        m_onProgress = std::move(callback);
    }
    void setOnComplete(std::function<void()> callback) { m_onComplete = std::move(callback); }
    void setOnInterrupted(std::function<void()> callback) { m_onInterrupted = std::move(callback); }
    void setOnError(std::function<void(const TransferFailure&)> callback)
    {
        m_onError = std::move(callback);
    }
    void clearCallbacks();

    // The file being written while a transfer runs.
    [[nodiscard]] static std::filesystem::path partialFile(const std::filesystem::path& file);

protected:
    // Reports `state`, after each earlier state this transfer has not reported yet; a state
    // already reported, or one before it, is not reported again.
    void stateChanged(DownloadState state);
    void progressed(const DownloadProgress& progress);
    void completed();
    void interrupted();
    void failed(const TransferFailure& failure);

private:
    std::function<void(DownloadState)> m_onStateChange;
    std::function<void(const DownloadProgress&)> m_onProgress;
    std::function<void()> m_onComplete;
    std::function<void()> m_onInterrupted;
    std::function<void(const TransferFailure&)> m_onError;
    // The last state reported since the last transfer ended.
    std::optional<DownloadState> m_lastState;
};

} // namespace corvandel::platform
