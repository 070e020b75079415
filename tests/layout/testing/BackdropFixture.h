// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows, a screen and recording services around the backdrop, as start-up leaves them when
// the decoration timer is about to start: the backdrop window loaded over the screen and the
// start window up with its terms agreed. Chance is scripted draw by draw; `scriptPlan` writes the
// draws of one decoration cycle's plan.

#include "forms/Desktop.h"
#include "forms/Scheduler.h"
#include "layout/Layout.h"
#include "layout/PegColourRule.h"
#include "layout/testing/GameWindowFixture.h"
#include "support/FakeMachine.h"
#include "support/ScriptedRandom.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/Form3.h"
#include "windows/FrmPeriod.h"
#include "windows/frmUpdate.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

namespace corvandel::layout::fixtures {

// A plain square of one colour, told apart from the others by its colour.
inline forms::PicturePtr colouredPicture(int side, QColor colour)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    return forms::Picture::fromImage(std::move(image));
}

// The draws of one plan, by their faces.
struct PlanScript
{
    // Of the size die (8 faces outside play mode and with wide margins): 1-2 30, 3-4 40, 5-6 50,
    // 7-8 60.
    int sizeDraw = 3;
    int sizeFaces = 8;
    // Of 1..6: 2 "Clockwise", 4 "CounterClock", 1 "Randomly" (decorationSlots revealed 24, 23, ...,
    // 1).
    int revealDraw = 2;
    // Of 1..8: 8 gives 80 ms between reveals.
    int intervalDraw = 8;
    // Of 1..20 (1..24 in play mode): 2 gives arrangement Two, which draws nothing more.
    int layoutDraw = 2;
};

class BackdropFixture
{
protected:
    explicit BackdropFixture(platform::ScreenSize screen)
        : machine("/nonexistent", screen)
    {
        desktop.setScreenSize(forms::Pixels {screen.widthPx}, forms::Pixels {screen.heightPx});
        for (int index = 0; index <= 8; ++index) {
            form1.options.imgCardBack[index].setPicture(blankPicture());
            frmPeriod.bank.ImgCribPix[index].setPicture(blankPicture());
        }
        for (int colour = 1; colour <= 8; ++colour) {
            form1.options.ImgPegChoix[colour].setPicture(blankPicture());
            services.bulbs[colour] = blankPicture();
            services.bars[colour] = blankPicture();
        }
        // Picture p has red p and blue 40 (small) or 60 (large).
        for (int picture = 1; picture <= 52; ++picture) {
            form3.backdrop.ImgsmSuits[picture].setPicture(
                colouredPicture(40, QColor(picture, 0, 40)));
            form2.decorations.Imgsm1[picture].setPicture(
                colouredPicture(60, QColor(picture, 0, 60)));
        }
        frmPeriod.load();
        form3.load();
        layout.screen().measureScreenAtStart();
        layout.setMainWindowMode("Agree");
        form1.show();
        form1.setEnabled(true);
        form1.start.Frame1.setVisible(false);
        form1.start.ImgLtsPlay.setVisible(true);
        form1.start.LblLtsPlay.setVisible(true);
    }

    // PLAY, with the peg colours drawn by the script.
    void pressPlay()
    {
        random.pushRoll(2, 8);
        random.pushRoll(1, pegColourRuleFaces(2));
        layout.play().LblLtsPlay_Click();
    }

    // The draws of one plan with pictures 1..24 shown at steps 1..24: the six sets 1 to 6 in the
    // "VARIETY" grouping, each shuffle step taking the first entry left.
    void scriptPlan(const PlanScript& plan)
    {
        random.pushRoll(plan.sizeDraw, plan.sizeFaces);
        random.pushRoll(1, 6);
        for (int set = 1; set <= 6; ++set) {
            random.pushRoll(set, 13);
        }
        for (int left = kDecorationSlots; left >= 1; --left) {
            random.pushRoll(1, left);
        }
        random.pushRoll(plan.revealDraw, 6);
        if (plan.revealDraw == 1 || plan.revealDraw == 3) {
            for (int left = kDecorationSlots; left >= 1; --left) {
                random.pushRoll(left, left);
            }
        }
        random.pushRoll(plan.intervalDraw, 8);
        const bool playMode = layout.state().MainWindowMode == "Play";
        random.pushRoll(plan.layoutDraw, playMode ? 24 : 20);
    }

    [[nodiscard]] int shownDecorations(
        const forms::ControlArray<forms::Image>& decorationSlots) const
    {
        int shown = 0;
        for (int slot = 1; slot <= kDecorationSlots; ++slot) {
            shown += decorationSlots[slot].visible() ? 1 : 0;
        }
        return shown;
    }

    forms::Timer& timerSuits() { return form3.backdrop.TimerSuits; }

    forms::VirtualClock clock;
    forms::Scheduler scheduler {clock};
    forms::Desktop desktop {scheduler};
    windows::Form1 form1 {desktop};
    windows::Form2 form2 {desktop};
    windows::Form3 form3 {desktop};
    windows::FrmPeriod frmPeriod {desktop};
    windows::frmUpdate formUpdate {desktop};
    corvandel::testing::FakeMachine machine;
    corvandel::testing::ScriptedRandom random;
    RecordingGameWindowServices services;
    Layout layout {Layout::Windows {form1, form2, form3, frmPeriod, formUpdate},
        Layout::Services {machine, random, services, services, services}};
};

} // namespace corvandel::layout::fixtures
