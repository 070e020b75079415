// SPDX-License-Identifier: GPL-3.0-or-later
// Two players on one machine, each a whole App, meet in the project's lobby server and agree on
// a game over a real peer link on loopback: the lobby lists each to the other, a pick sends the
// request, the other accepts or declines, and PLAY NOW starts the same online game on both, or,
// when it does not come within the acceptor's wait, both are told.

#include "app/App.h"
#include "forms/Input.h"
#include "forms/WindowPainter.h"
#include "lobbyserver/LobbyHttpServer.h"
#include "platform/HttpPageText.h"
#include "platform/TcpPeerSocket.h"
#include "support/Deadline.h"
#include "support/TestApp.h"
#include "support/TestOutput.h"

#include <QHostAddress>
#include <QTcpServer>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace corvandel::app {
namespace {

using namespace std::chrono_literals;

constexpr const char* kPass = "TwoApps123";
constexpr auto kSettleStep = 50ms;

// A port free on both players' addresses, for their peer links.
std::uint16_t freePeerPort()
{
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress("127.0.0.1"), 0));
    return probe.serverPort();
}

std::uint16_t listenOnLoopback(lobbyserver::LobbyHttpServer& server)
{
    EXPECT_TRUE(server.listen("127.0.0.1", 0).ok());
    return server.port();
}

// A player at `address`: its lobby requests and its peer link leave from there.
testing::TestAppOptions playerAt(
    const std::string& address, std::uint16_t lobbyPort, std::uint16_t peerPort)
{
    testing::TestAppOptions options;
    platform::Settings settings;
    settings.LobbyHost = "http://127.0.0.1:" + std::to_string(lobbyPort);
    settings.LobbyPassValue = kPass;
    settings.PeerPort = peerPort;
    options.settings = settings;
    options.replaceServices = [address](PlatformServices& services) {
        services.pageText =
            std::make_unique<platform::HttpPageText>(platform::PageFetchLimits {}, address);
        services.clientSocket = std::make_unique<platform::TcpPeerSocket>(address);
        services.serverSocket = std::make_unique<platform::TcpPeerSocket>(address);
    };
    return options;
}

class OnlineAgreementTest : public ::testing::Test
{
protected:
    OnlineAgreementTest()
    {
        // Who asked what: "List" for a list request, else its "dowhat".
        lobbyServer.setOnRequest([this](const std::string& target, const std::string& address) {
            const std::size_t what = target.find("&dowhat=");
            requests.push_back(address + " "
                + (what == std::string::npos
                        ? "List"
                        : target.substr(what + 8, target.find('&', what + 8) - what - 8)));
        });
    }

    // From the launch to a listed player in the open lobby.
    static void enterTheLobby(testing::TestApp& game, const std::string& name)
    {
        game->start();
        game.advance(25000ms);
        windows::Form1& form1 = game->form1();
        ASSERT_TRUE(forms::click(form1.start.Option1Agree));
        ASSERT_TRUE(forms::click(form1.start.LblLtsPlay));
        ASSERT_TRUE(forms::click(form1.options.LblMainOps));
        ASSERT_TRUE(forms::click(form1.options.LblShowCribOptions));
        ASSERT_TRUE(forms::click(form1.options.LblWebOpponent));
        windows::FormClientLobby& lobby = game->formClient().lobby;
        ASSERT_TRUE(game->formClient().visible());
        ASSERT_TRUE(forms::click(lobby.LblNamePlyr));
        ASSERT_TRUE(forms::typeText(lobby.TxtNamePlyr, name));
        ASSERT_TRUE(forms::click(lobby.LblGoOnline));
        ASSERT_EQ(game->onlineMailbox().ListedFlag, "Listed");
    }

    // Ann asks Bea, and Bea's lobby shows the request.
    void annAsksBea()
    {
        enterTheLobby(bea, "Bea");
        enterTheLobby(ann, "Ann");
        windows::FormClientLobby& annLobby = ann->formClient().lobby;
        ASSERT_EQ(annLobby.LblPickOpponent[1].caption(), "Bea");
        ASSERT_EQ(ann->lobbyState().OpponentIps[1], "127.0.0.2");
        ASSERT_TRUE(forms::click(annLobby.LblPickOpponent[1]));
        ASSERT_TRUE(bothRunUntil([&] { return beaLobby().FrameRequest.visible(); }));
    }

    // Runs both players until `done`: their sockets on real time, and their timers (the link
    // settles each arrival before reading it) on the virtual clock.
    bool bothRunUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline = 10s)
    {
        for (auto passed = 0ms; passed < deadline; passed += kSettleStep) {
            if (testing::waitUntil(done, kSettleStep)) {
                return true;
            }
            ann.advance(kSettleStep);
            bea.advance(kSettleStep);
        }
        return done();
    }

    windows::FormClientLobby& beaLobby() { return bea->formClient().lobby; }
    windows::FormClientLobby& annLobby() { return ann->formClient().lobby; }

    lobbyserver::LobbyRegistry registry;
    lobbyserver::LobbyScripts scripts {registry, kPass};
    lobbyserver::LobbyHttpServer lobbyServer {scripts};
    std::uint16_t lobbyPort = listenOnLoopback(lobbyServer);
    std::vector<std::string> requests;
    std::uint16_t peerPort = freePeerPort();
    testing::TestApp ann {playerAt("127.0.0.1", lobbyPort, peerPort)};
    testing::TestApp bea {playerAt("127.0.0.2", lobbyPort, peerPort)};
};

TEST_F(OnlineAgreementTest, AnAcceptedRequestStartsTheSameOnlineGameOnBoth)
{
    annAsksBea();
    EXPECT_EQ(beaLobby().LblRqstName.caption(), "Ann");
    EXPECT_EQ(beaLobby().LblRqstop.caption(), "A Request to Play a 121 Point Game just came in :");
    EXPECT_EQ(annLobby().LblARS[1].caption(), "S");
    forms::paintWindow(bea->formClient())
        .save(QString::fromStdString(testing::testOutputPath("lobby-incoming-request.png")));

    ASSERT_TRUE(forms::click(beaLobby().LblRequestYes));
    ASSERT_TRUE(bothRunUntil([&] { return annLobby().LblBeginNow.visible(); }));
    EXPECT_EQ(
        annLobby().LblRqstop.caption(), "Your Request to Play a 121 Point Game is Accepted :");
    EXPECT_EQ(annLobby().LblARS[1].caption(), "A");
    EXPECT_EQ(beaLobby().LblConfirmation.caption(),
        "Waiting for Confirmation from Opponent to Begin Cribbage Game");
    forms::paintWindow(ann->formClient())
        .save(QString::fromStdString(testing::testOutputPath("lobby-accepted.png")));

    ASSERT_TRUE(forms::click(annLobby().LblBeginNow));
    EXPECT_TRUE(ann->onlineMailbox().OnlineGame);
    EXPECT_EQ(ann->onlineMailbox().MyRole, "Client");
    EXPECT_FALSE(ann->engine().NoGameRunning);
    EXPECT_FALSE(ann->formClient().visible());

    ASSERT_TRUE(bothRunUntil([&] { return bea->lobbyState().BeginPending == "Begin-Game"; }));
    EXPECT_EQ(beaLobby().LblConfirmation.caption(),
        "Confirmation Received - Cribbage Game will Begin in a few seconds");
    bea.advance(2000ms);
    EXPECT_TRUE(bea->onlineMailbox().OnlineGame);
    EXPECT_EQ(bea->onlineMailbox().MyRole, "Server");
    EXPECT_EQ(bea->onlineMailbox().OpponentName, "Ann");
    EXPECT_EQ(ann->onlineMailbox().OpponentName, "Bea");
    EXPECT_FALSE(bea->engine().NoGameRunning);
    EXPECT_FALSE(bea->formClient().visible());
    EXPECT_NE(bea->engine().GamePhase, engine::GamePhase::None);
    EXPECT_NE(ann->engine().GamePhase, engine::GamePhase::None);

    EXPECT_EQ(registry.size(), 0U) << "both players left the list for their game";
    EXPECT_EQ(requests,
        (std::vector<std::string> {"127.0.0.2 List",
            "127.0.0.1 List",
            "127.0.0.2 Rqst",
            "127.0.0.1 Begin",
            "127.0.0.2 Begin"}));
}

TEST_F(OnlineAgreementTest, ADeclinedRequestLeavesBothInTheLobby)
{
    annAsksBea();
    ASSERT_TRUE(forms::click(beaLobby().LblRequestNo));
    ASSERT_TRUE(bothRunUntil([&] { return annLobby().LblAnnulerGame.visible(); }));
    EXPECT_EQ(annLobby().LblARS[1].caption(), "R");
    EXPECT_FALSE(beaLobby().FrameRequest.visible());
    EXPECT_EQ(beaLobby().LblARS[1].caption(), "");
    EXPECT_FALSE(ann->onlineMailbox().OnlineGame);
    EXPECT_FALSE(bea->onlineMailbox().OnlineGame);
    EXPECT_TRUE(ann->engine().NoGameRunning);
    EXPECT_TRUE(bea->formClient().visible()) << "no local game ran: the lobby stays";
    EXPECT_EQ(registry.size(), 2U);

    // Ann cancels and may not ask Bea again before the next refresh.
    ASSERT_TRUE(forms::click(annLobby().LblAnnulerGame));
    EXPECT_FALSE(annLobby().FrameRequest.visible());
    ASSERT_TRUE(forms::click(annLobby().LblPickOpponent[1]));
    EXPECT_FALSE(bothRunUntil([&] { return beaLobby().FrameRequest.visible(); }, 500ms));
}

// The acceptor waits a minute and a half for the requester's PLAY NOW.
class BeginWaitTest : public OnlineAgreementTest
{
protected:
    // Bea accepts Ann's request, and Ann's lobby offers PLAY NOW.
    void beaAccepts()
    {
        ASSERT_NO_FATAL_FAILURE(annAsksBea());
        ASSERT_TRUE(forms::click(beaLobby().LblRequestYes));
        ASSERT_TRUE(bothRunUntil([&] { return annLobby().LblBeginNow.visible(); }));
    }

    // Ann reads the panel so long before she answers.
    void bothWait(std::chrono::milliseconds reading)
    {
        ann.advance(reading);
        bea.advance(reading);
    }

    [[nodiscard]] online::PeerLink& beaLink() { return bea->onlinePlay().link(); }
};

TEST_F(BeginWaitTest, PlayNowFiftyNineSecondsAfterTheAcceptanceBeginsTheGame)
{
    ASSERT_NO_FATAL_FAILURE(beaAccepts());
    bothWait(59s);
    ASSERT_TRUE(beaLink().connected(online::LinkRole::Server)) << "Bea still waits for Ann";
    EXPECT_EQ(beaLobby().LblConfirmation.caption(),
        "Waiting for Confirmation from Opponent to Begin Cribbage Game");

    ASSERT_TRUE(forms::click(annLobby().LblBeginNow));
    EXPECT_TRUE(ann->onlineMailbox().OnlineGame);
    ASSERT_TRUE(bothRunUntil([&] { return bea->lobbyState().BeginPending == "Begin-Game"; }));
    bea.advance(2000ms);
    EXPECT_TRUE(bea->onlineMailbox().OnlineGame);
    EXPECT_EQ(bea->onlineMailbox().MyRole, "Server");
    EXPECT_FALSE(bea->engine().NoGameRunning);
    EXPECT_FALSE(ann->engine().NoGameRunning);
}

TEST_F(BeginWaitTest, ACallerWhoNeverBeginsIsDroppedAtTheLimitAndBothAreTold)
{
    ASSERT_NO_FATAL_FAILURE(beaAccepts());
    bothWait(85s);
    ASSERT_TRUE(beaLink().connected(online::LinkRole::Server));
    bothWait(6s);
    EXPECT_EQ(beaLink().state(online::LinkRole::Server), platform::PeerSocketState::Listening);
    ASSERT_TRUE(bothRunUntil([&] { return annLobby().LblAnnulerGame.visible(); }));

    for (windows::FormClientLobby* lobby : {&annLobby(), &beaLobby()}) {
        EXPECT_TRUE(lobby->FrameRequest.visible());
        EXPECT_EQ(lobby->LblRqstop.caption(), "The Connection with your Opponent was Lost :");
        EXPECT_EQ(lobby->LblConfirmation.caption(),
            "Click on Cancel to find an other opponent or play against PC !");
        EXPECT_TRUE(lobby->LblAnnulerGame.visible());
        EXPECT_FALSE(lobby->LblBeginNow.visible());
    }
    EXPECT_EQ(beaLobby().LblRqstName.caption(), "Ann") << "who never began";
    EXPECT_FALSE(bea->onlineMailbox().OnlineGame);
    EXPECT_FALSE(ann->onlineMailbox().OnlineGame);

    // Bea cancels the panel and stays listed: Ann, back in a fresh lobby, finds her again.
    ASSERT_TRUE(forms::click(beaLobby().LblAnnulerGame));
    EXPECT_FALSE(beaLobby().FrameRequest.visible());
    EXPECT_TRUE(bea->formClient().visible());
    ASSERT_TRUE(forms::click(annLobby().LblAnnulerGame));
    EXPECT_EQ(annLobby().LblPickOpponent[1].caption(), "Unavailable");
    ASSERT_TRUE(forms::click(annLobby().LblGoOnline));
    ASSERT_EQ(annLobby().LblPickOpponent[1].caption(), "Bea");
    ASSERT_TRUE(forms::click(annLobby().LblPickOpponent[1]));
    EXPECT_TRUE(bothRunUntil([&] { return beaLobby().LblRequestYes.receivesInput(); }));
}

} // namespace
} // namespace corvandel::app
