// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Download.h"

#include "platform/Log.h"

namespace corvandel::platform {

void Download::clearCallbacks()
{
    m_onStateChange = {};
    m_onProgress = {};
    m_onComplete = {};
    m_onInterrupted = {};
    m_onError = {};
}

std::filesystem::path Download::partialFile(const std::filesystem::path& file)
{
    std::filesystem::path partial = file;
    partial += ".part";
    return partial;
}

void Download::stateChanged(DownloadState state)
{
    // The network's signals may overtake one another: the caller still sees every state in order.
    const int first = m_lastState ? int(*m_lastState) + 1 : int(DownloadState::Connecting);
    // With nothing reported yet and Connected arriving, this runs from 0 to 1 and gives
    // Connecting, then Connected. After Receiving (2), a late Connected starts at 3 and reports
    // nothing.
    for (int next = first; next <= int(state); ++next) {
        m_lastState = DownloadState(next);
        deliver(m_onStateChange, DownloadState(next));
    }
}

void Download::progressed(const DownloadProgress& progress)
{
    deliver(m_onProgress, progress);
}

void Download::completed()
{
    // The state is forgotten before the callback runs, so a transfer started from inside it counts
    // its states from Connecting again. The other two endings keep the same order.
    m_lastState.reset();
    deliver(m_onComplete);
}

void Download::interrupted()
{
    m_lastState.reset();
    deliver(m_onInterrupted);
}

void Download::failed(const TransferFailure& failure)
{
    m_lastState.reset();
    deliver(m_onError, failure);
}

} // namespace corvandel::platform
