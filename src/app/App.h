// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole game: it owns the platform services, the timer scheduler and the desktop, the seven
// windows and one object per subsystem, in dependency order. Nothing of the game is global, so
// two Apps can run side by side in one process.

#include "app/BackdropBridges.h"
#include "app/ChooserBridges.h"
#include "app/LobbyBridges.h"
#include "app/PlatformServices.h"
#include "app/ScreenBridges.h"
#include "app/SkinBridges.h"
#include "app/StartupBridges.h"
#include "app/TableBridges.h"
#include "app/UpdaterBridges.h"
#include "common/RandomSource.h"
#include "engine/MatchEngine.h"
#include "engine/OnlineMailbox.h"
#include "forms/Desktop.h"
#include "forms/Scheduler.h"
#include "layout/Layout.h"
#include "online/Lobby.h"
#include "online/LobbyState.h"
#include "online/OnlinePlay.h"
#include "opponent/ComputerPlayer.h"
#include "pictures/CardPackLoader.h"
#include "pictures/GlowHovers.h"
#include "pictures/OwnPictureChooser.h"
#include "pictures/PictureSlots.h"
#include "pictures/PicturesState.h"
#include "pictures/ResourcePictureLoader.h"
#include "pictures/Skin.h"
#include "platform/Settings.h"
#include "shell/AboutBox.h"
#include "shell/BoardStyleChoice.h"
#include "shell/CardBackChoice.h"
#include "shell/CardPackChoice.h"
#include "shell/CribOptionsPanel.h"
#include "shell/FileUtilities.h"
#include "shell/HoverFeedback.h"
#include "shell/InstructionsScreen.h"
#include "shell/LanguageCaptions.h"
#include "shell/Music.h"
#include "shell/OptionsMenu.h"
#include "shell/PegColourChoice.h"
#include "shell/QuitCountdown.h"
#include "shell/ShellState.h"
#include "shell/Shutdown.h"
#include "shell/SoundDeviceRest.h"
#include "shell/SoundEffects.h"
#include "shell/StartPanel.h"
#include "shell/StartupChain.h"
#include "shell/StartupServices.h"
#include "shell/StartupSettings.h"
#include "shell/StatisticsSaveNotice.h"
#include "shell/StatisticsScreen.h"
#include "shell/SystemUtilities.h"
#include "shell/UtilitiesState.h"
#include "updater/Updater.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/Form3.h"
#include "windows/FormClient.h"
#include "windows/FormServer.h"
#include "windows/FrmPeriod.h"
#include "windows/frmUpdate.h"

#include <functional>
#include <memory>

namespace corvandel::app {

class App final : private shell::ProgramEnd
{
public:
    explicit App(PlatformServices services);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    // Services.
    platform::Machine& machine() { return *m_services.machine; }
    const platform::Resources& resources() const { return *m_services.resources; }
    platform::Audio& audio() { return *m_services.audio; }
    platform::Random& random() { return *m_services.random; }
    platform::PageText& pageText() { return *m_services.pageText; }
    platform::Download& download() { return *m_services.download; }
    platform::Browser& browser() { return *m_services.browser; }
    platform::PeerSocket& clientSocket() { return *m_services.clientSocket; }
    platform::PeerSocket& serverSocket() { return *m_services.serverSocket; }
    const platform::Settings& settings() const { return m_settings; }

    forms::Scheduler& scheduler() { return *m_scheduler; }
    forms::Desktop& desktop() { return m_desktop; }

    // Windows.
    windows::Form1& form1() { return m_form1; }
    windows::Form2& form2() { return m_form2; }
    windows::Form3& form3() { return m_form3; }
    windows::FrmPeriod& frmPeriod() { return m_frmPeriod; }
    windows::FormClient& formClient() { return m_formClient; }
    windows::FormServer& formServer() { return m_formServer; }
    windows::frmUpdate& updater() { return m_frmUpdate; }

    // The shell's small services.
    shell::UtilitiesState& utilities() { return m_utilities; }
    shell::SoundEffects& soundEffects() { return m_soundEffects; }
    shell::FileUtilities& fileUtilities() { return m_fileUtilities; }
    shell::SystemUtilities& systemUtilities() { return m_systemUtilities; }
    const shell::ShellState& shell() const { return m_shell; }
    const shell::Music& music() const { return m_music; }
    const shell::QuitCountdown& quitCountdown() const { return m_quitCountdown; }
    const shell::HoverFeedback& hoverFeedback() const { return m_hoverFeedback; }

    // The pictures, the skin and the table layout.
    const pictures::PicturesState& picturesState() const { return m_picturesState; }
    pictures::Skin& skin() { return m_skin; }
    layout::Layout& layout() { return m_layout; }
    // The updater; the about box's link opens its window (`updates().Open(...)`).
    updater::Updater& updates() { return m_updater; }
    // The match engine on the game table.
    const engine::EngineState& engine() const { return m_engine.state(); }
    // Online play: the peer link, the game messages, the move limit and the take-over.
    online::OnlinePlay& onlinePlay() { return m_onlinePlay; }
    engine::OnlineMailbox& onlineMailbox() { return m_online; }
    const engine::OnlineMailbox& onlineMailbox() const { return m_online; }
    // BEGIN, as the crib-options panel and the lobby's start of an agreed game press it.
    void LblBegin_Click() { m_engine.LblBegin_Click(); }
    // The lobby of online play.
    online::Lobby& lobby() { return m_lobby; }
    const online::LobbyState& lobbyState() const { return m_lobbyState; }
    // The statistics and marathon counts read from the statistics file at start.
    const StartStatistics& startStatistics() const { return m_startStatistics; }

    bool quitRequested() const { return m_quitRequested; }

    // Starts the game: the panel window shows first and chains the rest of the start-up.
    void start();
    // QuitAll: unloads every loaded window in its order and tells the owner to end the program.
    void quit();
    // Called once when the game has ended; the program leaves its event loop there.
    void setOnQuit(std::function<void()> onQuit) { m_onQuit = std::move(onQuit); }

private:
    void endProgram() override;

    PlatformServices m_services;
    platform::Settings m_settings;
    std::unique_ptr<forms::Scheduler> m_scheduler;
    forms::Desktop m_desktop;
    // The game's sounds and tunes go through it: it rests the device while all is silent.
    shell::SoundDeviceRest m_soundDevice;

    windows::Form2 m_form2;
    windows::FrmPeriod m_frmPeriod;
    windows::Form3 m_form3;
    windows::FormServer m_formServer;
    windows::FormClient m_formClient;
    windows::Form1 m_form1;
    windows::frmUpdate m_frmUpdate;

    shell::UtilitiesState m_utilities;
    shell::SoundEffects m_soundEffects;
    shell::FileUtilities m_fileUtilities;
    shell::SystemUtilities m_systemUtilities;
    shell::ShellState m_shell;

    pictures::PicturesState m_picturesState;
    pictures::PictureSlots m_pictureSlots;
    pictures::ResourcePictureLoader m_pictureLoader;
    pictures::CardPackLoader m_cardPacks;
    SkinServicesBridge m_skinServices;
    pictures::Skin m_skin;
    pictures::GlowHovers m_glowHovers;
    SkinLookServices m_look;
    DecorationBridge m_decorationBridge;
    layout::Layout m_layout;
    ChooserBridge m_chooserBridge;
    pictures::OwnPictureChooser m_chooser;

    PictureBridge m_pictureBridge;
    LayoutBridge m_layoutBridge;
    ScreenBridge m_screens;
    shell::Music m_music;
    StartStatistics m_startStatistics;
    shell::LanguageCaptions m_captions;
    StartupSkinBridge m_startupSkin;
    shell::Shutdown m_shutdown;

    OptionsBridge m_optionsBridge;
    shell::OptionsMenu m_optionsMenu;
    shell::CribOptionsPanel m_cribOptions;
    shell::CardPackChoice m_packChoice;
    shell::CardBackChoice m_backChoice;
    shell::BoardStyleChoice m_boardChoice;
    shell::PegColourChoice m_pegChoice;
    TableSoundBridge m_tableSound;
    TablePicturesBridge m_tablePictures;
    TableLayoutBridge m_tableLayout;
    TableOptionsBridge m_tableOptions;
    shell::StatisticsSaveNotice m_saveNotice;
    TableSettingsBridge m_tableSettings;
    engine::OnlineMailbox m_online;
    common::RandomSourceOf<platform::Random> m_engineRandom;
    // The lobby's state and its calls stand before online play, which calls it.
    online::LobbyState m_lobbyState;
    LobbyServicesBridge m_lobbyServices;
    online::OnlinePlay m_onlinePlay;
    opponent::ComputerPlayer m_opponent;
    engine::MatchEngine m_engine;
    EngineStartBridge m_engineStart;

    LobbyNeedsBridge m_lobbyNeeds;
    LobbyPeerLink m_lobbyLink;
    online::Lobby m_lobby;
    UpdaterShellBridge m_updaterShell;
    SkinUpdaterLook m_updaterLook;
    updater::Updater m_updater;

    shell::StatisticsScreen m_statisticsScreen;
    shell::AboutBox m_aboutBox;
    shell::InstructionsScreen m_instructions;
    shell::QuitCountdown m_quitCountdown;
    shell::HoverFeedback m_hoverFeedback;

    shell::StartupSettings m_startupSettings;
    shell::StartPanel m_startPanel;
    shell::StartupChain m_startupChain;

    std::function<void()> m_onQuit;
    bool m_quitRequested = false;
};

} // namespace corvandel::app
