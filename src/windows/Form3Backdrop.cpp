// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Form3Backdrop.h"

#include "forms/Window.h"

#include <chrono>
#include <initializer_list>

namespace corvandel::windows {

namespace {

void designPictureStore(forms::PictureBox& box)
{
    box.setScaleMode(forms::ScaleMode::Pixels);
    box.setBorderStyle(forms::BorderStyle::None);
    box.setVisible(false);
}

} // namespace

Form3Backdrop::Form3Backdrop(forms::Window& window)
    : PixSoorce(window, "PixSoorce")
    , picSuits(window, "picSuits")
    , newstar(window, 1, 24, "newstar")
    , ImgsmSuits(window, 1, 52, "ImgsmSuits")
    , Imgis4Suits(window, "Imgis4Suits")
    , ImgisThatch(window, "ImgisThatch")
    , ImgisTessel(window, "ImgisTessel")
    , ImgisNewThatch(window, "ImgisNewThatch")
    , ImgisMarble(window, "ImgisMarble")
    , ImgisShellFan(window, "ImgisShellFan")
    , ImgisStarNeon(window, "ImgisStarNeon")
    , ImgisCasino(window, "ImgisCasino")
    , ImgisTubeVert(window, "ImgisTubeVert")
    , ImgisTubeHor(window, "ImgisTubeHor")
    , ImgisVelour(window, "ImgisVelour")
    , ImgisPlaid(window, "ImgisPlaid")
    , TimerSuits(window, "TimerSuits")
{
    designPictureStore(PixSoorce);
    PixSoorce.setAutoSize(true);
    designPictureStore(picSuits);
    for (int slot = newstar.firstIndex(); slot <= newstar.lastIndex(); ++slot) {
        newstar[slot].setVisible(false);
    }
    for (int index = ImgsmSuits.firstIndex(); index <= ImgsmSuits.lastIndex(); ++index) {
        ImgsmSuits[index].setVisible(false);
    }
    for (forms::Image* tile : {&Imgis4Suits,
             &ImgisThatch,
             &ImgisTessel,
             &ImgisNewThatch,
             &ImgisMarble,
             &ImgisShellFan,
             &ImgisStarNeon,
             &ImgisCasino,
             &ImgisTubeVert,
             &ImgisTubeHor,
             &ImgisVelour,
             &ImgisPlaid}) {
        tile->setVisible(false);
    }
    TimerSuits.setInterval(std::chrono::milliseconds(500));
    TimerSuits.setEnabled(false);
}

} // namespace corvandel::windows
