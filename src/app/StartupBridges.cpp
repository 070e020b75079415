// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartupBridges.h"

#include "pictures/CardPackLoader.h"
#include "pictures/ResourcePictureLoader.h"
#include "platform/Log.h"
#include "shell/ShellState.h"
#include "shell/UtilitiesState.h"
#include "windows/FrmPeriod.h"

namespace corvandel::app {

// Start-up calls are passed on to the picture loaders, the layout and a small store of statistics.
// Pictures and the card pack go in through the loaders, and card faces are read back from the
// picture bank. The bridges hold references, so the objects behind them must outlive them.
PictureBridge::PictureBridge(pictures::ResourcePictureLoader& loader,
    pictures::CardPackLoader& packs,
    const shell::ShellState& shell,
    windows::FrmPeriod& frmPeriod)
    : m_loader(loader)
    , m_packs(packs)
    , m_shell(shell)
    , m_frmPeriod(frmPeriod)
{ }

void PictureBridge::LoadResourcePicture(
    std::string_view PictureRequestKey, std::string_view resourceName)
{
    m_loader.requestPicture(std::string(PictureRequestKey), resourceName);
}

void PictureBridge::LoadCardPack()
{
    // A pack that fails to load is logged and start-up goes on, since the caller gets no result.
    if (const auto loaded = m_packs.LoadCardPack(m_shell.CardPackName); !loaded) {
        platform::logWarning(
            "card pack " + m_shell.CardPackName + " not loaded: " + loaded.error());
    }
}

forms::PicturePtr PictureBridge::cardFace(common::CardNumber card) const
{
    // The card's number is the bank index itself, so number 5 reads img_Card[5]; the bank must
    // hold that index.
    return m_frmPeriod.bank.img_Card[card.number()].picture();
}

LayoutBridge::LayoutBridge(layout::Layout& layout, shell::UtilitiesState& utilities)
    : m_layout(layout)
    , m_utilities(utilities)
{ }

void LayoutBridge::measureScreenAtStart()
{
    m_layout.screen().measureScreenAtStart();
}

platform::ScreenSize LayoutBridge::lastScreenMeasure() const
{
    // Returns the stored width and height without measuring again, so measureScreenAtStart comes
    // first.
    return {m_layout.state().ScreenWidthPx.value, m_layout.state().ScreenHeightPx.value};
}

bool LayoutBridge::LargeLayout() const
{
    return m_layout.state().LargeLayout;
}

std::string LayoutBridge::MainWindowMode() const
{
    return m_layout.state().MainWindowMode;
}

void LayoutBridge::setMainWindowMode(std::string_view mode)
{
    m_layout.setMainWindowMode(std::string(mode));
}

void LayoutBridge::EcranResize()
{
    m_layout.screen().EcranResize();
    // Cleared after the layout has run, so the word stands until the new sizes are in place.
    m_utilities.ScreenChanged.clear();
}

void StartStatistics::restoreStatistics(
    const engine::Statistics& statistics, int PlayerMarathonWins, int ComputerMarathonWins)
{
    m_statistics = statistics;
    m_playerMarathonWins = PlayerMarathonWins;
    m_computerMarathonWins = ComputerMarathonWins;
}

} // namespace corvandel::app
