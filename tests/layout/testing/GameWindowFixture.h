// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows, a screen and recording services around the layout, with the start window up and
// its PLAY button showing, as the agreement to the terms leaves them.

#include "forms/Desktop.h"
#include "forms/Input.h"
#include "forms/Scheduler.h"
#include "layout/GameWindowServices.h"
#include "layout/Layout.h"
#include "layout/PegColourRule.h"
#include "support/FakeMachine.h"
#include "support/ScriptedRandom.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/Form3.h"
#include "windows/FrmPeriod.h"
#include "windows/frmUpdate.h"

#include <QImage>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace corvandel::layout::fixtures {

// Prepares form1, form2, form3, frmPeriod and formUpdate for layout tests and brings form1 to the
// point where PLAY can be clicked. One recording object implements both service interfaces, so
// Layout receives it twice, and a test reads glow stops, backdrops, sounds and the card back from
// it afterwards. The constructor sizes the screen, hands out blank pictures, loads the windows and
// lets the layout measure before form1 is shown. A derived test gives the constructor a screen
// size and then calls pressPlay to go on from there.
class RecordingGameWindowServices final : public GameWindowServices, public StatusPulseServices
{
public:
    bool LanguageIsFrench() const override { return french; }
    int CardBackIndex() const override { return cardBack; }
    void setCardBackIndex(int index) override { cardBack = index; }
    void stopPlayButtonGlow() override { ++glowStops; }
    void DrawDesktopBackdrop() override { ++backdropsDrawn; }
    // A colour without an entry makes at() throw std::out_of_range. The fixture fills 1 to 8, so
    // colour 0 or 9 ends the test with an exception instead of an empty picture.
    forms::PicturePtr thermometerBulb(int colour) const override { return bulbs.at(colour); }
    forms::PicturePtr thermometerBar(int colour) const override { return bars.at(colour); }

    void SonsHear(std::string_view SoundName) override { sounds.emplace_back(SoundName); }
    std::string CurrentColourSet() const override { return "White"; }
    std::string CardAreaKind() const override { return "Shell-Fan"; }
    std::string cardAreaPatternName(std::string_view) const override { return {}; }

    bool french = false;
    int cardBack = 3;
    int glowStops = 0;
    int backdropsDrawn = 0;
    std::map<int, forms::PicturePtr> bulbs;
    std::map<int, forms::PicturePtr> bars;
    std::vector<std::string> sounds;
};

inline forms::PicturePtr blankPicture()
{
    // A new QImage holds uninitialised pixels, so it is filled before use.
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return forms::Picture::fromImage(std::move(image));
}

class GameWindowFixture
{
protected:
    explicit GameWindowFixture(platform::ScreenSize screen)
        : machine("/nonexistent", screen)
    {
        // The desktop gets the same size as the fake machine, so both report one screen.
        desktop.setScreenSize(forms::Pixels {screen.widthPx}, forms::Pixels {screen.heightPx});
        // Card backs and crib pictures count from 0 to 8, while the peg colours below count from 1
        // to 8.
        for (int index = 0; index <= 8; ++index) {
            form1.options.imgCardBack[index].setPicture(blankPicture());
            frmPeriod.bank.ImgCribPix[index].setPicture(blankPicture());
        }
        for (int colour = 1; colour <= 8; ++colour) {
            form1.options.ImgPegChoix[colour].setPicture(blankPicture());
            services.bulbs[colour] = blankPicture();
            services.bars[colour] = blankPicture();
        }
        frmPeriod.load();
        form3.move(forms::Pixels {0},
            forms::Pixels {0},
            forms::Pixels {screen.widthPx},
            forms::Pixels {screen.heightPx});
        form3.load();
        layout.screen().measureScreenAtStart();
        layout.setMainWindowMode("Agree");
        form1.show();
        form1.setEnabled(true);
        form1.start.Frame1.setVisible(false);
        form1.start.ImgLtsPlay.setVisible(true);
        form1.start.LblLtsPlay.setVisible(true);
    }

    // PLAY, as the player clicks it, with the peg colours drawn by the script.
    void pressPlay(int playerPegColour = 2, int computerDraw = 1)
    {
        // Both rolls are queued before the click because the click draws them. The player's comes
        // first, out of 8 faces; the computer's number of faces depends on the player's colour, so
        // the two pushes cannot be swapped.
        random.pushRoll(playerPegColour, 8);
        random.pushRoll(computerDraw, pegColourRuleFaces(playerPegColour));
        // A failed ASSERT_TRUE leaves pressPlay only; the calling test runs on.
        ASSERT_TRUE(forms::click(form1.start.LblLtsPlay));
    }

    windows::Form1Table& table() { return form1.table; }

    // Declaration order is construction order: the clock feeds the scheduler, the scheduler the
    // desktop and the desktop each window. The layout comes last because it is built from the
    // windows, machine, random source and services above it.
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
        Layout::Services {machine, random, services, services}};
};

} // namespace corvandel::layout::fixtures
