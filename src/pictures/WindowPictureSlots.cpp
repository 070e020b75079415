// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/WindowPictureSlots.h"

#include "pictures/PictureSlots.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/Form3.h"
#include "windows/FrmPeriod.h"

namespace corvandel::pictures {

void bindWindowPictureSlots(PictureSlots& pictureSlots,
    windows::Form1& form1,
    windows::Form2& form2,
    windows::FrmPeriod& frmPeriod)
{
    using enum PictureSlot;
    windows::Form1Table& table = form1.table;
    windows::Form1Options& options = form1.options;
    pictureSlots.bind(ImgXoutA, form1.layout.ImgXoutA);
    pictureSlots.bind(ImgXminA, form1.layout.ImgXminA);
    pictureSlots.bind(ImageBoard1, table.ImageBoard1);
    pictureSlots.bind(ImageBoard29inv, table.ImageBoard29inv);
    pictureSlots.bind(ImgCutCards, table.ImgCutCards);
    pictureSlots.bind(ImgHilitesBack, table.ImgHilitesBack);
    pictureSlots.bind(ImgWinPC, table.ImgWinPC);
    pictureSlots.bind(ImgWinPlyr, table.ImgWinPlyr);
    pictureSlots.bind(ImgPtsTotalPyr, table.ImgPtsTotalPyr);
    pictureSlots.bind(ImgPtsTotalPC, table.ImgPtsTotalPC);
    pictureSlots.bind(ImgOptionsBack, options.ImgOptionsBack);
    pictureSlots.bind(ImgBoardsPix1, options.ImgBoardsPix[1]);
    pictureSlots.bind(ImgBoardsPix3, options.ImgBoardsPix[3]);
    pictureSlots.bind(ImgBoardsPix7, options.ImgBoardsPix[7]);
    pictureSlots.bind(ImgBoardsPix8, options.ImgBoardsPix[8]);
    pictureSlots.bind(ImgFrameAboutBckpic, form2.about.ImgFrameAboutBckpic);
    pictureSlots.bind(ImgNow, form2.about.ImgNow);
    pictureSlots.bind(Form2Background, form2);
    pictureSlots.bind(ImgVaImageBck, form2.chooser.ImgVaImageBck);
    pictureSlots.bind(img_Card0, frmPeriod.bank.img_Card[0]);
}

void bindBackdropPictureSlots(PictureSlots& pictureSlots, windows::Form3& form3)
{
    using enum PictureSlot;
    windows::Form3Backdrop& tiles = form3.backdrop;
    pictureSlots.bind(ImgisVelour, tiles.ImgisVelour);
    pictureSlots.bind(ImgisThatch, tiles.ImgisThatch);
    pictureSlots.bind(ImgisTessel, tiles.ImgisTessel);
    pictureSlots.bind(ImgisNewThatch, tiles.ImgisNewThatch);
    pictureSlots.bind(ImgisMarble, tiles.ImgisMarble);
    pictureSlots.bind(ImgPlyrzMarble, form3.skin.ImgPlyrzMarble);
    pictureSlots.bind(ImgisShellFan, tiles.ImgisShellFan);
    pictureSlots.bind(ImgisStarNeon, tiles.ImgisStarNeon);
    pictureSlots.bind(ImgisCasino, tiles.ImgisCasino);
    pictureSlots.bind(ImgisTubeVert, tiles.ImgisTubeVert);
    pictureSlots.bind(ImgisTubeHor, tiles.ImgisTubeHor);
    pictureSlots.bind(Imgis4Suits, tiles.Imgis4Suits);
    pictureSlots.bind(ImgisPlaid, tiles.ImgisPlaid);
}

} // namespace corvandel::pictures
