// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ChooserBridges.h"

#include "app/StartupBridges.h"
#include "engine/MatchEngine.h"
#include "pictures/OwnPictureChooser.h"
#include "pictures/PicturesState.h"
#include "platform/Machine.h"
#include "shell/ShellState.h"
#include "shell/SoundEffects.h"
#include "shell/UtilitiesState.h"
#include "windows/Form1.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace corvandel::app {

PlainBackgrounds::PlainBackgrounds(Parts parts)
    : m_parts(parts)
{
    m_parts.form1.options.LblBoardColor.onClick = [this] { LblBoardColor_Click(); };
}

PlainBackgrounds::~PlainBackgrounds()
{
    m_parts.form1.options.LblBoardColor.onClick = nullptr;
}

void PlainBackgrounds::LblBoardColor_Click()
{
    windows::Form1& form1 = m_parts.form1;
    const bool started = m_parts.shell.StartupState == "CribGameLoaded";
    form1.options.FrameOptions.setVisible(false);
    form1.options.LblBoardColor.setFontBold(false);
    if (started) {
        form1.setEnabled(false);
    }
    placeBoardBackground();
    if (m_parts.pictures.AutomaticBackgroundRequest != pictures::chooser::kRandomBackground
        && started) {
        m_parts.chooser.openChooser();
        return;
    }
    windows::Form1Table& table = form1.table;
    for (forms::Image* background :
        {&table.ImgBckPic, &table.ImageBoardBck, &table.ImgBackPyrCards, &table.ImgBackPCcards}) {
        background->setPicture(nullptr);
    }
    if (started) {
        m_parts.utilities.SoundName = "KXBOOR1";
        m_parts.sounds.SonsHear();
    }
    m_parts.chooser.automaticRequestDone();
}

// The table picture continues under the peg board: the board's background shows the part of it
// that lies there.
void PlainBackgrounds::placeBoardBackground()
{
    windows::Form1Table& table = m_parts.form1.table;
    const forms::Length overlap = table.FrameBoxes.width() - table.FrameCribBoard.width();
    table.ImageBoardBck.move(
        -overlap, forms::Twips {0}, table.ImgBckPic.width(), table.ImgBckPic.height());
}

ChooserBridge::ChooserBridge(
    const shell::ShellState& shell, const PlainLookServices& look, const platform::Machine& machine)
    : m_shell(shell)
    , m_look(look)
    , m_machine(machine)
{ }

bool ChooserBridge::LanguageIsFrench() const
{
    return m_shell.LanguageIsFrench;
}

bool ChooserBridge::NoGameRunning() const
{
    return m_engine == nullptr || m_engine->state().NoGameRunning;
}

std::string ChooserBridge::CurrentColourSet() const
{
    return m_look.CurrentColourSet();
}

std::filesystem::path ChooserBridge::homeFolder() const
{
    return m_machine.homeFolder();
}

void ChooserBridge::LblBoardColor_Click()
{
    if (m_backgrounds != nullptr) {
        m_backgrounds->LblBoardColor_Click();
    }
}

forms::PicturePtr ChooserBridge::TilePicture(const forms::Picture& tile, forms::Size target)
{
    const int width = std::max(target.width.pixels().value, 1);
    const int height = std::max(target.height.pixels().value, 1);
    const int tileWidth = std::max(tile.width().value, 1);
    const int tileHeight = std::max(tile.height().value, 1);
    QImage surface(width, height, QImage::Format_ARGB32_Premultiplied);
    surface.fill(Qt::transparent);
    QPainter painter(&surface);
    for (int column = 0; column <= width / tileWidth; ++column) {
        for (int row = 0; row <= height / tileHeight; ++row) {
            painter.drawImage(column * tileWidth, row * tileHeight, tile.image());
        }
    }
    painter.end();
    return forms::Picture::fromImage(std::move(surface));
}

} // namespace corvandel::app
