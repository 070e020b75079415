// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/App.h"

#include "pictures/DesignPictures.h"
#include "pictures/WindowPictureSlots.h"

namespace corvandel::app {

App::App(PlatformServices services)
    : m_services(std::move(services))
    , m_settings(platform::loadSettings(m_services.machine->dataFolder()))
    , m_scheduler(*m_services.clock)
    , m_desktop(m_scheduler)
    , m_form2(m_desktop)
    , m_frmPeriod(m_desktop)
    , m_form3(m_desktop)
    , m_formServer(m_desktop)
    , m_formClient(m_desktop)
    , m_form1(m_desktop)
    , m_frmUpdate(m_desktop)
    , m_soundEffects(m_utilities, *m_services.resources, *m_services.audio)
    , m_fileUtilities(m_utilities, m_services.machine->dataFolder())
    , m_systemUtilities(m_utilities, *m_services.machine)
    , m_pictureLoader(m_picturesState, *m_services.resources, m_pictureSlots)
    , m_cardPacks(m_picturesState, *m_services.resources, m_frmPeriod)
    , m_plainLook(m_shell, m_utilities, m_soundEffects)
    , m_layout({m_form1, m_form2, m_form3, m_frmPeriod, m_frmUpdate},
          {*m_services.machine, *m_services.random, m_plainLook, m_plainLook})
    , m_chooserBridge(m_shell, m_plainLook, *m_services.machine)
    , m_chooser(m_picturesState, {m_form1, m_form2, m_frmPeriod}, m_pictureLoader, m_chooserBridge)
    , m_backgrounds({m_form1, m_shell, m_picturesState, m_chooser, m_utilities, m_soundEffects})
    , m_pictureBridge(m_pictureLoader, m_cardPacks, m_shell, m_frmPeriod)
    , m_layoutBridge(m_layout, m_utilities)
    , m_captions(m_shell, m_form1, m_form2)
    , m_skin(m_form1, m_music)
    , m_shutdown(m_shell,
          {m_form1, m_form2, m_form3, m_frmPeriod, m_formClient, m_formServer, m_frmUpdate},
          *this)
    , m_optionsBridge({m_layout, m_pictureLoader, m_picturesState, m_chooser, m_plainLook})
    , m_optionsMenu(m_form1, m_optionsBridge, m_utilities, m_soundEffects)
    , m_cribOptions(m_shell, m_form1, m_optionsBridge, m_utilities, m_soundEffects)
    , m_packChoice(m_shell,
          m_form1,
          m_frmPeriod,
          m_optionsBridge,
          {m_utilities, m_soundEffects, m_fileUtilities, *m_services.random})
    , m_backChoice(m_form1,
          m_frmPeriod,
          m_optionsBridge,
          {m_utilities, m_soundEffects, m_fileUtilities, *m_services.random})
    , m_boardChoice(m_shell,
          m_form1,
          m_optionsBridge,
          {m_utilities, m_soundEffects, m_fileUtilities, *m_services.random})
    , m_pegChoice(m_form1,
          m_optionsBridge,
          {m_utilities, m_soundEffects, m_fileUtilities, *m_services.random})
    , m_tableSound(m_utilities, m_soundEffects)
    , m_tablePictures({m_pictureLoader,
          m_cardPacks,
          m_picturesState,
          m_shell,
          m_plainLook,
          m_layout,
          m_form1,
          m_frmPeriod})
    , m_tableLayout(m_layout)
    , m_tableOptions(m_optionsMenu, m_cribOptions)
    , m_tableSettings(m_shell)
    , m_engineRandom(*m_services.random)
    , m_opponent(m_engineRandom)
    , m_engine(m_form1,
          engine::TableServices {m_tableSound,
              m_tablePictures,
              m_tableLayout,
              m_tableOptions,
              m_tableSettings,
              m_peerLink,
              m_opponent},
          m_online,
          m_engineRandom,
          m_services.machine->dataFolder())
    , m_engineStart(m_startStatistics, m_engine)
    , m_lobbyNeeds({m_shell,
          m_utilities,
          m_soundEffects,
          m_optionsMenu,
          m_cribOptions,
          m_engine,
          m_pictureLoader,
          m_form1,
          m_form2,
          m_frmUpdate})
    , m_lobbyServices(m_formClient, m_lobbyState)
    , m_lobbyLink(*m_services.clientSocket,
          *m_services.serverSocket,
          m_online,
          m_lobbyServices,
          m_settings.PeerPort)
    , m_lobby(m_lobbyState,
          m_online,
          {m_formClient, m_form1},
          m_lobbyNeeds,
          m_lobbyLink,
          {*m_services.pageText, *m_services.random, m_settings})
    , m_updaterShell(m_shell, m_utilities, m_soundEffects)
    , m_updaterLook(m_form3, m_pictureLoader, m_pictureSlots)
    , m_updater({m_frmUpdate, m_form1, m_form2},
          {m_updaterShell,
              m_updaterLook,
              *m_services.pageText,
              *m_services.download,
              *m_services.browser,
              *m_services.random,
              *m_services.resources,
              m_settings.WebSiteHost,
              m_services.machine->dataFolder()})
    , m_startupSettings(m_shell,
          m_form1,
          m_form2,
          m_services.machine->dataFolder(),
          {m_fileUtilities,
              m_utilities,
              *m_services.random,
              m_pictureBridge,
              m_engineStart,
              m_captions})
    , m_startPanel(m_shell, m_form1, *m_services.machine, m_layoutBridge, m_captions, m_shutdown)
    , m_startupChain(m_shell,
          {m_form1, m_form2, m_form3, m_frmPeriod, m_formClient, m_formServer, m_frmUpdate},
          {*m_services.machine,
              *m_services.random,
              m_utilities,
              m_fileUtilities,
              m_soundEffects,
              m_systemUtilities,
              m_pictureBridge,
              m_skin,
              m_layoutBridge,
              m_music,
              m_startupSettings,
              m_shutdown})
{
    const platform::ScreenSize screen = m_services.machine->screenSize();
    m_desktop.setScreenSize(forms::Pixels {screen.widthPx}, forms::Pixels {screen.heightPx});
    pictures::bindWindowPictureSlots(m_pictureSlots, m_form1, m_form2, m_frmPeriod);
    pictures::loadGameWindowDesignPictures(*m_services.resources, m_form1, m_frmPeriod);
    pictures::loadLobbyDesignPictures(*m_services.resources, m_formClient);
    m_lobbyServices.setLobby(&m_lobby);
    m_peerLink.setLobby(&m_lobbyServices);
    m_tableSettings.setLobbyState(&m_lobbyState);
    m_skin.setOnSkinFinished([this] {
        const bool startingUp = m_shell.StartupState == "PrepareCrib";
        m_startupChain.onStartupSkinFinished();
        if (startingUp) {
            m_chooser.startupEnded();
        }
    });
    m_optionsBridge.setEngine(&m_engine);
    m_chooserBridge.setEngine(&m_engine);
    m_chooserBridge.setBackgrounds(&m_backgrounds);
    m_form1.options.LblBegin.onClick = [this] { m_engine.LblBegin_Click(); };
    m_form1.options.LblCancelGame.onClick = [this] { m_engine.LblCancelGame_Click(); };
}

App::~App()
{
    m_skin.setOnSkinFinished(nullptr);
    m_form1.options.LblBegin.onClick = nullptr;
    m_form1.options.LblCancelGame.onClick = nullptr;
    m_optionsBridge.setEngine(nullptr);
    m_tableSettings.setLobbyState(nullptr);
    m_peerLink.setLobby(nullptr);
    m_lobbyServices.setLobby(nullptr);
    m_chooserBridge.setEngine(nullptr);
    m_chooserBridge.setBackgrounds(nullptr);
    m_services.audio->setOnTuneEnded(nullptr);
}

void App::start()
{
    m_form2.show();
}

void App::quit()
{
    if (!m_quitRequested) {
        m_shutdown.QuitAll();
    }
}

void App::endProgram()
{
    if (m_quitRequested) {
        return;
    }
    m_quitRequested = true;
    if (m_onQuit) {
        m_onQuit();
    }
}

} // namespace corvandel::app
