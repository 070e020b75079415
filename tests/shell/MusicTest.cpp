// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Music.h"

#include "platform/SdlAudio.h"
#include "shell/LanguageCaptionTable.h"
#include "shell/testing/ScreensFixture.h"
#include "support/AudioSamples.h"
#include "support/Deadline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

namespace corvandel::shell {
namespace {

using platform::TuneMode;

// Drives the music with a controllable audio device and scripted random rolls. Two playlists of
// eight tune numbers, one for running games and one for idle time, share one position; when a tune
// ends, the next is taken from the list that suits the moment, and after the eighth both lists are
// drawn anew. The menu entry stops the music or starts a random tune without moving that position.
// A device or resource failure leaves the music off with the entry ready to start it. The last
// test repeats the step to the next tune on a real SDL device.
class MusicTest : public fixtures::ScreensFixture, public ::testing::Test
{
protected:
    // The tune that the playlists give at a position 1..8.
    std::string_view idleTuneAt(int position) const
    {
        // Positions and tune numbers both count from 1, hence the two subtractions: if position 1
        // holds tune 11, the result is IdleTracks()[10].
        const int index = music.state().IdlePlaylist[static_cast<std::size_t>(position - 1)];
        return IdleTracks()[static_cast<std::size_t>(index - 1)].name;
    }
    std::string_view inGameTuneAt(int position) const
    {
        const int index = music.state().InGamePlaylist[static_cast<std::size_t>(position - 1)];
        return InGameTracks()[static_cast<std::size_t>(index - 1)].name;
    }
    std::string creditOf(std::string_view tune) const
    {
        // The in-game tunes are searched first and the first match wins.
        for (const auto& tracks : {InGameTracks(), IdleTracks()}) {
            for (const Tune& candidate : tracks) {
                if (candidate.name == tune) {
                    return std::string(trackCredit(candidate.credit));
                }
            }
        }
        // An unknown tune gives an empty credit, so a tooltip comparison would then expect just
        // the leading word.
        return {};
    }
    void clickMusic() { clickMenuEntry(form1.options.LblMusic); }
};

TEST_F(MusicTest, StartUpPlaysTheFirstIdleTuneOfFreshPlaylistsWithItsCredit)
{
    music.xMidiJoue();
    EXPECT_EQ(music.state().GameMusicMarker, "Cribmidi");
    // The state holds what the next click will do, so it reads "OFF" while music plays.
    EXPECT_EQ(music.state().MusicButtonState, "OFF");
    EXPECT_EQ(music.state().PlaylistsReady, "Play");
    // The position already points at the tune to play next, so it is 2 while the first one sounds.
    EXPECT_EQ(music.state().PlaylistPosition, 2);
    EXPECT_EQ(openTune(), idleTuneAt(1));
    EXPECT_EQ(audio.tuneMode(), TuneMode::Playing);
    EXPECT_EQ(music.state().OpenTrackName, idleTuneAt(1));
    EXPECT_EQ(form1.options.LblMusic.toolTipText(), "courtesy " + creditOf(idleTuneAt(1)));
}

TEST_F(MusicTest, FrenchTooltipSaysCourtoisie)
{
    state.LanguageIsFrench = true;
    music.xMidiJoue();
    EXPECT_EQ(form1.options.LblMusic.toolTipText(), "courtoisie " + creditOf(idleTuneAt(1)));
}

// Compares two sources of the same names: the list in the caption texts and the numbered credits
// of the tunes.
TEST_F(MusicTest, CreditsAreTheNamesOfTheAboutBoxMusicLine)
{
    std::set<std::string> names;
    const std::string_view line = captions::kMusicCreditsList;
    for (std::size_t start = 0; start <= line.size();) {
        // After the last name find returns npos, which min cuts to the line length. For "A - BC"
        // the pieces are 0..1 and 4..6; start then becomes 9, past the length of 6, and the loop
        // ends.
        const std::size_t end = std::min(line.find(" - ", start), line.size());
        names.emplace(line.substr(start, end - start));
        start = end + 3;
    }
    std::set<std::string> credited;
    for (int credit = 1; credit <= 5; ++credit) {
        const std::string name(trackCredit(credit));
        EXPECT_TRUE(names.contains(name)) << name;
        credited.insert(name);
    }
    // Equal sets also rule out the reverse case, a name in the line that no credit number uses.
    EXPECT_EQ(credited, names);
}

// A set drops repeats, so a size of 8 proves that the eight numbers differ; its first and last
// elements give the range.
TEST_F(MusicTest, PlaylistsHoldEightDistinctTunesAtEveryShuffle)
{
    music.xMidiJoue();
    for (int shuffle = 0; shuffle < 25; ++shuffle) {
        const MusicState& playing = music.state();
        const std::set<int> inGame(playing.InGamePlaylist.begin(), playing.InGamePlaylist.end());
        const std::set<int> idle(playing.IdlePlaylist.begin(), playing.IdlePlaylist.end());
        EXPECT_EQ(inGame.size(), 8U);
        EXPECT_EQ(idle.size(), 8U);
        EXPECT_GE(*inGame.begin(), 1);
        EXPECT_LE(*inGame.rbegin(), 20);
        EXPECT_GE(*idle.begin(), 1);
        EXPECT_LE(*idle.rbegin(), 11);
        // Seven ends play the rest of the list, and the eighth brings the new shuffle that the
        // next round checks.
        for (int tune = 0; tune < 8; ++tune) {
            audio.finishTune();
        }
    }
}

TEST_F(MusicTest, TrackEndMovesToTheNextTuneAndTheNinthComesFromFreshPlaylists)
{
    music.xMidiJoue();
    // The tune started by xMidiJoue is the first of the eight, so the loop begins at position 2.
    std::vector<std::string> played {openTune()};
    for (int position = 2; position <= 8; ++position) {
        audio.finishTune();
        EXPECT_EQ(openTune(), idleTuneAt(position));
        played.push_back(openTune());
    }
    EXPECT_EQ(std::set<std::string>(played.begin(), played.end()).size(), 8U);
    // 9 is one past the list, the value from which the next tune end draws new playlists.
    EXPECT_EQ(music.state().PlaylistPosition, 9);

    // The next shuffle: in-game tunes 1..8, then idle tunes 11 down to 4, with a repeat drawn
    // again.
    for (int index = 1; index <= 8; ++index) {
        // Rolls are scripted only now, so the coming shuffle is the first to use them. The in-game
        // list is drawn first, with a die of 20.
        random.pushRoll(index, 20);
    }
    random.pushRoll(11, 11);
    // The second 11 repeats a tune already in the idle list; it must be dropped and another roll
    // taken.
    random.pushRoll(11, 11);
    for (int index = 10; index >= 4; --index) {
        random.pushRoll(index, 11);
    }
    audio.finishTune();
    EXPECT_EQ(music.state().InGamePlaylist, (std::array<int, 8> {1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(music.state().IdlePlaylist, (std::array<int, 8> {11, 10, 9, 8, 7, 6, 5, 4}));
    EXPECT_EQ(music.state().PlaylistPosition, 2);
    EXPECT_EQ(openTune(), IdleTracks()[10].name);
    // All 17 rolls are used: 8 for the in-game list, 8 for the idle list and one for the rejected
    // repeat.
    EXPECT_EQ(random.scriptedLeft(), 0U);
}

// The position is shared: tune 3 comes from the in-game list, and idle play resumes at 4, not at
// the idle tune 3 that was passed over.
TEST_F(MusicTest, GameThatStartsTakesTheInGameTuneAtTheSharedPosition)
{
    music.xMidiJoue();
    audio.finishTune();
    // The flag takes effect when the current tune ends.
    services.noGameRunning = false;
    audio.finishTune();
    EXPECT_EQ(openTune(), inGameTuneAt(3));
    services.noGameRunning = true;
    audio.finishTune();
    EXPECT_EQ(openTune(), idleTuneAt(4));
}

TEST_F(MusicTest, MusicEntrySwitchesTheMusicOffAndOnAgainWithARandomTune)
{
    music.xMidiJoue();
    // Bold text set beforehand lets the test see that the click clears it.
    form1.options.LblMusic.setFontBold(true);
    clickMusic();
    EXPECT_FALSE(form1.options.FrameOptions.visible());
    EXPECT_FALSE(form1.options.LblMusic.font().bold);
    EXPECT_EQ(audio.tuneMode(), TuneMode::NotOpen);
    EXPECT_EQ(music.state().MusicButtonState, "ON");
    EXPECT_EQ(music.state().MusicSwitchedOff, "OFF");
    EXPECT_EQ(form1.options.LblMusic.toolTipText(), "");

    // No game runs, so the die has 11 faces, one for each idle tune; a 5 selects index 4.
    random.pushRoll(5, 11);
    clickMusic();
    EXPECT_EQ(openTune(), IdleTracks()[4].name);
    EXPECT_EQ(audio.tuneMode(), TuneMode::Playing);
    EXPECT_EQ(music.state().MusicButtonState, "OFF");
    EXPECT_EQ(music.state().MusicSwitchedOff, "");
    EXPECT_EQ(music.state().LastTuneName, IdleTracks()[4].name);
    EXPECT_EQ(form1.options.LblMusic.toolTipText(), "courtesy " + creditOf(IdleTracks()[4].name));

    // Read before the tune ends, because the end moves the position on.
    const int position = music.state().PlaylistPosition;
    audio.finishTune();
    EXPECT_EQ(openTune(), idleTuneAt(position)) << "the playlists go on where they were";
}

TEST_F(MusicTest, TwoStartsFromTheEntryNeverPlayTheSameTuneTwiceInARow)
{
    music.xMidiJoue();
    services.noGameRunning = false;
    clickMusic();
    random.pushRoll(7, 20);
    clickMusic();
    EXPECT_EQ(openTune(), InGameTracks()[6].name);
    clickMusic();
    // 7 is the tune that played last, so it is refused and the 12 below is used, giving index 11.
    random.pushRoll(7, 20);
    random.pushRoll(12, 20);
    clickMusic();
    EXPECT_EQ(openTune(), InGameTracks()[11].name) << "the same tune is drawn again";
}

// After a failed start the state reads "ON", so one click is enough once the device works again,
// and that click also clears the error mark.
TEST_F(MusicTest, FailingDeviceLeavesTheMusicOffAndTheEntryReadyToStartIt)
{
    audio.setTunesFail(true);
    music.xMidiJoue();
    EXPECT_EQ(audio.tuneMode(), TuneMode::NotOpen);
    EXPECT_EQ(music.state().MusicRequest, "midi-error");
    EXPECT_EQ(music.state().MusicButtonState, "ON");
    EXPECT_EQ(form1.options.LblMusic.toolTipText(), "");

    audio.setTunesFail(false);
    clickMusic();
    EXPECT_EQ(audio.tuneMode(), TuneMode::Playing);
    EXPECT_EQ(music.state().MusicRequest, "");
    EXPECT_EQ(music.state().MusicButtonState, "OFF");
}

TEST_F(MusicTest, MissingTuneGoesSilentWithoutTryingAgain)
{
    music.xMidiJoue();
    // Only the second tune is removed, so the failure comes at the change of tunes and not at the
    // start.
    resources.remove(std::string(idleTuneAt(2)));
    // Remembers how many calls were made so far, so that opening the first tune is not counted
    // below.
    const std::size_t callsBefore = audio.tuneCalls().size();
    audio.finishTune();
    EXPECT_EQ(audio.tuneMode(), TuneMode::NotOpen);
    EXPECT_EQ(music.state().MusicRequest, "midi-error");
    EXPECT_EQ(music.state().MusicButtonState, "ON");
    EXPECT_EQ(std::count(audio.tuneCalls().begin() + static_cast<std::ptrdiff_t>(callsBefore),
                  audio.tuneCalls().end(),
                  "open"),
        0);
}

TEST_F(MusicTest, ClosingTheDeviceClosesTheOpenTune)
{
    music.xMidiJoue();
    music.closeMusicDevice();
    EXPECT_EQ(audio.tuneMode(), TuneMode::NotOpen);
    EXPECT_EQ(music.state().OpenTrackName, "");
}

// One real short tune on SDL's silent driver: the synthesizer's end notice moves the music to
// the next tune of the playlists.
TEST(MusicOnSdlTest, RealTunePlaysToItsEndAndTheNextOneStarts)
{
    // The forms run on a virtual clock, but the audio device plays in real time, which is why the
    // test waits on a deadline further down.
    forms::VirtualClock clock;
    forms::Scheduler scheduler {clock};
    forms::Desktop desktop {scheduler};
    windows::Form1 form1 {desktop};
    corvandel::testing::FakeResources resources;
    for (const auto& tracks : {InGameTracks(), IdleTracks()}) {
        for (const Tune& tune : tracks) {
            // Every tune gets the same one-note file, since any of them may be drawn and each must
            // end quickly.
            resources.add(std::string(tune.name), corvandel::testing::oneNoteMidi());
        }
    }
    platform::SdlAudio audio;
    ASSERT_TRUE(audio.driverOpen());
    corvandel::testing::TestRandom random {3};
    ShellState state;
    fixtures::RecordingScreenServices services;
    // Declared last because it is built from the objects above; being destroyed first, it never
    // outlives them.
    Music music {state, form1, services, resources, audio, random};

    music.xMidiJoue();
    ASSERT_EQ(audio.tuneMode(), TuneMode::Playing);
    // A copy, not a reference: the wait below compares it with the name as it changes.
    const std::string first = music.state().OpenTrackName;
    // Returns as soon as the name changes; 15 seconds is only the upper limit.
    ASSERT_TRUE(corvandel::testing::waitUntil(
        [&] { return music.state().OpenTrackName != first; }, std::chrono::seconds(15)));
    const int second = music.state().IdlePlaylist[1];
    EXPECT_EQ(music.state().OpenTrackName, IdleTracks()[static_cast<std::size_t>(second - 1)].name);
    EXPECT_EQ(audio.tuneMode(), TuneMode::Playing);
    music.closeMusicDevice();
    EXPECT_EQ(audio.tuneMode(), TuneMode::NotOpen);
}

} // namespace
} // namespace corvandel::shell
