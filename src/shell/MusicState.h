// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The music's own values under their given names: the tune to play and the one open, the
// playlists and the words that the Music entry and the tune choice leave each other.

#include <array>
#include <string>

namespace corvandel::shell {

struct MusicState
{
    // True: play `TrackName`; false: choose the next tune.
    bool MusicPlayNow = false;
    // The resource name of the tune to play.
    std::string TrackName;
    // The tune open on the device; "" when closed.
    std::string OpenTrackName;
    // The credit text of the current tune.
    std::string TrackCredit;
    // "OK" once the tune choice picked a tune in the current call.
    std::string TrackChosen;
    // "switch": restart with the tune just chosen; "midi-error": the device failed and the music
    // stays off; "": none.
    std::string MusicRequest;
    // "OFF" while the player has switched the music off.
    std::string MusicSwitchedOff;
    // "Cribmidi" once the game's music was started; never cleared.
    std::string GameMusicMarker;
    // "OFF": music plays and the Music entry stops it; "ON": music stopped and the entry starts
    // a tune; "" before the music first started.
    std::string MusicButtonState;
    // The last tune that the Music entry started.
    std::string LastTuneName;
    // The position in both playlists: 1..8, 9 after the eighth tune, 0 before the first shuffle.
    int PlaylistPosition = 0;
    // Indexes 1..20 into the in-game tunes and 1..11 into the idle tunes, 8 distinct each.
    std::array<int, 8> InGamePlaylist {};
    std::array<int, 8> IdlePlaylist {};
    // "Play" once both playlists are filled.
    std::string PlaylistsReady;
};

} // namespace corvandel::shell
