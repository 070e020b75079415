// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/UpdateDownload.h"

#include "platform/WebSite.h"
#include "updater/DownloadTexts.h"
#include "updater/UpdaterServices.h"
#include "updater/UpdaterState.h"
#include "updater/UpdaterTexts.h"
#include "windows/frmUpdate.h"

#include <algorithm>
#include <limits>

namespace corvandel::updater {

// Runs the download of the update file and shows its course in the updater window. Starting or
// restarting sets the folder and calls StartCopy, which sets transferOpen and hands the address
// and file to the download. The download reports back through callbacks that write the status
// lines, the progress bar and the log in Infos, and each is dropped while transferOpen is false.
// startDownload uses the address already in Soorce, so that must be set beforehand, while
// restartDownload builds it anew. A form timer counts the elapsed time, which onProgress copies to
// the status bar.
UpdateDownload::UpdateDownload(Context context)
    : m_context(std::move(context))
{
    platform::Download& download = m_context.download;
    // Only what a transfer of the open window reports reaches it.
    download.setOnStateChange([this](platform::DownloadState state) {
        if (m_context.opening.transferOpen) {
            onStateChange(state);
        }
    });
    download.setOnProgress([this](const platform::DownloadProgress& progress) {
        if (m_context.opening.transferOpen) {
            onProgress(progress);
        }
    });
    download.setOnComplete([this] {
        if (m_context.opening.transferOpen) {
            onComplete();
        }
    });
    download.setOnInterrupted([this] {
        if (m_context.opening.transferOpen) {
            onInterrupted();
        }
    });
    download.setOnError([this](const platform::TransferFailure& failure) {
        if (m_context.opening.transferOpen) {
            onError(failure);
        }
    });
    m_context.form.TimerCNT.onTimer = [this] { TimerCNT_Timer(); };
}

// The download and the timer hold handlers that capture this, so both are emptied before the
// object goes.
UpdateDownload::~UpdateDownload()
{
    m_context.download.clearCallbacks();
    m_context.form.TimerCNT.onTimer = nullptr;
}

std::filesystem::path UpdateDownload::updatesFolder(
    const std::filesystem::path& dataFolder, bool LanguageIsFrench)
{
    return dataFolder / texts::kUpdatesFolder.in(LanguageIsFrench);
}

void UpdateDownload::startDownload()
{
    windows::frmUpdate& form = m_context.form;
    UpdaterOpening& opening = m_context.opening;
    form.hideDownloadPanel();
    opening.Destination = updatesFolder(m_context.dataFolder, french());
    form.LblUpdater.setCaption(texts::kStop.in(french()));
    form.showDownloadPanel();
    form.ProgressBar.setValue(0);
    StartCopy();
    form.LblUpdater.setEnabled(true);
    opening.ElapsedSeconds = 0;
    opening.lblTime = elapsedText(0);
    form.TimerCNT.setEnabled(true);
}

// Leaves transferOpen set, unlike closeTransfers, so an interruption that follows the cancel can
// still be shown by onInterrupted.
void UpdateDownload::stopDownload()
{
    windows::frmUpdate& form = m_context.form;
    m_context.download.cancel();
    form.TimerCNT.setEnabled(false);
    form.LblUpdater.setCaption(texts::kRestart.in(french()));
    form.LblUpdater.setEnabled(true);
}

// The address, the folder and, in StartCopy, the file name are all chosen again by the present
// language, so a change of language since the last try cannot mix them.
void UpdateDownload::restartDownload()
{
    windows::frmUpdate& form = m_context.form;
    UpdaterOpening& opening = m_context.opening;
    opening.Soorce = platform::webSiteUrl(m_context.WebSiteHost, texts::kUpdatePath.in(french()));
    opening.Destination = updatesFolder(m_context.dataFolder, french());
    form.LblUpdater.setCaption(texts::kStop.in(french()));
    form.ProgressBar.setValue(0);
    StartCopy();
    opening.ElapsedSeconds = 0;
    form.TimerCNT.setEnabled(true);
    form.LblUpdater.setEnabled(true);
}

void UpdateDownload::closeTransfers()
{
    // Cleared before the cancel, so whatever the cancel reports no longer touches the window.
    m_context.opening.transferOpen = false;
    m_context.download.cancel();
}

void UpdateDownload::InfoAdd(std::string_view text)
{
    m_context.opening.Infos += text;
    m_context.opening.Infos += "\r\n";
}

// Forgets the last state and elapsed time first, so that nothing of an earlier transfer is taken
// for this one.
void UpdateDownload::StartCopy()
{
    UpdaterOpening& opening = m_context.opening;
    // Has to be set before start, or a report made during that call would be dropped.
    opening.transferOpen = true;
    opening.LastTransferState.reset();
    m_elapsedAtLastProgress.reset();
    const std::filesystem::path file = opening.Destination / texts::kUpdateFile.in(french());
    // A transfer that cannot start returns its failure here, and it takes the same path as one
    // that fails later.
    if (const auto failure = m_context.download.start(opening.Soorce, file)) {
        onError(*failure);
    }
}

void UpdateDownload::onStateChange(platform::DownloadState state)
{
    UpdaterOpening& opening = m_context.opening;
    const std::string sourceHost = platform::urlHost(opening.Soorce);
    switch (state) {
    case platform::DownloadState::Connecting:
        // An empty line parts this try from the log of earlier ones; the first try needs none.
        if (!opening.Infos.empty()) {
            InfoAdd("");
        }
        InfoAdd("Connection à l'hote : " + sourceHost);
        setStatusLine(true,
            texts::kCheckingConnection.in(french()) + platform::urlHost(m_context.WebSiteHost)
                + texts::kEllipsis);
        setStatusLine(false, {});
        break;
    case platform::DownloadState::Connected:
        InfoAdd("Connecté à : " + sourceHost);
        setStatusLine(true,
            texts::kConnectedTo.in(french()) + platform::webSiteUrl(m_context.WebSiteHost, ""));
        break;
    case platform::DownloadState::Receiving:
        // Only the change into this state is written, so a repeated report adds no second log
        // line.
        if (opening.LastTransferState != platform::DownloadState::Receiving) {
            InfoAdd(std::string("Recuperation du fichier : ") + texts::kUpdateFile.in(french()));
            setStatusLine(false, texts::kReceiving.in(french()));
        }
        break;
    }
    // Stored last, because the Receiving case compares with the state before this report.
    opening.LastTransferState = state;
}

void UpdateDownload::onProgress(const platform::DownloadProgress& progress)
{
    UpdaterOpening& opening = m_context.opening;
    // Figures that come before the Receiving state are ignored, so they cannot replace the
    // connection texts' empty bar.
    if (opening.LastTransferState != platform::DownloadState::Receiving) {
        return;
    }
    windows::frmUpdate& form = m_context.form;
    m_elapsedAtLastProgress = progress.elapsed;
    // A server that does not announce the size shows what has come so far.
    const std::int64_t size =
        progress.bytesTotal >= 0 ? progress.bytesTotal : progress.bytesReceived;
    // Takes the announced total and not size: with no announced total, size equals the bytes
    // received and would show 100 percent at once, where this gives 0.
    const int percent = percentDone(progress.bytesReceived, progress.bytesTotal);
    form.ProgressBar.setValue(percent);
    opening.DownloadSizeKB = kilobytesOf(size);
    form.sbStatus.setPanelText(1, sizeText(opening.DownloadSizeKB, french()));
    // Plain bytes with the total first, as in 2000000/500000 (125 KB/s).
    form.sbStatus.setPanelText(2,
        std::to_string(size) + "/" + std::to_string(progress.bytesReceived) + " ("
            + speedText(progress.bytesPerSecond, french()) + ")");
    form.sbStatus.setPanelText(3, std::to_string(form.ProgressBar.value()) + "%");
    form.sbStatus.setPanelText(4, opening.lblTime);
}

void UpdateDownload::onComplete()
{
    windows::frmUpdate& form = m_context.form;
    InfoAdd("Telechargement terminé...");
    // Stopped before the final time is written, so that no later tick replaces it.
    form.TimerCNT.setEnabled(false);
    showElapsedAtTheEnd();
    setStatusLine(true, texts::kComplete.in(french()));
    setStatusLine(false, texts::kSeeUpdatesFolder.in(french()));
    form.LabelX1.setCaption(texts::kInstallHeading.in(french()));
    form.LabelX1.setVisible(true);
    form.LblUpdater.setCaption(texts::kFinished.in(french()));
    form.LblUpdater.setVisible(true);
    form.LblUpdater.setEnabled(false);
    m_context.opening.UpdaterStep = 5;
    // Set outright, since a transfer without an announced size has stood at 0 until now.
    form.ProgressBar.setValue(100);
    form.sbStatus.setPanelText(3, "100%");
    m_context.run.UpdaterState = kGotNewVersion;
    cmdStop_Click();
}

void UpdateDownload::onInterrupted()
{
    windows::frmUpdate& form = m_context.form;
    InfoAdd("Telechargement incomplet ou interrompu par l'utilisateur...");
    showElapsedAtTheEnd();
    setStatusLine(true, texts::kInterrupted.in(french()));
    form.LabelEtat2.setTag(kInterruptedTag);
    setStatusLine(false, texts::kDownloadFromSite.in(french()));
}

// Serves a failed start as well as a failure on the way. In the first case no progress has come,
// so showElapsedAtTheEnd leaves the time alone.
void UpdateDownload::onError(const platform::TransferFailure& failure)
{
    const std::string number = std::to_string(failure.number) + " - ";
    // The log is kept in French.
    InfoAdd("Erreur : " + number + platform::transferFailureText(failure, true));
    setStatusLine(true,
        texts::kError.in(french()) + number + platform::transferFailureText(failure, french()));
    setStatusLine(false, texts::kNotSuccessful.in(french()));
    showElapsedAtTheEnd();
    cmdStop_Click();
}

// Replaces the timer's count with the time the transfer itself last reported, cut to whole
// seconds: 65.9 seconds show as 01 : 05. Without any progress report the time stays as it is.
void UpdateDownload::showElapsedAtTheEnd()
{
    if (!m_elapsedAtLastProgress) {
        return;
    }
    UpdaterOpening& opening = m_context.opening;
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(*m_elapsedAtLastProgress).count();
    // Limited before the cast, as a larger count would not fit 32 bits.
    opening.lblTime = elapsedText(static_cast<std::int32_t>(
        std::min<std::int64_t>(seconds, std::numeric_limits<std::int32_t>::max())));
    m_context.form.sbStatus.setPanelText(4, opening.lblTime);
}

void UpdateDownload::TimerCNT_Timer()
{
    UpdaterOpening& opening = m_context.opening;
    // Written before the count goes up, so the first tick after a start shows 00 : 00 and the
    // second 00 : 01.
    opening.lblTime = elapsedText(opening.ElapsedSeconds);
    // The count stays at the largest value, since going past it would be undefined behaviour.
    if (opening.ElapsedSeconds < std::numeric_limits<std::int32_t>::max()) {
        ++opening.ElapsedSeconds;
    }
}

void UpdateDownload::cmdStop_Click()
{
    m_context.download.cancel();
}

// Every change of the two lines comes through here, so fitStatusLines runs after each new caption.
// An empty text blanks a line but leaves it visible.
void UpdateDownload::setStatusLine(bool first, std::string text)
{
    forms::Label& line = first ? m_context.form.LabelEtat1 : m_context.form.LabelEtat2;
    line.setCaption(std::move(text));
    line.setVisible(true);
    m_context.form.fitStatusLines();
}

// Asked anew at each use, so a change of language shows from the next text on.
bool UpdateDownload::french() const
{
    return m_context.services.LanguageIsFrench();
}

} // namespace corvandel::updater
