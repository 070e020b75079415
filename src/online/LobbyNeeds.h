// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the lobby needs of the rest of the game: the shell's settings and sounds, the game table,
// the pictures and the skin, and the peer link's operations. The App wires each to its owner;
// tests give fakes.

#include "forms/Colour.h"

#include <string>
#include <string_view>

namespace corvandel::online {

class LobbyNeeds
{
public:
    virtual ~LobbyNeeds() = default;

    // The shell.
    virtual bool LanguageIsFrench() const = 0;
    virtual std::string LocalComputerName() const = 0;
    virtual bool SpeedGame() const = 0; // a game of 61
    virtual int BoardStyle() const = 0; // 1..12
    virtual void SonsHear(std::string_view SoundName) = 0;
    // An agreed game of 61 (`speedGame`) or 121: the game-length option and the skunk rule as
    // the agreement sets them, the options shown in bold and the length on the table.
    virtual void agreeGameLength(bool speedGame) = 0;
    // Hides the options menu of the game window.
    virtual void closeOptionsMenu() = 0;
    // Puts the panel window away (its statistics, instructions and picture chooser first).
    virtual void hidePanelWindow() = 0;
    // Unloads the updater window when it is loaded.
    virtual void unloadUpdater() = 0;
    // The program is ending (`QuitAll`): every window goes.
    virtual bool quitting() const = 0;

    // The game table.
    virtual bool NoGameRunning() const = 0;
    virtual std::string GamePhase() const = 0;
    virtual int PlayerGamesWon() const = 0;
    virtual int ComputerGamesWon() const = 0;
    // Where an agreed match starts: the mailbox holds the roles, the opponent and the game
    // length, `OnlineGame` is set and `LinkState` is "New-Game"; the table begins its game as
    // its BEGIN button does, and online play takes over from there.
    virtual void beginAgreedOnlineGame() = 0;
    virtual void LblCancelGame_Click() = 0;
    // Lets the computer play on the game whose link was lost.
    virtual void PC_Take_Over() = 0;

    // Pictures and the skin.
    virtual void LoadResourcePicture(
        std::string_view PictureRequestKey, std::string_view resourceName) = 0;
    virtual std::string CurrentColourSet() const = 0;
    virtual forms::Colour SkinTextColour() const = 0;
    // The skin's pictures and colours on the lobby, readable on its pictures, also when the
    // lobby was loaded after the skin was applied.
    virtual void skinTheLobby() = 0;
    // The Find Opponent button's glow ("online"): starts it unless it runs; stops it when it
    // runs and says whether it did.
    virtual void startButtonGlow() = 0;
    virtual bool stopButtonGlow() = 0;
};

// The peer link's operations the lobby runs: the hidden buttons' handlers and the sockets'
// states.
class LobbyLink
{
public:
    virtual ~LobbyLink() = default;

    [[nodiscard]] virtual bool serverClosed() const = 0;
    [[nodiscard]] virtual bool serverListening() const = 0;
    [[nodiscard]] virtual bool serverConnected() const = 0;
    [[nodiscard]] virtual bool clientClosed() const = 0;
    [[nodiscard]] virtual bool clientConnected() const = 0;
    // The other end's address on the listening end, "" before a connection.
    [[nodiscard]] virtual std::string serverRemoteAddress() const = 0;
    [[nodiscard]] virtual std::string clientRemoteAddress() const = 0;

    // Listens for requests on the peer port.
    virtual void btnListenServer_Click() = 0;
    // Connects the client end to `address` (the text of `txtIPClient`) on the peer port.
    virtual void btnConnectClient_Click(const std::string& address) = 0;
    // Sends a text on either end.
    virtual void btnSendClient_Click(const std::string& text) = 0;
    virtual void btnSendServer_Click(const std::string& text) = 0;
    // Closes the listening end on purpose: its close shows nothing.
    virtual void closeServerQuietly() = 0;
    // Closes both ends when open, without their close handlers.
    virtual void closeBothEnds() = 0;
};

} // namespace corvandel::online
