// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Background music: MIDI tunes from the built-in resources, one after another, from a shuffled
// playlist of eight in-game tunes while a game runs and of eight idle tunes otherwise, drawn
// again after every eight tunes. The options menu's Music entry switches it off, or on again with
// a random tune; its tooltip credits the tune that plays. A device that fails leaves the music
// off, and the entry says so.

#include "shell/MusicState.h"
#include "shell/StartupServices.h"

#include <span>
#include <string_view>

namespace corvandel::platform {
class Audio;
class Random;
class Resources;
} // namespace corvandel::platform

namespace corvandel::windows {
class Form1;
} // namespace corvandel::windows

namespace corvandel::shell {

class MusicServices;
struct ShellState;

// A tune and the group whose credit text it carries.
struct Tune
{
    std::string_view name;
    int credit; // 1..5
};

// The tunes that play while a game runs (20) and while none does (11), by their indexes from 1.
[[nodiscard]] std::span<const Tune> InGameTracks();
[[nodiscard]] std::span<const Tune> IdleTracks();
// The credit text of a group 1..5.
[[nodiscard]] std::string_view trackCredit(int credit);

class Music final : public StartupMusic
{
public:
    Music(const ShellState& shell,
        windows::Form1& form1,
        MusicServices& services,
        const platform::Resources& resources,
        platform::Audio& audio,
        platform::Random& random);
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;
    ~Music() override;

    [[nodiscard]] const MusicState& state() const { return m_state; }

    // The music's entry point: plays `TrackName` or chooses the next tune, as the words say. The
    // first call, the start-up skin's, starts the game's music from fresh playlists.
    void xMidiJoue() override;
    void closeMusicDevice() override;

private:
    void LblMusic_Click();
    void PlayCurrentTrack();
    void NextTrack();
    void ShufflePlaylists();
    void tuneEnded();
    void stopAndClose();
    void setMusicTooltip();

    const ShellState& m_shell;
    windows::Form1& m_form1;
    MusicServices& m_services;
    const platform::Resources& m_resources;
    platform::Audio& m_audio;
    platform::Random& m_random;
    MusicState m_state;
};

} // namespace corvandel::shell
