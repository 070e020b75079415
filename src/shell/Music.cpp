// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Music.h"

#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "shell/HoverLooks.h"
#include "shell/LanguageCaptionTable.h"
#include "shell/ScreenServices.h"
#include "shell/ShellState.h"
#include "windows/Form1.h"

#include <algorithm>
#include <array>
#include <string>

namespace corvandel::shell {

namespace {

// The number beside each name is its credit group for trackCredit. Tracks are addressed from 1, so
// 1 is the first row and 20 the last. The names are passed to ReadResource and must match the
// resources exactly.
constexpr std::array<Tune, 20> kInGameTracks {{
    {"MIDIWULFUNKEDUP", 1},
    {"MIDIWULFUNKYOU", 1},
    {"MIDIWULSUDDENLY", 1},
    {"MIDIORUEXTREME", 2},
    {"MIDIORUIWANNA", 2},
    {"MIDIORULIBRARY", 2},
    {"MIDIORU3SMILES", 2},
    {"MIDITOLVBTBBA", 3},
    {"MIDITOLVCCK", 3},
    {"MIDITOLVCTYD", 3},
    {"MIDITOLVFSS", 3},
    {"MIDITOLVLR", 3},
    {"MIDITOLVRASIFIS", 3},
    {"MIDITOLVSS", 3},
    {"MIDITOLVSIFW", 3},
    {"MIDITOLVTGAHTMI", 3},
    {"MIDIZEBVELKOR1", 4},
    {"MIDIZEBBPIANO1", 4},
    {"MIDIZEBYXTPIANO1", 4},
    {"MIDIZEBJCLAR1", 4},
}};

// Like the in-game list, this needs at least eight rows, or fillPlaylist could never find eight
// distinct indexes.
constexpr std::array<Tune, 11> kIdleTracks {{
    {"MIDIXORUHIDDEN", 2},
    {"MIDIXORUIRISH", 2},
    {"MIDIXZEBFLUTE", 4},
    {"MIDIXZEBGUITAR", 4},
    {"MIDIXZEBJAZZO", 4},
    {"MIDIXZEBSAX", 4},
    {"MIDIXRUV7AM", 5},
    {"MIDIXRUVACOUS", 5},
    {"MIDIXRUVBASICR", 5},
    {"MIDIXRUVBRIGHT1", 5},
    {"MIDIXRUVHOPNBOP", 5},
}};

// The game's own tune maker writes every tune; the five sets are credited in turn to the names of
// the about box's music credits line, who give them their sound.
constexpr std::array<std::string_view, 5> kCredits {
    captions::kMusicCreditNames[0],
    captions::kMusicCreditNames[1],
    captions::kMusicCreditNames[2],
    captions::kMusicCreditNames[0],
    captions::kMusicCreditNames[1],
};

// Must equal the size of the two playlist arrays in MusicState; a larger value would let NextTrack
// read past their end.
constexpr int kPlaylistLength = 8;

// Turns an index from 1 into an offset from 0 without a range check: an index of 0 would wrap to a
// huge offset.
const Tune& trackAt(std::span<const Tune> tracks, int index)
{
    return tracks[static_cast<std::size_t>(index - 1)];
}

// Eight distinct indexes 1..count, each drawn again while it was drawn before.
void fillPlaylist(std::array<int, 8>& playlist, int count, platform::Random& random)
{
    // Each draw is compared only with the slots already filled in this run, so values left from
    // the previous playlist do not count. With 5 and 9 in the first two slots, a third draw of 9
    // is rolled again.
    for (std::size_t slot = 0; slot < playlist.size(); ++slot) {
        int draw = random.roll(count);
        while (
            std::find(playlist.begin(), playlist.begin() + static_cast<std::ptrdiff_t>(slot), draw)
            != playlist.begin() + static_cast<std::ptrdiff_t>(slot)) {
            draw = random.roll(count);
        }
        playlist[slot] = draw;
    }
}

} // namespace

std::span<const Tune> InGameTracks()
{
    return kInGameTracks;
}

std::span<const Tune> IdleTracks()
{
    return kIdleTracks;
}

// A group outside 1..5 makes at() throw. Group 4 reads entry 3, which holds the same name as group
// 1.
std::string_view trackCredit(int credit)
{
    return kCredits.at(static_cast<std::size_t>(credit - 1));
}

// The two handlers capture this object, which is why it cannot be copied and why the destructor
// takes them back. All the references passed in must outlive it.
Music::Music(const ShellState& shell,
    windows::Form1& form1,
    MusicServices& services,
    const platform::Resources& resources,
    platform::Audio& audio,
    platform::Random& random)
    : m_shell(shell)
    , m_form1(form1)
    , m_services(services)
    , m_resources(resources)
    , m_audio(audio)
    , m_random(random)
{
    m_form1.options.LblMusic.onClick = [this] { LblMusic_Click(); };
    m_audio.setOnTuneEnded([this] { tuneEnded(); });
}

Music::~Music()
{
    m_audio.setOnTuneEnded(nullptr);
    m_form1.options.LblMusic.onClick = nullptr;
}

// MusicButtonState names what the click will do, not what is playing. While it is still empty,
// before the first xMidiJoue call, a click only closes the menu.
void Music::LblMusic_Click()
{
    m_form1.options.FrameOptions.setVisible(false);
    setBoldWhenDifferent(m_form1.options.LblMusic, false);
    if (m_state.MusicButtonState == "ON") {
        const std::span<const Tune> tracks =
            m_services.NoGameRunning() ? IdleTracks() : InGameTracks();
        // Draws again while the tune equals the last one started from this entry, so two such
        // starts in a row differ. Tunes played from the playlist are not compared.
        do {
            const Tune& tune = trackAt(tracks, m_random.roll(static_cast<int>(tracks.size())));
            m_state.TrackCredit = trackCredit(tune.credit);
            m_state.TrackName = tune.name;
        } while (m_state.TrackName == m_state.LastTuneName);
        m_state.LastTuneName = m_state.TrackName;
        m_state.MusicSwitchedOff.clear();
        // Makes xMidiJoue stop and close whatever is open before the new tune is played.
        m_state.MusicRequest = "switch";
        m_state.GameMusicMarker = "Cribmidi";
        m_state.MusicButtonState = "OFF";
        setMusicTooltip();
        m_state.MusicPlayNow = true;
        xMidiJoue();
    } else if (m_state.MusicButtonState == "OFF") {
        m_state.TrackCredit.clear();
        m_form1.options.LblMusic.setToolTipText("");
        // Set before the call below, so that xMidiJoue goes to NextTrack, which closes the device
        // and returns without choosing another tune.
        m_state.MusicSwitchedOff = "OFF";
        m_state.MusicRequest.clear();
        m_state.MusicPlayNow = false;
        m_state.MusicButtonState = "ON";
        xMidiJoue();
    }
}

void Music::xMidiJoue()
{
    // The empty marker identifies the first call. With MusicPlayNow false and the playlist
    // position still 0, control goes on to NextTrack, which shuffles and picks the first tune.
    if (m_state.GameMusicMarker.empty()) {
        m_state.GameMusicMarker = "Cribmidi";
        m_state.MusicSwitchedOff.clear();
        m_state.MusicRequest.clear();
        m_state.MusicPlayNow = false;
        m_state.MusicButtonState = "OFF";
    }
    if (m_state.MusicRequest == "switch") {
        m_state.MusicPlayNow = false;
        m_state.OpenTrackName.clear();
        stopAndClose();
        m_state.MusicRequest.clear();
        m_state.MusicPlayNow = true;
    }
    // Switched off wins over a request to play, so a later call from elsewhere cannot restart the
    // music.
    if (!m_state.MusicSwitchedOff.empty()) {
        m_state.MusicPlayNow = false;
    }
    // NextTrack sets MusicPlayNow and calls back into this method, which then takes the first
    // branch. The exchange ends there, as a failed tune makes NextTrack return early.
    if (m_state.MusicPlayNow) {
        PlayCurrentTrack();
    } else {
        NextTrack();
    }
}

// The play flag and button state stay as they are. Clearing the open name makes the next play open
// its tune afresh.
void Music::closeMusicDevice()
{
    if (m_audio.tuneMode() != platform::TuneMode::NotOpen) {
        m_audio.closeTune();
    }
    m_state.OpenTrackName.clear();
}

// A tune that cannot be read or played switches the music off until the player starts it again
// from the Music entry, which then offers to start it.
void Music::PlayCurrentTrack()
{
    const auto tune = m_resources.ReadResource(m_state.TrackName);
    common::Status played = common::success();
    if (!tune) {
        played = common::failure("no tune " + m_state.TrackName);
    } else if (m_state.MusicPlayNow) {
        // A different tune must be closed before the new one is opened; if the wanted tune is
        // already open, it is only played again.
        if (m_audio.tuneMode() != platform::TuneMode::NotOpen
            && m_state.OpenTrackName != m_state.TrackName) {
            m_audio.closeTune();
        }
        if (m_state.OpenTrackName != m_state.TrackName) {
            // Recorded before the open is known to succeed; on failure NextTrack clears it again.
            m_state.OpenTrackName = m_state.TrackName;
            played = m_audio.openTune(*tune);
        }
        if (played) {
            played = m_audio.playTune();
        }
    }
    if (played) {
        m_state.MusicRequest.clear();
        return;
    }
    platform::logWarning("the music stops: " + played.error());
    // This word and the false MusicPlayNow below must both be set before NextTrack runs. Together
    // they make it close the device and stop, where it would otherwise go on to another tune.
    m_state.MusicRequest = "midi-error";
    m_state.MusicButtonState = "ON";
    m_state.MusicPlayNow = false;
    NextTrack();
}

void Music::NextTrack()
{
    if (!m_state.MusicPlayNow) {
        m_state.OpenTrackName.clear();
        stopAndClose();
        if (!m_state.MusicSwitchedOff.empty() || m_state.MusicRequest == "midi-error") {
            if (m_form1.loaded()) {
                m_form1.options.LblMusic.setToolTipText("");
            }
            return;
        }
    }
    if (m_state.GameMusicMarker != "Cribmidi") {
        return;
    }
    m_state.TrackChosen.clear();
    // Position 0 means never shuffled, and 9 means all eight tunes were used.
    if (m_state.PlaylistPosition == 0 || m_state.PlaylistPosition > kPlaylistLength) {
        ShufflePlaylists();
    }
    const auto position = static_cast<std::size_t>(m_state.PlaylistPosition - 1);
    // Both playlists share one position, so when a game starts or ends the next tune comes from
    // the same slot of the other list. Position 3 reads offset 2.
    const Tune& tune = m_services.NoGameRunning()
        ? trackAt(IdleTracks(), m_state.IdlePlaylist[position])
        : trackAt(InGameTracks(), m_state.InGamePlaylist[position]);
    m_state.TrackCredit = trackCredit(tune.credit);
    // Advanced after the tune is taken: the eighth tune reads offset 7 and leaves 9, which
    // triggers the next shuffle.
    if (m_state.PlaylistsReady == "Play") {
        ++m_state.PlaylistPosition;
    }
    m_state.TrackName = tune.name;
    m_state.TrackChosen = "OK";
    if (m_form1.loaded()) {
        setMusicTooltip();
    }
    m_state.MusicPlayNow = true;
    xMidiJoue();
}

// Both lists are refilled even if only one was in use, since they share the position.
void Music::ShufflePlaylists()
{
    m_state.PlaylistPosition = 0;
    m_state.PlaylistsReady.clear();
    fillPlaylist(m_state.InGamePlaylist, static_cast<int>(InGameTracks().size()), m_random);
    fillPlaylist(m_state.IdlePlaylist, static_cast<int>(IdleTracks().size()), m_random);
    m_state.PlaylistsReady = "Play";
    m_state.PlaylistPosition = 1;
}

void Music::tuneEnded()
{
    // An end signal counts only if music is wanted and the tune has reached its full length.
    // MusicPlayNow is then cleared so that NextTrack closes the finished tune before choosing.
    if (m_state.MusicPlayNow && m_audio.tunePosition() >= m_audio.tuneLength()) {
        m_state.MusicPlayNow = false;
        NextTrack();
    }
}

// Does nothing on a closed device. OpenTrackName is left to the caller to clear.
void Music::stopAndClose()
{
    if (m_audio.tuneMode() != platform::TuneMode::NotOpen) {
        m_audio.stopTune();
        m_audio.closeTune();
    }
}

// Reads TrackCredit, so it must be called after the new tune's credit is stored.
void Music::setMusicTooltip()
{
    m_form1.options.LblMusic.setToolTipText(
        (m_shell.LanguageIsFrench ? "courtoisie " : "courtesy ") + m_state.TrackCredit);
}

} // namespace corvandel::shell
