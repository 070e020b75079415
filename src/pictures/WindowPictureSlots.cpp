// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/WindowPictureSlots.h"

#include "pictures/PictureSlots.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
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

} // namespace corvandel::pictures
