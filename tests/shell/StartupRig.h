// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shell's start-up on a virtual clock: the seven windows, the start-up objects wired as the
// App wires them, fakes of the platform and recording stand-ins for the rooms around the shell.

#include "forms/Clock.h"
#include "forms/Desktop.h"
#include "forms/Scheduler.h"
#include "shell/LanguageCaptions.h"
#include "shell/ShellState.h"
#include "shell/Shutdown.h"
#include "shell/SoundEffects.h"
#include "shell/StartPanel.h"
#include "shell/StartupChain.h"
#include "shell/StartupServices.h"
#include "shell/StartupSettings.h"
#include "shell/SystemUtilities.h"
#include "shell/UtilitiesState.h"
#include "support/FakeMachine.h"
#include "support/FakeResources.h"
#include "support/RecordingAudio.h"
#include "support/ScriptedRandom.h"
#include "support/TempFolder.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/Form3.h"
#include "windows/FormClient.h"
#include "windows/FormServer.h"
#include "windows/FrmPeriod.h"
#include "windows/frmUpdate.h"

#include <QImage>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace corvandel::testing {

class RecordingPictures final : public shell::StartupPictures
{
public:
    void LoadResourcePicture(
        std::string_view PictureRequestKey, std::string_view resourceName) override;
    void LoadCardPack() override { ++cardPackLoads; }
    // One picture per card, the same object at every request.
    [[nodiscard]] forms::PicturePtr cardFace(common::CardNumber card) const override;

    std::vector<std::pair<std::string, std::string>> requests;
    int cardPackLoads = 0;

private:
    mutable std::map<int, forms::PicturePtr> m_faces;
};

// The skin as the start-up sees it: the start-up skin starts the music, and applying the colour
// set gives the start window its close box and ends the skin at once.
class StandInSkin final : public shell::StartupSkin
{
public:
    StandInSkin(windows::Form1& form1, shell::StartupMusic& music)
        : m_form1(form1)
        , m_music(music)
    { }

    void PickStartupSkin() override { m_music.xMidiJoue(); }
    void ApplyColourSet() override
    {
        QImage closeBox(11, 11, QImage::Format_RGB32);
        closeBox.fill(Qt::darkRed);
        m_form1.layout.ImgXoutA.setPicture(forms::Picture::fromImage(closeBox));
        m_form1.start.ImgCloseWndw.setPicture(m_form1.layout.ImgXoutA.picture());
        if (onSkinFinished) {
            onSkinFinished();
        }
    }

    std::function<void()> onSkinFinished;

private:
    windows::Form1& m_form1;
    shell::StartupMusic& m_music;
};

class RecordingStartupServices final : public shell::StartupLayout,
                                       public shell::StartupMusic,
                                       public shell::StartupEngine,
                                       public shell::ProgramEnd
{
public:
    explicit RecordingStartupServices(platform::Machine& machine)
        : m_machine(machine)
    { }

    // The table layout's screen values, measured by the start-up rule.
    void measureScreenAtStart() override;
    [[nodiscard]] platform::ScreenSize lastScreenMeasure() const override { return screen; }
    [[nodiscard]] bool LargeLayout() const override { return largeLayout; }
    [[nodiscard]] std::string MainWindowMode() const override { return mainWindowMode; }
    void setMainWindowMode(std::string_view mode) override { mainWindowMode = mode; }
    void EcranResize() override { ++resizes; }
    void xMidiJoue() override { ++musicStarts; }
    void closeMusicDevice() override { ++musicCloses; }
    void restoreStatistics(const engine::Statistics& statistics,
        int PlayerMarathonWins,
        int ComputerMarathonWins) override;
    void PlaceMarathonMarkers() override { ++markerPlacements; }
    void endProgram() override { ++programEnds; }

    platform::ScreenSize screen;
    bool largeLayout = false;
    bool screenHasMargin = false;
    std::string mainWindowMode;
    int resizes = 0;
    int musicStarts = 0;
    int musicCloses = 0;
    int markerPlacements = 0;
    int programEnds = 0;
    int restores = 0;
    engine::Statistics statistics;
    int playerMarathonWins = -1;
    int computerMarathonWins = -1;

private:
    platform::Machine& m_machine;
};

// The draws a start-up takes, in order.
struct StartDraws
{
    int splashVariant = 1; // 1..17
    int board = 1; // 1..6
    int pack = 1; // 1..8
    int cribSuit = 1; // 1..4
    int cribOrder = 1; // 1..4
};

class StartupRig
{
public:
    explicit StartupRig(platform::ScreenSize screen = {1024, 768});

    // Queues the draws of one start-up.
    void script(const StartDraws& draws);
    // The program starts: the panel window loads.
    void launch();
    // Moves the virtual clock on to `at` after the launch.
    void advanceTo(std::chrono::milliseconds at);
    // The start window ready for clicks: launched, and the start-up over.
    void startUp(const StartDraws& draws = {});
    void setScreen(platform::ScreenSize screen);

    TempFolder folder;
    FakeMachine machine {folder.path()};
    FakeResources resources;
    RecordingAudio audio;
    ScriptedRandom random;
    forms::VirtualClock clock;
    forms::Scheduler scheduler {clock};
    forms::Desktop desktop {scheduler};

    windows::Form2 form2 {desktop};
    windows::FrmPeriod frmPeriod {desktop};
    windows::Form3 form3 {desktop};
    windows::FormServer formServer {desktop};
    windows::FormClient formClient {desktop};
    windows::Form1 form1 {desktop};
    windows::frmUpdate formUpdate {desktop};

    shell::ShellState state;
    shell::UtilitiesState utilities;
    shell::SoundEffects sounds {utilities, resources, audio};
    shell::SystemUtilities system {utilities, machine};
    RecordingPictures pictures;
    RecordingStartupServices services {machine};
    StandInSkin skin {form1, services};
    shell::LanguageCaptions captions {state, form1, form2};
    shell::ShellWindows windows {
        form1, form2, form3, frmPeriod, formClient, formServer, formUpdate};
    shell::Shutdown shutdown {state, windows, services};
    shell::StartupSettings settings {
        state, form1, form2, folder.path(), {random, pictures, services, captions}};
    shell::StartPanel panel {state, form1, machine, services, captions, shutdown};
    shell::StartupChain chain {state,
        windows,
        {machine,
            random,
            utilities,
            sounds,
            system,
            pictures,
            skin,
            services,
            services,
            settings,
            shutdown}};

private:
    std::chrono::milliseconds m_launchedAt {0};
};

} // namespace corvandel::testing
