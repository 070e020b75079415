// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SoundEffects.h"

#include "support/FakeResources.h"
#include "support/RecordingAudio.h"

#include <gtest/gtest.h>

namespace corvandel::shell {
namespace {

using Bytes = std::vector<unsigned char>;

// Checks that a sound named in the shared state reaches the audio device as the bytes stored under
// that name, in the order asked. Unknown names and a failing device stay silent without blocking
// the next request. The samples share four bytes and differ in the fifth, which tells them apart
// in the recording.
const Bytes kMenuSound = {'R', 'I', 'F', 'F', 1};
const Bytes kRefusalSound = {'R', 'I', 'F', 'F', 2};

class SoundEffectsTest : public ::testing::Test
{
protected:
    SoundEffectsTest()
    {
        resources.add("KXBMNU", kMenuSound);
        resources.add("KXBWA", kRefusalSound);
    }

    // The player takes no argument and reads the name from the state, so the name must be written
    // first.
    void request(const std::string& name)
    {
        state.SoundName = name;
        sounds.SonsHear();
    }

    UtilitiesState state;
    testing::FakeResources resources;
    testing::RecordingAudio audio;
    // Declared last because it is built from the three members above.
    SoundEffects sounds {state, resources, audio};
};

TEST_F(SoundEffectsTest, PlaysTheBytesOfTheNamedSoundInRequestOrder)
{
    request("KXBMNU");
    request("KXBWA");
    request("KXBMNU");

    EXPECT_EQ(audio.soundsPlayed(), (std::vector<Bytes> {kMenuSound, kRefusalSound, kMenuSound}));
    EXPECT_EQ(state.SoundName, "KXBMNU");
}

TEST_F(SoundEffectsTest, UnknownNameStaysSilentAndTheNextRequestPlays)
{
    request("KXBNOSUCHSOUND");
    EXPECT_TRUE(audio.soundsPlayed().empty());

    request("KXBWA");
    EXPECT_EQ(audio.soundsPlayed(), std::vector<Bytes> {kRefusalSound});
}

TEST_F(SoundEffectsTest, FailingAudioStaysSilentAndRecovers)
{
    audio.setSoundsFail(true);
    request("KXBMNU");
    EXPECT_TRUE(audio.soundsPlayed().empty());

    audio.setSoundsFail(false);
    request("KXBMNU");
    EXPECT_EQ(audio.soundsPlayed(), std::vector<Bytes> {kMenuSound});
}

} // namespace
} // namespace corvandel::shell
