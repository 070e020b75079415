// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PlainStartupSkin.h"

#include "windows/Form1.h"

#include <QImage>
#include <QPainter>
#include <QPen>

namespace corvandel::shell {

namespace {

// Gives the main window a plain look from fixed colours and boxes painted in code. PickStartupSkin
// starts the music, then colours the controls and shares the drawn boxes between them.
// ApplyColourSet only runs the finished callback, before it returns, so the callback must be set
// beforehand.
constexpr forms::Colour kFelt = forms::rgb(16, 92, 56);
constexpr forms::Colour kTitleBar = forms::rgb(24, 48, 96);
constexpr forms::Colour kText = forms::rgb(32, 32, 32);
constexpr forms::Colour kRule = forms::rgb(200, 200, 200);

// A small white cross on a red square, brighter under the pointer.
forms::PicturePtr drawnCloseBox(QColor ground)
{
    QImage image(11, 11, QImage::Format_RGB32);
    image.fill(ground);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setRenderHint(QPainter::Antialiasing);
    // The strokes run from 2.5 to 8.5 and cross at 5.5, the middle of the 11-pixel square.
    painter.drawLine(QPointF(2.5, 2.5), QPointF(8.5, 8.5));
    painter.drawLine(QPointF(8.5, 2.5), QPointF(2.5, 8.5));
    painter.end();
    return forms::Picture::fromImage(image);
}

// A white bar on a dark blue strip.
forms::PicturePtr drawnMinimiseBox()
{
    QImage image(14, 6, QImage::Format_RGB32);
    // These are the values of kTitleBar, so the box blends into the title strip only while both
    // stay equal.
    image.fill(QColor(24, 48, 96));
    QPainter painter(&image);
    // The bar covers columns 3 to 10 of 14, which leaves three pixels free on either side.
    painter.fillRect(3, 3, 8, 2, Qt::white);
    painter.end();
    return forms::Picture::fromImage(image);
}

} // namespace

PlainStartupSkin::PlainStartupSkin(windows::Form1& form1, StartupMusic& music)
    : m_form1(form1)
    , m_music(music)
{ }

void PlainStartupSkin::PickStartupSkin()
{
    m_music.xMidiJoue();

    windows::Form1Start& start = m_form1.start;
    m_form1.setBackColor(kFelt);
    start.PicTopBrdr.setBackColor(kTitleBar);
    start.LblPeriodTtl.setForeColor(forms::colours::kWhite);
    windows::Form1Layout& boxes = m_form1.layout;
    boxes.ImgXoutA.setPicture(drawnCloseBox(QColor(150, 30, 30)));
    // A picture already in ImgXoutB is kept, while ImgXoutA is redrawn on every call.
    if (!boxes.ImgXoutB.picture()) {
        boxes.ImgXoutB.setPicture(drawnCloseBox(QColor(230, 60, 50)));
    }
    // Both close boxes take their picture from ImgXoutA, so it has to be drawn first.
    start.ImgCloseWndw.setPicture(boxes.ImgXoutA.picture());
    boxes.ImgCloseWndw2.setPicture(boxes.ImgXoutA.picture());
    boxes.ImgXminA.setPicture(drawnMinimiseBox());
    boxes.ImgCloseWndwMin.setPicture(boxes.ImgXminA.picture());
    start.Frame1.setBackColor(kFelt);
    start.LblRightsNotice.setForeColor(forms::colours::kWhite);
    start.LblTranslate.setForeColor(forms::colours::kWhite);
    start.Shape3.setBorderColor(kRule);
    for (forms::Line* line : {&start.Line2a, &start.Line2b, &start.Line2c}) {
        line->setBorderColor(kRule);
    }
    for (forms::Label* label : {&start.LblWarning, &start.Lbl1Right, &start.Lbl2Left}) {
        label->setForeColor(kText);
    }
    start.Option1Agree.setForeColor(kText);
    start.Option2Disagree.setForeColor(kText);
    start.LblLtsPlay.setForeColor(forms::colours::kWhite);
}

void PlainStartupSkin::ApplyColourSet()
{
    // Calling an empty std::function would throw, so with no callback set this does nothing.
    if (m_finished) {
        m_finished();
    }
}

} // namespace corvandel::shell
