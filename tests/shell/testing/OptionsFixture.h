// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window in play mode with recording services around the options menu and the
// crib-options panel; each sound request is recorded by its name.

#include "forms/Desktop.h"
#include "forms/Input.h"
#include "forms/Scheduler.h"
#include "shell/CribOptionsPanel.h"
#include "shell/OptionsMenu.h"
#include "shell/OptionsServices.h"
#include "shell/ShellState.h"
#include "shell/SoundEffects.h"
#include "shell/UtilitiesState.h"
#include "support/FakeResources.h"
#include "support/RecordingAudio.h"
#include "windows/Form1.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace corvandel::shell::fixtures {

// Answers the queries of the options menu and the crib-options panel from public fields, and
// records or counts what they ask for. A few setters write the same field that a query reads, so
// after setCardBackIndex(5) CardBackIndex gives 5. OptionsFixture builds the real window, menu and
// panel around this recorder, but opens nothing itself: a test or derived fixture calls
// openCribOptions first. Sounds are stored as resources whose bytes spell their own name, which is
// how soundsPlayed can turn recorded bytes back into names.
class RecordingOptionsServices final : public OptionsServices
{
public:
    bool NoGameRunning() const override { return noGameRunning; }
    void restartMarathon() override { ++marathonRestarts; }
    void PlaceMarathonMarkers() override { ++marathonMarkerPlacings; }
    bool LargeLayout() const override { return largeLayout; }
    void startRefusalPulse(std::string text) override { refusals.push_back(std::move(text)); }
    void setPegColours(int player, int computer) override { pegColours = {player, computer}; }
    void LoadResourcePicture(std::string_view key, std::string_view resourceName) override
    {
        // Recorded before the callback runs, so the callback already finds this request as the
        // last element of pictureRequests.
        pictureRequests.emplace_back(key, resourceName);
        if (onPictureRequest) {
            onPictureRequest(std::string(key), std::string(resourceName));
        }
    }
    std::string LoadedPackName() const override { return loadedPack; }
    std::string CurrentColourSet() const override { return colourSet; }
    int CardBackIndex() const override { return cardBack; }
    void setCardBackIndex(int index) override { cardBack = index; }
    bool OwnCardBacksInUse() const override { return ownCardBacks; }
    void clearOwnCardBacks() override { ownCardBacks = false; }
    forms::Colour SkinPanelColour() const override { return panelColour; }
    // An index outside 0..8 throws std::out_of_range instead of reading past the array; a negative
    // colour becomes a huge unsigned index and throws too. A slot that no test has filled gives an
    // empty picture.
    forms::PicturePtr thermometerBulb(int colour) const override { return bulbs.at(colour); }
    forms::PicturePtr thermometerBar(int colour) const override { return bars.at(colour); }
    void deriveBoardColours() override { ++boardColourDerivations; }

    bool noGameRunning = true;
    bool largeLayout = false;
    int marathonRestarts = 0;
    int marathonMarkerPlacings = 0;
    int boardColourDerivations = 0;
    std::vector<std::string> refusals;
    std::vector<std::pair<std::string, std::string>> pictureRequests;
    // Runs after each request is recorded, so a test can put the picture where the key says.
    std::function<void(const std::string&, const std::string&)> onPictureRequest;
    // Starts as {0, 0}, so colours from 1..8 in it show that setPegColours has run.
    std::pair<int, int> pegColours;
    std::string loadedPack = "DECKONE";
    std::string colourSet = "Pink";
    int cardBack = 3;
    bool ownCardBacks = false;
    forms::Colour panelColour = forms::rgb(10, 20, 30);
    // The thermometer pictures by peg colour 1..8 (element 0 unused).
    std::array<forms::PicturePtr, 9> bulbs;
    std::array<forms::PicturePtr, 9> bars;
};

class OptionsFixture
{
protected:
    OptionsFixture()
    {
        for (const char* sound : {"KXBHP", "KXBWA", "KXBOPSNEXT"}) {
            // The bytes are the characters without the closing null: "KXBHP" becomes five bytes,
            // so the name read back compares equal.
            resources.add(
                sound, std::vector<unsigned char>(sound, sound + std::string(sound).size()));
        }
        using namespace forms::literals;
        form1.move(0_px, 0_px, 800_px, 600_px);
        form1.table.PicturePobbin.setVisible(true);
        form1.table.PicturePobbin.bringToFront();
        form1.show();
        form1.setEnabled(true);
        state.BoardStyle = 3;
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

    // Returns void because ASSERT_TRUE leaves the function with a plain return. A failed first
    // click therefore skips the second, but the caller still goes on.
    void openCribOptions()
    {
        ASSERT_TRUE(forms::click(form1.options.LblMainOps));
        ASSERT_TRUE(forms::click(form1.options.LblShowCribOptions));
    }

    // Members are built from top to bottom and destroyed in reverse, and later ones are given
    // earlier ones: the clock goes to the scheduler, the scheduler to the desktop, the desktop to
    // the window. Keep the menu and the panel last, after all that they are given.
    forms::VirtualClock clock;
    forms::Scheduler scheduler {clock};
    forms::Desktop desktop {scheduler};
    windows::Form1 form1 {desktop};
    corvandel::testing::FakeResources resources;
    corvandel::testing::RecordingAudio audio;
    ShellState state;
    UtilitiesState utilities;
    SoundEffects sounds {utilities, resources, audio};
    RecordingOptionsServices services;
    OptionsMenu menu {form1, services, utilities, sounds};
    CribOptionsPanel panel {state, form1, services, utilities, sounds};
};

} // namespace corvandel::shell::fixtures
