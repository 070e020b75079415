// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/App.h"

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
{
    const platform::ScreenSize screen = m_services.machine->screenSize();
    m_desktop.setScreenSize(forms::Pixels {screen.widthPx}, forms::Pixels {screen.heightPx});
    m_form2.onUnload = [this] { quit(); };
}

App::~App()
{
    m_form2.onUnload = nullptr;
    m_services.audio->setOnTuneEnded(nullptr);
}

void App::start()
{
    m_form2.show();
}

void App::quit()
{
    if (m_quitRequested) {
        return;
    }
    m_quitRequested = true;
    forms::Window* const order[] = {
        &m_frmPeriod, &m_frmUpdate, &m_form3, &m_form1, &m_formClient, &m_formServer, &m_form2};
    for (forms::Window* window : order) {
        if (window->loaded()) {
            window->unload();
        }
    }
    if (m_onQuit) {
        m_onQuit();
    }
}

} // namespace corvandel::app
