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
    deliver(m_onStateChange, state);
}

void Download::progressed(const DownloadProgress& progress)
{
    deliver(m_onProgress, progress);
}

void Download::completed()
{
    deliver(m_onComplete);
}

void Download::interrupted()
{
    deliver(m_onInterrupted);
}

void Download::failed(int number, const std::string& text)
{
    deliver(m_onError, number, text);
}

} // namespace corvandel::platform
