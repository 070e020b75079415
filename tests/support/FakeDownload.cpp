// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakeDownload.h"

#include <gtest/gtest.h>

#include <fstream>

namespace corvandel::testing {

// Plays the network's side of a transfer. start() opens one, and a report from the test is passed
// on while m_running is set; otherwise it records a test failure and calls nothing. Each end
// clears m_running before it calls back, so the callback already finds the download idle.
bool FakeDownload::runningOrFail(const char* what)
{
    if (!m_running) {
        ADD_FAILURE() << what << " while no transfer runs";
    }
    return m_running;
}

void FakeDownload::reportState(platform::DownloadState state)
{
    if (runningOrFail("reportState()")) {
        stateChanged(state);
    }
}

void FakeDownload::reportProgress(const platform::DownloadProgress& progress)
{
    if (runningOrFail("reportProgress()")) {
        progressed(progress);
    }
}

void FakeDownload::complete(const std::string& bytes)
{
    if (!runningOrFail("complete()")) {
        return;
    }
    // The temporary stream closes at the end of this statement, so the file is written before
    // completed() runs.
    std::ofstream(m_started.back().file, std::ios::binary) << bytes;
    m_running = false;
    completed();
}

void FakeDownload::interrupt()
{
    if (runningOrFail("interrupt()")) {
        m_running = false;
        interrupted();
    }
}

void FakeDownload::fail(const platform::TransferFailure& failure)
{
    if (runningOrFail("fail()")) {
        m_running = false;
        failed(failure);
    }
}

std::optional<platform::TransferFailure> FakeDownload::start(
    const std::string& url, const std::filesystem::path& file)
{
    // A running transfer is interrupted first, even when this start then fails.
    cancel();
    if (m_startFailure) {
        return m_startFailure;
    }
    m_started.push_back({url, file});
    m_running = true;
    return std::nullopt;
}

void FakeDownload::cancel()
{
    if (!m_running) {
        return;
    }
    ++m_cancels;
    m_running = false;
    interrupted();
}

} // namespace corvandel::testing
