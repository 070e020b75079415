// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/App.h"

#include "pictures/DesignPictures.h"
#include "pictures/WindowPictureSlots.h"

#include <variant>

namespace corvandel::app {

// Builds the whole game from one set of platform services, joins its parts and takes the joins
// apart again at the end. Members are built in the order the header declares them, whatever the
// order here, so a reference to a later member, such as the engine given to the skin's services,
// may be stored but not used until that member stands. The initialisers read m_services because
// the parameter has been moved from. The body fills in the pointers and handlers that the build
// order could not supply; start() then shows the first window, and quit() leads through the
// shutdown object to endProgram().
App::App(PlatformServices services)
    : m_services(std::move(services))
    , m_settings(m_services.settings)
    , m_scheduler(std::visit(
          [](auto& clock) { return std::make_unique<forms::Scheduler>(*clock); }, m_services.clock))
    , m_desktop(*m_scheduler)
    , m_soundDevice(*m_services.audio, m_desktop)
    , m_form2(m_desktop)
    , m_frmPeriod(m_desktop)
    , m_form3(m_desktop)
    , m_formServer(m_desktop)
    , m_formClient(m_desktop)
    , m_form1(m_desktop)
    , m_frmUpdate(m_desktop)
    , m_soundEffects(m_utilities, *m_services.resources, m_soundDevice)
    , m_fileUtilities(m_utilities, m_services.machine->dataFolder())
    , m_systemUtilities(m_utilities, *m_services.machine)
    , m_pictureLoader(m_picturesState, *m_services.resources, m_pictureSlots)
    , m_cardPacks(m_picturesState, *m_services.resources, m_frmPeriod, m_form1)
    , m_skinServices({m_shell,
          m_utilities,
          m_soundEffects,
          m_music,
          m_startupChain,
          m_layout,
          m_engine,
          m_chooser,
          m_form2})
    , m_skin({m_form1, m_form2, m_form3, m_frmPeriod, m_formClient},
          m_picturesState,
          m_pictureLoader,
          *m_services.random,
          m_skinServices)
    , m_glowHovers(m_form1, m_skin.glow())
    , m_look(m_skin, m_shell, m_utilities, m_soundEffects, m_form1, m_form2)
    , m_decorationBridge(m_look)
    , m_layout({m_form1, m_form2, m_form3, m_frmPeriod, m_frmUpdate},
          {*m_services.machine, *m_services.random, m_look, m_look, m_decorationBridge})
    , m_chooserBridge(m_shell, m_skin, *m_services.machine)
    , m_chooser(m_picturesState, {m_form1, m_form2, m_frmPeriod}, m_pictureLoader, m_chooserBridge)
    , m_pictureBridge(m_pictureLoader, m_cardPacks, m_shell, m_frmPeriod)
    , m_layoutBridge(m_layout, m_utilities)
    , m_screens({m_pictureLoader,
          *m_services.resources,
          m_layout,
          m_engine,
          m_online,
          m_updater,
          m_skin,
          m_form3})
    , m_music(m_shell, m_form1, m_screens, *m_services.resources, m_soundDevice, *m_services.random)
    , m_captions(m_shell, m_form1, m_form2)
    , m_startupSkin(m_skin, *m_services.resources, {m_form2, m_form3, m_frmPeriod, m_formServer})
    , m_shutdown(m_shell,
          {m_form1, m_form2, m_form3, m_frmPeriod, m_formClient, m_formServer, m_frmUpdate},
          *this)
    , m_optionsBridge({m_layout, m_pictureLoader, m_picturesState, m_chooser, m_skin, m_form2})
    , m_optionsMenu(m_form1, m_optionsBridge, m_utilities, m_soundEffects)
    , m_cribOptions(m_shell, m_form1, m_optionsBridge, m_utilities, m_soundEffects)
    , m_packChoice(m_shell,
          m_form1,
          m_frmPeriod,
          m_optionsBridge,
          {m_utilities, m_soundEffects, *m_services.random})
    , m_backChoice(
          m_form1, m_frmPeriod, m_optionsBridge, {m_utilities, m_soundEffects, *m_services.random})
    , m_boardChoice(
          m_shell, m_form1, m_optionsBridge, {m_utilities, m_soundEffects, *m_services.random})
    , m_pegChoice(m_form1, m_optionsBridge, {m_utilities, m_soundEffects, *m_services.random})
    , m_tableSound(m_utilities, m_soundEffects)
    , m_tablePictures({m_pictureLoader,
          m_cardPacks,
          m_picturesState,
          m_shell,
          m_skin,
          m_layout,
          m_form1,
          m_form2,
          m_formServer,
          m_frmPeriod})
    , m_tableLayout(m_layout)
    , m_tableOptions(m_optionsMenu, m_cribOptions)
    , m_saveNotice(m_shell, m_form1, *m_services.machine)
    , m_tableSettings(m_shell)
    , m_engineRandom(*m_services.random)
    , m_lobbyServices(m_formClient, m_lobbyState)
    , m_onlinePlay({m_form1,
          m_desktop,
          *m_services.clientSocket,
          *m_services.serverSocket,
          m_online,
          m_lobbyServices,
          m_engineRandom,
          m_tableSettings,
          m_settings.PeerPort})
    , m_opponent(m_engineRandom)
    , m_engine(m_form1,
          engine::TableServices {m_tableSound,
              m_tablePictures,
              m_tableLayout,
              m_tableOptions,
              m_saveNotice,
              m_tableSettings,
              m_onlinePlay,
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
          m_frmUpdate,
          m_formClient,
          m_onlinePlay,
          m_skin})
    , m_lobbyLink(m_onlinePlay.link())
    , m_lobby(m_lobbyState,
          m_online,
          {m_formClient, m_form1},
          m_lobbyNeeds,
          m_lobbyLink,
          {*m_services.pageText, *m_services.random, m_settings})
    , m_updaterShell(m_shell, m_utilities, m_soundEffects)
    , m_updaterLook(m_skin, {m_form1, m_form3, m_frmUpdate}, m_pictureLoader, m_pictureSlots)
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
    , m_statisticsScreen(
          m_shell, m_form1, m_form2, m_screens, *m_services.random, m_utilities, m_soundEffects)
    , m_aboutBox(m_shell,
          m_form1,
          m_form2,
          m_frmUpdate,
          m_settings.WebSiteHost,
          {m_screens, *m_services.browser, *m_services.random, m_utilities, m_soundEffects})
    , m_instructions(m_shell, m_form1, m_form2, m_screens, m_utilities, m_soundEffects)
    , m_quitCountdown(m_shell,
          m_form1,
          {m_screens,
              *m_services.pageText,
              m_settings,
              *m_services.random,
              m_utilities,
              m_soundEffects,
              m_shutdown})
    , m_hoverFeedback(m_form1, m_frmPeriod, m_layoutBridge, m_screens)
    , m_startupSettings(m_shell,
          m_form1,
          m_form2,
          m_services.machine->dataFolder(),
          {*m_services.random, m_pictureBridge, m_engineStart, m_captions})
    , m_startPanel(m_shell, m_form1, *m_services.machine, m_layoutBridge, m_captions, m_shutdown)
    , m_startupChain(m_shell,
          {m_form1, m_form2, m_form3, m_frmPeriod, m_formClient, m_formServer, m_frmUpdate},
          {*m_services.machine,
              *m_services.random,
              m_utilities,
              m_soundEffects,
              m_systemUtilities,
              m_pictureBridge,
              m_startupSkin,
              m_layoutBridge,
              m_music,
              m_startupSettings,
              m_shutdown})
{
    // The desktop learns the screen's size here, before start() shows a window. The machine gives
    // plain numbers, which are wrapped as forms::Pixels.
    const platform::ScreenSize screen = m_services.machine->screenSize();
    m_desktop.setScreenSize(forms::Pixels {screen.widthPx}, forms::Pixels {screen.heightPx});
    // Once the pictures have settled, the pages of the built-in resources read for them go.
    m_desktop.setPicturesReleasedListener([this] { m_services.resources->releaseReadBytes(); });
    // The slot table is built empty-handed with the other members and is tied to the windows' own
    // places only here, once all those windows exist.
    pictures::bindWindowPictureSlots(m_pictureSlots, m_form1, m_form2, m_frmPeriod);
    pictures::bindBackdropPictureSlots(m_pictureSlots, m_form3);
    // These loads write into the windows directly from the resources, so they need the windows and
    // the services but neither the engine nor the lobby.
    pictures::loadGameWindowDesignPictures(*m_services.resources, m_form1, m_frmPeriod);
    pictures::loadPanelWindowDesignPictures(*m_services.resources, m_form2);
    pictures::loadDecorationDesignPictures(*m_services.resources, m_form2, m_form3);
    pictures::loadLobbyDesignPictures(*m_services.resources, m_formClient);
    // From here on the circles between parts are closed. Each of these objects had to be built
    // before the one it now receives, because that one, or something on the way to it, takes the
    // earlier object in its constructor. The pointers lead to members of this App, so the
    // destructor has to clear them.
    m_lobbyServices.setLobby(&m_lobby);
    m_tableSettings.setLobbyState(&m_lobbyState);
    m_optionsBridge.setEngine(&m_engine);
    m_decorationBridge.setEngine(&m_engine);
    m_chooserBridge.setEngine(&m_engine);
    // The handler holds a plain pointer to this App and reaches the engine through it. The label
    // belongs to Form1, which is destroyed after the engine, so the destructor removes the handler
    // first.
    m_form1.options.LblBegin.onClick = [this] { m_engine.LblBegin_Click(); };
    // A game may end while the menu stays open: its Cancel entry then has nothing to cancel.
    m_form1.options.LblCancelGame.onClick = [this] {
        if (!m_engine.state().NoGameRunning) {
            m_engine.LblCancelGame_Click();
        }
    };
    // The engine takes m_onlinePlay as one of its services and is therefore built after it; this
    // call gives online play the way back.
    m_onlinePlay.setEngine(&m_engine);
    // Unloading a link window closes its end of the link.
    const auto closeEnd = [this](online::LinkRole end) {
        // The link is looked up at the time of the unload, not when the handler is made.
        online::PeerLink& link = m_onlinePlay.link();
        // An end that is already closed gets no second close: if a window unloads while its end is
        // Closed, the link is left untouched.
        if (link.state(end) != platform::PeerSocketState::Closed) {
            link.close(end, online::CloseKind::Quiet);
        }
    };
    // The handlers take their own copy of closeEnd, since the local one is gone when the
    // constructor returns. The copy holds nothing but the pointer to this App.
    m_formClient.onUnload = [closeEnd] { closeEnd(online::LinkRole::Client); };
    m_formServer.onUnload = [closeEnd] { closeEnd(online::LinkRole::Server); };
}

// Clears the handlers and back pointers while every member still stands. Members are then
// destroyed in the reverse of their declared order, so the engine goes before online play and the
// bridges that point to it, and the windows outlive them all. A pointer or handler left in place
// could lead to a destroyed object during that time.
App::~App()
{
    m_desktop.setPicturesReleasedListener(nullptr);
    m_form1.options.LblBegin.onClick = nullptr;
    m_form1.options.LblCancelGame.onClick = nullptr;
    // With a null engine the decoration and chooser bridges answer that no game is running instead
    // of asking one.
    m_optionsBridge.setEngine(nullptr);
    m_decorationBridge.setEngine(nullptr);
    m_tableSettings.setLobbyState(nullptr);
    // With a null lobby the services bridge drops lobby calls and reports no request panel.
    m_lobbyServices.setLobby(nullptr);
    m_chooserBridge.setEngine(nullptr);
    // Both windows outlive m_onlinePlay, so an unload after its destruction would otherwise ask a
    // dead link for its state.
    m_formClient.onUnload = nullptr;
    m_formServer.onUnload = nullptr;
    m_onlinePlay.setEngine(nullptr);
}

// The end of the game is not told by this call returning but by endProgram() through the m_onQuit
// callback.
void App::start()
{
    m_form2.show();
}

// Asks the shutdown object to end the game; it was given this App as its ProgramEnd and can call
// endProgram() back. The flag is set there and not here, so a second quit() before that point runs
// QuitAll again, while one after it does nothing.
void App::quit()
{
    if (!m_quitRequested) {
        m_shutdown.QuitAll();
    }
}

// Reached through the private ProgramEnd base. However often it is called, the owner is told at
// most once.
void App::endProgram()
{
    if (m_quitRequested) {
        return;
    }
    // Set before the callback runs, so that a quit() or endProgram() made from inside the callback
    // returns at once.
    m_quitRequested = true;
    // Without a callback only the flag records the end. One set later is not called for it, so the
    // owner should set it before start().
    if (m_onQuit) {
        m_onQuit();
    }
}

} // namespace corvandel::app
