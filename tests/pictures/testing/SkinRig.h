// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The skin on the windows it dresses, with the built-in resources, seeded chance and recording
// stand-ins for the rooms around it (the shell's start-up state, the engine, the layout and the
// backdrop).

#include "forms/Clock.h"
#include "forms/Desktop.h"
#include "forms/Scheduler.h"
#include "pictures/DesignPictures.h"
#include "pictures/PictureSlots.h"
#include "pictures/PicturesState.h"
#include "pictures/ResourcePictureLoader.h"
#include "pictures/Skin.h"
#include "pictures/SkinServices.h"
#include "pictures/StartupSkinTables.h"
#include "pictures/WindowPictureSlots.h"
#include "support/TestRandom.h"
#include "support/TestResources.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/Form3.h"
#include "windows/FormClient.h"
#include "windows/FormServer.h"
#include "windows/FrmPeriod.h"

#include <functional>
#include <string>
#include <vector>

namespace corvandel::pictures::testing {

class RecordingSkinServices final : public SkinServices
{
public:
    // The view's text is copied into a string of its own, so the record outlives the caller's
    // buffer.
    void SonsHear(std::string_view SoundName) override { sounds.emplace_back(SoundName); }
    void xMidiJoue() override { ++musicStarts; }
    [[nodiscard]] std::string StartupState() const override { return startupState; }
    void onStartupSkinFinished() override
    {
        // The state moves on as well as the count, so later StartupState calls no longer answer
        // the PrepareCrib that startUp set.
        ++startupsFinished;
        startupState = "CribGameLoaded";
    }
    [[nodiscard]] bool LanguageIsFrench() const override { return french; }
    [[nodiscard]] int BoardStyle() const override { return boardStyle; }
    [[nodiscard]] bool SpeedGame() const override { return false; }
    // The parameter hides the method of the same name, so the name is built from the caller's
    // style and not from the boardStyle field. Style 2 with the colour set text X gives BOARD2X;
    // the two unnamed arguments change nothing.
    [[nodiscard]] std::string BoardPictureName(
        int BoardStyle, bool, std::string_view CurrentColourSet, int) const override
    {
        return "BOARD" + std::to_string(BoardStyle) + std::string(CurrentColourSet);
    }
    [[nodiscard]] bool NoGameRunning() const override { return noGameRunning; }
    [[nodiscard]] bool LargeLayout() const override { return true; }
    [[nodiscard]] bool ScreenHasMargin() const override { return screenHasMargin; }
    [[nodiscard]] std::string MainWindowMode() const override { return mainWindowMode; }
    [[nodiscard]] std::string BackdropOn() const override { return "ON"; }
    [[nodiscard]] std::string BackdropKind() const override { return backdropKind; }
    // Writes the field that BackdropKind reads, so a kind set here is what the next question gets
    // back.
    void setBackdropKind(std::string_view BackdropKind) override { backdropKind = BackdropKind; }
    [[nodiscard]] std::string SplashBackdropFlag() const override { return splashBackdropFlag; }
    void startRefusalPulse(std::string text) override { refusals.push_back(std::move(text)); }
    void switchDecorationTimerOn() override { ++decorationTimerStarts; }
    void switchDecorationsByBackgroundsChoice() override { ++decorationSwitchesByBackgrounds; }
    void switchDecorationsByDesktopBackdrop() override { ++decorationSwitchesByBackdrop; }
    // The kind changes first, then the tile, then the test's hook, so duringMontretoi sees a
    // backdrop that is already complete.
    void Montretoi() override
    {
        ++patternsChosen;
        backdropKind = "Casino";
        // Both hooks are optional, and calling an empty std::function would throw.
        if (putPatternTile) {
            putPatternTile();
        }
        if (duringMontretoi) {
            duringMontretoi();
        }
    }
    // Only counts the opening: ownPictureChooserShown keeps answering what the test put in
    // chooserShown.
    void openOwnPictureChooser() override { ++chooserOpenings; }
    [[nodiscard]] bool ownPictureChooserShown() const override { return chooserShown; }

    std::vector<std::string> sounds;
    std::vector<std::string> refusals;
    int musicStarts = 0;
    int startupsFinished = 0;
    int decorationTimerStarts = 0;
    int decorationSwitchesByBackgrounds = 0;
    int decorationSwitchesByBackdrop = 0;
    int patternsChosen = 0;
    int chooserOpenings = 0;
    std::string startupState;
    std::string mainWindowMode;
    std::string splashBackdropFlag = "Pix";
    std::string backdropKind;
    bool french = false;
    bool noGameRunning = true;
    bool screenHasMargin = true;
    bool chooserShown = false;
    int boardStyle = 2;
    // Covers the screen with the backdrop window and puts the chosen pattern's tile into its
    // pattern box.
    std::function<void()> putPatternTile;
    // Runs while the backdrop's pattern is chosen, in the middle of a skin's last stages.
    std::function<void()> duringMontretoi;
};

// The first start-up draw that gives a colour set.
inline int startupDrawOf(ColourSet set)
{
    // Draws run from 1 to 116, both included, and the lowest match wins.
    for (int draw = 1; draw <= 116; ++draw) {
        if (startupColourSetOfDraw(draw) == set) {
            return draw;
        }
    }
    // A set that no draw gives falls back to draw 1, so the result stays within the range of
    // draws.
    return 1;
}

// The rig must stay where it was built, because the putPatternTile hook captures its address.
struct SkinRig
{
    SkinRig()
    {
        bindWindowPictureSlots(pictureSlots, form1, form2, frmPeriod);
        bindBackdropPictureSlots(pictureSlots, form3);
        loadGameWindowDesignPictures(resources, form1, frmPeriod);
        loadSkinDesignPictures(resources, form2, form3, frmPeriod, formServer);
        // The same size as the backdrop window gets in putPatternTile, which is how that window
        // covers the whole screen.
        desktop.setScreenSize(forms::Pixels {1024}, forms::Pixels {768});
        // The start-up sizes the table picture for the large layout.
        form1.table.ImgBckPic.move(
            forms::Twips {0}, forms::Twips {0}, forms::Twips {15060}, forms::Twips {11220});
        // Runs when Montretoi is called, not here, so it takes whatever picture ImgisCasino holds
        // at that moment.
        services.putPatternTile = [this] {
            form3.move(
                forms::Pixels {0}, forms::Pixels {0}, forms::Pixels {1024}, forms::Pixels {768});
            form3.backdrop.PixSoorce.setPicture(form3.backdrop.ImgisCasino.picture());
        };
        // The list's type is spelled out because the four addresses have different types, from
        // which a bare braced list cannot be deduced. Form1 is loaded last.
        for (forms::Window* window :
            std::initializer_list<forms::Window*> {&form2, &frmPeriod, &form3, &form1}) {
            window->load();
        }
    }

    // The start-up's two skin steps, with the colour set of the start-up draw chosen.
    void startUp(ColourSet set)
    {
        // The roll has to be queued before PickStartupSkin draws; 116 is also the last draw that
        // startupDrawOf tries.
        random.pushRoll(startupDrawOf(set), 116);
        skin.PickStartupSkin();
        // Set between the two steps, so that ApplyColourSet finds PrepareCrib while
        // PickStartupSkin still saw the earlier state.
        services.startupState = "PrepareCrib";
        skin.ApplyColourSet();
    }

    // Members are built in the order written here, and each initialiser uses ones above it: clock,
    // scheduler, desktop, windows, then the loader and the skin. Moving one above what it needs
    // would hand over an object not yet constructed.
    forms::VirtualClock clock;
    forms::Scheduler scheduler {clock};
    forms::Desktop desktop {scheduler};
    windows::Form2 form2 {desktop};
    windows::FrmPeriod frmPeriod {desktop};
    windows::Form3 form3 {desktop};
    windows::FormServer formServer {desktop};
    windows::FormClient formClient {desktop};
    windows::Form1 form1 {desktop};
    corvandel::testing::TestResources resources;
    PicturesState pictures;
    PictureSlots pictureSlots;
    ResourcePictureLoader loader {pictures, resources, pictureSlots};
    // The fixed seed makes rolls that no test has queued come out the same in each run.
    corvandel::testing::TestRandom random {5};
    RecordingSkinServices services;
    Skin skin {{form1, form2, form3, frmPeriod, formClient}, pictures, loader, random, services};
};

} // namespace corvandel::pictures::testing
