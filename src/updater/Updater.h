// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The updater: the window `frmUpdate`, opened modally from the about box, compares the version
// on the maker's web site with the program's own after a short countdown and offers a newer one
// for download. What a check and a download found outlives the window for the rest of the run.

#include "updater/UpdateDownload.h"
#include "updater/UpdaterServices.h"
#include "updater/UpdaterState.h"
#include "updater/UpdaterTheme.h"

#include <filesystem>
#include <functional>
#include <string>

namespace corvandel::platform {
class Browser;
class Download;
class PageText;
class Random;
class Resources;
} // namespace corvandel::platform

namespace corvandel::windows {
class Form1;
class Form2;
class frmUpdate;
} // namespace corvandel::windows

namespace corvandel::updater {

struct Bilingual;

class Updater
{
public:
    struct Windows
    {
        windows::frmUpdate& form;
        windows::Form1& form1;
        windows::Form2& form2;
    };
    struct Services
    {
        UpdaterServices& shell;
        UpdaterLook& look;
        platform::PageText& pageText;
        platform::Download& download;
        platform::Browser& browser;
        platform::Random& random;
        const platform::Resources& resources;
        // The WebSiteHost setting: where the version page, the update and the pages opened in
        // the browser are.
        std::string WebSiteHost;
        // The updates folder is made in it.
        std::filesystem::path dataFolder;
    };

    Updater(Windows windows, Services services);
    Updater(const Updater&) = delete;
    Updater& operator=(const Updater&) = delete;
    ~Updater();

    [[nodiscard]] bool frmUpdateLoaded() const { return m_run.frmUpdateLoaded; }
    [[nodiscard]] const UpdaterRun& run() const { return m_run; }
    [[nodiscard]] const UpdaterOpening& opening() const { return m_opening; }

    // Shows the window modally; `afterClose` runs once it has closed. Refused (false) while the
    // window is open.
    bool Open(std::function<void()> afterClose);

    // Reads the version page and shows what it found. Closing the window while the page is read
    // drops the answer.
    void CheckSiteVersion();

private:
    void Form_Load();
    void placeWindow();
    void Form_Unload();
    void LblUpdater_Click();
    void TimerDownload_Timer();
    void ImgSmily_Click();
    void LabelEtat2_Click();
    void ImgSmily_MouseMove();

    void nothingRead();
    void showNoUpdate(const Bilingual& message);
    void offerDownload();
    void showStatus(std::string text);
    void openSitePage(const std::string& pathAndQuery);
    [[nodiscard]] bool french() const;

    Windows m_windows;
    Services m_services;
    UpdaterRun m_run;
    UpdaterOpening m_opening;
    UpdaterTheme m_theme;
    UpdateDownload m_download;
};

} // namespace corvandel::updater
