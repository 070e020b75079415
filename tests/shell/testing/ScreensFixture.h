// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seven windows with the main window laid out in play mode, and the side screens, the music,
// the quit countdown and the hover feedback wired to recording services, on a virtual clock.
// Each sound request is recorded by its name.

#include "forms/Desktop.h"
#include "forms/Input.h"
#include "forms/Scheduler.h"
#include "platform/Settings.h"
#include "shell/AboutBox.h"
#include "shell/HoverFeedback.h"
#include "shell/InstructionsScreen.h"
#include "shell/Music.h"
#include "shell/QuitCountdown.h"
#include "shell/ScreenServices.h"
#include "shell/ShellState.h"
#include "shell/Shutdown.h"
#include "shell/SoundEffects.h"
#include "shell/StartupServices.h"
#include "shell/StatisticsScreen.h"
#include "shell/UtilitiesState.h"
#include "support/FakePageText.h"
#include "support/FakeResources.h"
#include "support/RecordingAudio.h"
#include "support/RecordingBrowser.h"
#include "support/TestRandom.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/Form3.h"
#include "windows/FormClient.h"
#include "windows/FormServer.h"
#include "windows/FrmPeriod.h"
#include "windows/frmUpdate.h"

#include <QImage>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace corvandel::shell::fixtures {

// A small picture of its own for every index asked, the same object at every request.
class PictureStore
{
public:
    forms::PicturePtr at(int index) const
    {
        // The first request for an index inserts an empty pointer, which is filled below through
        // the reference, so the map keeps the new picture. Without the reference each call would
        // make another object, and tests could not compare pictures by pointer.
        auto& picture = m_pictures[index];
        if (!picture) {
            QImage image(4, 4, QImage::Format_RGB32);
            // The index is the red value, so pictures differ in content as well as in address:
            // index 3 gives a plain fill of (3, 0, 0). QColor takes channel values from 0 to 255,
            // which bounds the useful indexes.
            image.fill(QColor(index, 0, 0));
            picture = forms::Picture::fromImage(image);
        }
        return picture;
    }

private:
    // Mutable because the const queries of the services still have to create a picture at its
    // first request.
    mutable std::map<int, forms::PicturePtr> m_pictures;
};

// One recorder stands behind six interfaces, so the screens, the music, the quit countdown, the
// hover feedback and the shutdown of a fixture share its fields. What one of them changes, such as
// the lobby flag, is seen by the others. LoadResourcePicture only notes the request here; no
// picture reaches a control through it.
class RecordingScreenServices final : public PanelScreenServices,
                                      public MusicServices,
                                      public QuitServices,
                                      public ButtonGlow,
                                      public StartupLayout,
                                      public ProgramEnd
{
public:
    void LoadResourcePicture(std::string_view key, std::string_view resourceName) override
    {
        pictureRequests.emplace_back(key, resourceName);
    }
    std::string CurrentColourSet() const override { return colourSet; }
    std::string TubeColourName() const override { return tubeColour; }
    std::string TubeTipColourName() const override { return tubeTipColour; }
    bool LargeLayout() const override { return largeLayout; }
    const engine::Statistics& statistics() const override { return stats; }
    forms::PicturePtr smallSuitPicture(int index) const override
    {
        // Noted in a mutable list because the query is const. A test that needs the expected
        // picture can call suits.at(index) itself, which returns the same object without adding to
        // this list.
        suitsAsked.push_back(index);
        return suits.at(index);
    }
    void openUpdater() override { ++updaterOpenings; }
    void colourStatisticsTexts() override { ++statisticsColourings; }

    bool NoGameRunning() const override { return noGameRunning; }

    forms::PicturePtr quitPanelBackground(int index) const override
    {
        return quitBackgrounds.at(index);
    }
    // Listed means that listedFlag holds some text. It starts empty, so a test that needs a listed
    // player puts any non-empty text in it first.
    bool ListedInLobby() const override { return !listedFlag.empty(); }
    std::string MyIp() const override { return myIp; }
    void lobbyRemovalDone(const std::string& reply) override
    {
        lobbyReplies.push_back(reply);
        // Ends the listing as well as recording the reply, so ListedInLobby answers false from
        // here on.
        listedFlag.clear();
    }

    void startGlow(std::string_view target) override
    {
        // Starts and stops go into one list, so a test can check their order as well as their
        // number. A start is noted with the target text it was given, a stop with the name of the
        // control passed in.
        glowCalls.push_back("start " + std::string(target));
    }
    void stopGlow(forms::Image& still) override { glowCalls.push_back("stop " + still.name()); }

    void measureScreenAtStart() override { }
    // A fixed answer, not tied to the desktop size that the layout helpers set: it stays 1024 x
    // 768 on the 1280 x 720 screen of layOutSmall.
    platform::ScreenSize lastScreenMeasure() const override { return {1024, 768}; }
    // Stays "Play" whatever is set, because setMainWindowMode ignores its argument.
    std::string MainWindowMode() const override { return "Play"; }
    void setMainWindowMode(std::string_view) override { }
    void EcranResize() override { }

    // Only counts and returns, so the test process lives on and code after the call still runs.
    void endProgram() override { ++programEnds; }

    std::vector<std::pair<std::string, std::string>> pictureRequests;
    std::string colourSet;
    std::string tubeColour;
    std::string tubeTipColour;
    bool largeLayout = false;
    engine::Statistics stats;
    PictureStore suits;
    mutable std::vector<int> suitsAsked;
    int updaterOpenings = 0;
    int statisticsColourings = 0;
    bool noGameRunning = true;
    PictureStore quitBackgrounds;
    std::string listedFlag;
    std::string myIp;
    std::vector<std::string> lobbyReplies;
    std::vector<std::string> glowCalls;
    int programEnds = 0;
};

class ScreensFixture
{
protected:
    // Leaves the small layout in place with the main window shown and enabled. The panel window
    // form2 is loaded and enabled, but not shown here.
    ScreensFixture()
    {
        for (const char* sound : {"KXBMNU", "KXBZOOMCRD", "KXBPTYBOX1", "KXBHP"}) {
            resources.add(
                sound, std::vector<unsigned char>(sound, sound + std::string(sound).size()));
        }
        for (const auto& tracks : {InGameTracks(), IdleTracks()}) {
            for (const Tune& tune : tracks) {
                // Each tune's content is its own name, which lets openTune read the name back from
                // the bytes open on the device. Tunes of both lists are stored, so in-game and
                // idle music can both be found.
                resources.add(std::string(tune.name),
                    std::vector<unsigned char>(tune.name.begin(), tune.name.end()));
            }
        }
        layOutSmall();
        // Four different pictures, 1 to 4, so a test can tell by pointer which of these images a
        // control shows. boxPictures hands out the same objects again when asked with the same
        // numbers.
        form1.layout.ImgXoutA.setPicture(boxPictures.at(1));
        form1.layout.ImgXoutB.setPicture(boxPictures.at(2));
        form1.layout.ImgXminA.setPicture(boxPictures.at(3));
        form1.layout.ImgXminB.setPicture(boxPictures.at(4));
        form1.show();
        form1.setEnabled(true);
        // As the start-up leaves the panel window once the splash has gone.
        form2.load();
        form2.setEnabled(true);
    }

    // The game window over an 800 x 600 play area that stands 240 pixels from the screen's left
    // edge: the player's hand frame 572 pixels wide at (28, 307) in it.
    void layOutSmall()
    {
        using namespace forms::literals;
        // The play area is centred on this screen: (1280 - 800) / 2 = 240 from the left and (720 -
        // 600) / 2 = 60 from the top. The origin passed to layOutPlayArea has to change along with
        // the screen size.
        desktop.setScreenSize(1280_px, 720_px);
        form1.move(0_px, 0_px, 1280_px, 720_px);
        layOutPlayArea(240_px, 60_px, 800_px, 600_px);
        services.largeLayout = false;
    }

    // The game window over a 1024 x 768 play area that stands 128 pixels from the screen's left
    // edge.
    void layOutLarge()
    {
        using namespace forms::literals;
        // Centred as well: (1280 - 1024) / 2 and (1024 - 768) / 2 both give 128.
        desktop.setScreenSize(1280_px, 1024_px);
        form1.move(0_px, 0_px, 1280_px, 1024_px);
        layOutPlayArea(128_px, 128_px, 1024_px, 768_px);
        // The flag must agree with the geometry just laid out. Both helpers set it, so a test can
        // switch from one layout to the other and back.
        services.largeLayout = true;
    }

    // The names of the sounds played, oldest first.
    std::vector<std::string> soundsPlayed() const
    {
        std::vector<std::string> names;
        for (const auto& bytes : audio.soundsPlayed()) {
            names.emplace_back(bytes.begin(), bytes.end());
        }
        return names;
    }

    // The name of the tune open on the device, "" when none.
    std::string openTune() const
    {
        const auto& bytes = audio.openTuneBytes();
        return std::string(bytes.begin(), bytes.end());
    }

    // Clicks an entry of the options menu, shown as its "Options" label shows it.
    void clickMenuEntry(forms::Label& entry)
    {
        // The frame is shown directly because this fixture has no OptionsMenu that would open it
        // on a click.
        form1.options.FrameOptions.setVisible(true);
        ASSERT_TRUE(forms::click(entry));
    }

    // The order matters here too: the windows need the desktop, and the screens further down need
    // the windows, the settings and the services. Destruction runs the other way, so the screens
    // go before the windows they were given.
    forms::VirtualClock clock;
    forms::Scheduler scheduler {clock};
    forms::Desktop desktop {scheduler};
    windows::Form2 form2 {desktop};
    windows::FrmPeriod frmPeriod {desktop};
    windows::Form3 form3 {desktop};
    windows::FormServer formServer {desktop};
    windows::FormClient formClient {desktop};
    windows::Form1 form1 {desktop};
    windows::frmUpdate formUpdate {desktop};

    PictureStore boxPictures;
    corvandel::testing::FakeResources resources;
    corvandel::testing::RecordingAudio audio;
    corvandel::testing::TestRandom random {7};
    corvandel::testing::RecordingBrowser browser;
    corvandel::testing::FakePageText pageText;
    // Declared before aboutBox, which is given settings.WebSiteHost while it is being constructed.
    platform::Settings settings {"games.example.org", "pass word", 6464};
    ShellState state;
    UtilitiesState utilities;
    SoundEffects sounds {utilities, resources, audio};
    RecordingScreenServices services;
    // Declared before quit, which is given it. The list holds all seven windows of the fixture.
    Shutdown shutdown {
        state, {form1, form2, form3, frmPeriod, formClient, formServer, formUpdate}, services};

    StatisticsScreen statisticsScreen {state, form1, form2, services, random, utilities, sounds};
    AboutBox aboutBox {state,
        form1,
        form2,
        formUpdate,
        settings.WebSiteHost,
        {services, browser, random, utilities, sounds}};
    InstructionsScreen instructions {state, form1, form2, services, utilities, sounds};
    Music music {state, form1, services, resources, audio, random};
    QuitCountdown quit {
        state, form1, {services, pageText, settings, random, utilities, sounds, shutdown}};
    // The same recorder fills both service parameters, so whatever the hover feedback asks of
    // either ends up in one object.
    HoverFeedback hover {form1, frmPeriod, services, services};

private:
    void layOutPlayArea(
        forms::Pixels left, forms::Pixels top, forms::Pixels width, forms::Pixels height)
    {
        using namespace forms::literals;
        windows::Form1Table& table = form1.table;
        table.PicturePobbin.move(left, top, width, height);
        table.PicturePobbin.setVisible(true);
        table.PicturePobbin.bringToFront();
        // Keeps 20 pixels free at the right edge: the left side is 800 - 171 - 20 = 609 in the
        // small layout and 833 in the large one.
        table.FrameCribBoard.move(width - 171_px - 20_px, 20_px, 171_px, 560_px);
        // Centres the 572 pixel hand in the width left beside the 171 pixel board. The halves are
        // dropped: (800 - 572 - 171) / 2 gives 28, and for a width of 1024 it gives 140.
        const forms::Pixels handsLeft {(width.value - 572 - 171) / 2};
        // Measured from the bottom edge, leaving 20 pixels: 600 - 273 - 20 = 307, or 475 at a
        // height of 768.
        table.FramePlayerCards.move(handsLeft, height - 273_px - 20_px, 572_px, 273_px);
        // Same column as the crib board, with the bottoms level: 412 + 168 = 20 + 560 = 580.
        // Neither top depends on the height, so this holds in both layouts.
        table.FrameGameHilites.move(width - 171_px - 20_px, 412_px, 171_px, 168_px);
        // The size of the frame in twips, at 15 to the pixel: 171 * 15 = 2565 and 168 * 15 = 2520.
        table.ImgHilitesBack.move(0_tw, 0_tw, 2565_tw, 2520_tw);
        // Subtracting half of the 144 pixel height centres the deck vertically: its top is 228 at
        // a height of 600 and 312 at 768.
        table.FrameDeck.move(handsLeft, forms::Pixels {height.value / 2 - 72}, 508_px, 144_px);
    }
};

} // namespace corvandel::shell::fixtures
