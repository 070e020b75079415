// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Form3Backdrop.h"

#include "forms/Window.h"

#include <initializer_list>

namespace corvandel::windows {

// Creates the pattern controls on the window and hides them all. `PixSoorce` alone is a picture
// box, set to pixels, without a border and sizing itself; the twelve others are plain images.
Form3Backdrop::Form3Backdrop(forms::Window& window)
    : PixSoorce(window, "PixSoorce")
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
{
    PixSoorce.setScaleMode(forms::ScaleMode::Pixels);
    PixSoorce.setBorderStyle(forms::BorderStyle::None);
    PixSoorce.setVisible(false);
    PixSoorce.setAutoSize(true);
    // The tiles are separate members, not an array, so they are listed by hand. A tile added to
    // the struct has to be added here too, or this constructor leaves its visibility untouched.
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
}

} // namespace corvandel::windows
