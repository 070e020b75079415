// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Recording stand-ins for what the lobby calls: the rest of the game, and the peer link, whose
// sockets the test moves from state to state by hand.

#include "forms/Picture.h"
#include "online/LobbyNeeds.h"

#include <string>
#include <utility>
#include <vector>

namespace corvandel::testing {

// Lets a test decide what the lobby is told and see what the lobby did. The queries return public
// fields that the test may change between steps, while the commands only count calls or append
// their arguments, so nothing real happens. The link class below keeps a state for its server end
// and its client end. Calls from the lobby move an end to listening, connecting or closed, and the
// test completes a connection through acceptFrom() or by setting the client's state.
class FakeLobbyNeeds final : public online::LobbyNeeds
{
public:
    bool LanguageIsFrench() const override { return french; }
    std::string LocalComputerName() const override { return computerName; }
    bool SpeedGame() const override { return speedGame; }
    int BoardStyle() const override { return boardStyle; }
    // The view is copied into a string, so the record stays valid after the caller's text is gone.
    void SonsHear(std::string_view SoundName) override { sounds.emplace_back(SoundName); }
    void agreeGameLength(bool speed) override { agreedSpeedGames.push_back(speed); }
    void closeOptionsMenu() override { ++optionsMenusClosed; }
    void hidePanelWindow() override { ++panelWindowsHidden; }
    void unloadUpdater() override { ++updatersUnloaded; }
    bool quitting() const override { return quittingNow; }
    bool NoGameRunning() const override { return noGameRunning; }
    std::string GamePhase() const override { return gamePhase; }
    int PlayerGamesWon() const override { return playerWins; }
    int ComputerGamesWon() const override { return computerWins; }
    void beginAgreedOnlineGame() override { ++gamesBegun; }
    void LblCancelGame_Click() override { ++gamesCancelled; }
    void PC_Take_Over() override { ++takeOvers; }
    void LoadResourcePicture(
        std::string_view PictureRequestKey, std::string_view resourceName) override
    {
        // The key comes first and the resource name second; repeated requests stay as separate
        // entries in call order.
        pictures.emplace_back(PictureRequestKey, resourceName);
    }
    std::string CurrentColourSet() const override { return colourSet; }
    forms::Colour SkinTextColour() const override { return skinTextColour; }
    void startButtonGlow() override { glowing = true; }
    // Returns whether the glow was on and switches it off in one step, so a second stop in a row
    // returns false.
    bool stopButtonGlow() override { return std::exchange(glowing, false); }
    void skinTheLobby() override { ++lobbySkinnings; }

    bool french = false;
    std::string computerName = "DESK";
    bool speedGame = false;
    int boardStyle = 8;
    bool noGameRunning = true;
    std::string gamePhase;
    int playerWins = 0;
    int computerWins = 0;
    std::string colourSet = "Blue";
    forms::Colour skinTextColour {250, 240, 10};
    bool glowing = false;
    int lobbySkinnings = 0;
    bool quittingNow = false;

    std::vector<std::string> sounds;
    std::vector<bool> agreedSpeedGames;
    int optionsMenusClosed = 0;
    int panelWindowsHidden = 0;
    int updatersUnloaded = 0;
    int gamesBegun = 0;
    int gamesCancelled = 0;
    int takeOvers = 0;
    std::vector<std::pair<std::string, std::string>> pictures;
};

class FakeLobbyLink final : public online::LobbyLink
{
public:
    // An end in Connecting answers false to both the closed and the connected query, so the lobby
    // can tell a pending attempt from either outcome.
    enum class End
    {
        Closed,
        Listening,
        Connecting,
        Connected,
    };

    bool serverClosed() const override { return server == End::Closed; }
    bool serverListening() const override { return server == End::Listening; }
    bool serverConnected() const override { return server == End::Connected; }
    bool clientClosed() const override { return client == End::Closed; }
    bool clientConnected() const override { return client == End::Connected; }

    void btnListenServer_Click() override
    {
        // Counts each call, even when the end was listening already, so a test can detect a
        // repeated listen.
        ++listens;
        server = End::Listening;
    }
    std::string serverRemoteAddress() const override { return serverRemote; }
    std::string clientRemoteAddress() const override { return clientRemote; }
    // A request accepted on the listening end, as the link does before it tells the lobby.
    bool acceptFrom(const std::string& address)
    {
        // Only a listening end accepts. A second request after a first success finds the end
        // Connected, gets false and leaves the first caller's address in place.
        if (server != End::Listening) {
            return false;
        }
        server = End::Connected;
        serverRemote = address;
        return true;
    }
    void btnConnectClient_Click(const std::string& address) override
    {
        connects.push_back(address);
        // The attempt stays pending until the test sets client itself; nothing here completes it
        // or fills in clientRemote.
        client = End::Connecting;
    }
    // Texts are recorded whatever the state of the end, so a test that cares about the connection
    // must check it separately.
    void btnSendClient_Click(const std::string& text) override { clientSent.push_back(text); }
    void btnSendServer_Click(const std::string& text) override { serverSent.push_back(text); }
    void closeServerQuietly() override
    {
        // The client end keeps its state here, unlike in closeBothEnds(), and the two kinds of
        // close have separate counters.
        server = End::Closed;
        ++quietServerCloses;
    }
    void closeBothEnds() override
    {
        ++bothEndsClosed;
        // Only the states are reset; the remote addresses and the recorded texts remain readable
        // after the close.
        server = End::Closed;
        client = End::Closed;
    }

    End server = End::Closed;
    End client = End::Closed;
    std::string serverRemote;
    std::string clientRemote;
    int listens = 0;
    int quietServerCloses = 0;
    int bothEndsClosed = 0;
    std::vector<std::string> connects;
    std::vector<std::string> clientSent;
    std::vector<std::string> serverSent;
};

} // namespace corvandel::testing
