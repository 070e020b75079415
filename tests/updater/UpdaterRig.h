// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The updater on its own: its window with the game and panel windows beside it on a virtual
// clock, a shell that records its sounds, a skin the test sets, and the page text and download
// the test chooses (fakes, or the real ones against a loopback server).

#include "forms/Clock.h"
#include "forms/Desktop.h"
#include "forms/Scheduler.h"
#include "support/RecordingBrowser.h"
#include "support/TempFolder.h"
#include "support/TestRandom.h"
#include "support/TestResources.h"
#include "updater/Updater.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/frmUpdate.h"

#include <QColor>

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace corvandel::testing {

// The version page on the site of the default settings.
inline constexpr const char* kVersionPageUrl =
    "https://corvandel-cribbage.example/ZEZadoziva/QVCGVN.html";

// How far the window's side rules reach in from its edges, where no letter may lie.
inline constexpr int kWindowRimPx = 5;

// A small picture of one colour, a distinct object at each call.
[[nodiscard]] forms::PicturePtr plainPicture(QColor colour);

class RecordingShell final : public updater::UpdaterServices
{
public:
    [[nodiscard]] bool LanguageIsFrench() const override { return french; }
    [[nodiscard]] std::string ProgramVersion() const override { return version; }
    void SonsHear(std::string_view SoundName) override { sounds.emplace_back(SoundName); }

    bool french = false;
    std::string version = "4.78";
    std::vector<std::string> sounds;
};

// A skin whose every picture is a distinct object, so a test can tell which one a control shows.
class TestLook final : public updater::UpdaterLook
{
public:
    TestLook();

    [[nodiscard]] updater::UpdaterSkin updaterSkin() const override { return skin; }
    [[nodiscard]] bool backdropWindowLoaded() const override { return backdropLoaded; }
    [[nodiscard]] forms::PicturePtr tubesHorizontalBackground() const override
    {
        return tubesHorizontal;
    }
    [[nodiscard]] forms::PicturePtr tubesVerticalBackground() const override
    {
        return tubesVertical;
    }
    [[nodiscard]] forms::PicturePtr velourBackground() const override { return velour; }
    [[nodiscard]] forms::PicturePtr smallSuitPicture(int number) const override;
    [[nodiscard]] forms::PicturePtr scoreBoardBackdrop(std::string_view resourceName) override;
    [[nodiscard]] bool buttonGlowRunning() const override { return glowRunning; }
    void startUpdaterGlow() override;
    void stopButtonGlow() override;

    updater::UpdaterSkin skin;
    bool backdropLoaded = true;
    forms::PicturePtr tubesHorizontal;
    forms::PicturePtr tubesVertical;
    forms::PicturePtr velour;
    forms::PicturePtr marble;
    std::map<int, forms::PicturePtr> suits;
    std::vector<std::string> marbleRequests;
    bool glowRunning = false;
    int glowStarts = 0;
    int glowStops = 0;
};

struct UpdaterRigOptions
{
    std::string WebSiteHost = "corvandel-cribbage.example";
    std::uint64_t seed = 1;
};

class UpdaterRig
{
public:
    UpdaterRig(
        platform::PageText& pageText, platform::Download& download, UpdaterRigOptions options = {});

    // Opens the window as the about box's link does; counts the closes.
    void open();
    void advance(std::chrono::milliseconds duration) { scheduler.advance(duration); }
    // Verify, and the countdown up to the check.
    void verify();
    [[nodiscard]] std::filesystem::path updatesFolder() const;

    forms::VirtualClock clock;
    forms::Scheduler scheduler {clock};
    forms::Desktop desktop {scheduler};
    windows::Form2 form2 {desktop};
    windows::Form1 form1 {desktop};
    windows::frmUpdate form {desktop};
    RecordingShell shell;
    TestLook look;
    RecordingBrowser browser;
    TestRandom random;
    TestResources resources;
    TempFolder folder;
    int closes = 0;
    updater::Updater updater;
};

} // namespace corvandel::testing
