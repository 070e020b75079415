// SPDX-License-Identifier: GPL-3.0-or-later
// A request to quit is answered at every moment of a game, whatever the table is busy with or
// waits for: offline during the throws, the deal, the computer's play and the count; online
// while the player waits for the opponent's cut, throws, card or count. Asked by the game's close
// box or by the window system, the countdown shows at once; Cancel gives back the status line
// exactly as it was, and the game goes on; let run out, the countdown ends the program with the
// statistics kept, and online the opponent is told that the link is gone.

#include "app/testing/TablePlay.h"
#include "engine/StatisticsFile.h"
#include "lobbyserver/LobbyHttpServer.h"
#include "rig/LoopbackPlayers.h"
#include "support/LoopbackPort.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace corvandel::testing {
namespace {

using namespace std::chrono_literals;
using engine::GamePhase;

enum class GameMoment
{
    // Offline.
    OwnTurnToThrow,
    TheDeal,
    TheComputersPlay,
    TheCount,
    // Online, waiting for the opponent.
    OpponentsCut,
    OpponentsThrows,
    OpponentsCard,
    OpponentsCount,
};

enum class QuitAsk
{
    CloseBox,
    WindowSystem,
};

enum class QuitThen
{
    Cancel,
    RunOut,
};

struct QuitMomentRow
{
    const char* moment;
    GameMoment when;
    bool online;
};

constexpr QuitMomentRow kQuitMoments[] {
    {"OwnTurnToThrow", GameMoment::OwnTurnToThrow, false},
    {"TheDeal", GameMoment::TheDeal, false},
    {"TheComputersPlay", GameMoment::TheComputersPlay, false},
    {"TheCount", GameMoment::TheCount, false},
    {"WaitingForTheOpponentsCut", GameMoment::OpponentsCut, true},
    {"WaitingForTheOpponentsThrows", GameMoment::OpponentsThrows, true},
    {"WaitingForTheOpponentsCard", GameMoment::OpponentsCard, true},
    {"WaitingForTheOpponentsCount", GameMoment::OpponentsCount, true},
};

struct QuitCase
{
    QuitMomentRow row;
    QuitAsk ask;
    QuitThen then;
};

// What the player reads on the status line.
struct SeenStatusLine
{
    std::string caption;
    forms::Colour colour;
    bool visible = false;
    bool operator==(const SeenStatusLine&) const = default;
};

SeenStatusLine seenStatusLine(TestApp& game)
{
    const forms::Label& line = game->form1().table.Lblinfo2;
    // An empty line shows nothing, hidden or not.
    return {line.caption(), line.foreColor(), line.visible() && !line.caption().empty()};
}

void PrintTo(const SeenStatusLine& line, std::ostream* out)
{
    *out << '"' << line.caption << "\" colour " << int {line.colour.red} << ','
         << int {line.colour.green} << ',' << int {line.colour.blue}
         << (line.visible ? " shown" : " hidden");
}

// The table is busy with the moment, or waits in it, and the game window takes no input.
bool busyWithTheMoment(TestApp& game, GameMoment when)
{
    const engine::EngineState& s = game->engine();
    const windows::Form1& form1 = game->form1();
    switch (when) {
    case GameMoment::OwnTurnToThrow:
        return s.DiscardAllowed && form1.receivesInput();
    case GameMoment::TheDeal:
        return form1.table.TimerDeal.running() && !form1.enabled();
    case GameMoment::TheComputersPlay:
        return s.GamePhase == GamePhase::PlayACard && s.play.PlaySequenceLength > 0
            && !form1.enabled();
    case GameMoment::TheCount:
    case GameMoment::OpponentsCount:
        return s.GamePhase == GamePhase::CountHandPoints && !form1.enabled();
    case GameMoment::OpponentsCut:
        return s.GamePhase == GamePhase::LowCardDeals && !form1.enabled();
    case GameMoment::OpponentsThrows:
        return game->onlineMailbox().PeerWaitState == "Wait4Discard" && !form1.enabled();
    case GameMoment::OpponentsCard:
        return s.GamePhase == GamePhase::PlayACard && !form1.enabled()
            && game->onlineMailbox().PendingPlayerAction.empty();
    }
    return false;
}

// A record of past games, so that a quit is seen to keep it.
void writePastRecord(const TestApp& game)
{
    engine::StatisticsRecord record;
    record.statistics.PlayerGamesWon = 3;
    record.statistics.ComputerGamesWon = 2;
    ASSERT_TRUE(engine::writeStatisticsFile(game.dataFolder(), record).ok());
}

engine::StatisticsRecord statisticsOf(const TestApp& game)
{
    return engine::readStatisticsFile(game.dataFolder()).record;
}

class QuitRequestTest : public ::testing::TestWithParam<QuitCase>
{
protected:
    // Offline: BEGIN, then the player plays until the table is busy with the moment.
    void reachOffline(GameMoment when)
    {
        reachTheGameWindow(offline);
        ASSERT_NO_FATAL_FAILURE(beginFromThePanel(offline, 0));
        for (auto played = 0ms; played < 1h; played += kStep) {
            if (busyWithTheMoment(offline, when)) {
                return;
            }
            if (!playerActs(offline)) {
                offline.advance(kStep);
            }
        }
        FAIL() << "the table never came to the moment";
    }

    // Online: two programs agree a game and play until one of them waits in the moment; that
    // one quits.
    void reachOnline(GameMoment when)
    {
        ASSERT_NE(peerPort, 0);
        host.emplace(loopbackPlayer(101, "127.0.0.2", lobbyPort, peerPort));
        guest.emplace(loopbackPlayer(202, "127.0.0.1", lobbyPort, peerPort));
        ASSERT_NO_FATAL_FAILURE(enterLobbyAs(*host, "Bea", true));
        ASSERT_NO_FATAL_FAILURE(enterLobbyAs(*guest, "Ann", true));
        pair.emplace(*host, *guest);
        ASSERT_NO_FATAL_FAILURE(pair->agree("Bea"));
        ASSERT_NO_FATAL_FAILURE(pair->playUntil(
            [&] { return busyWithTheMoment(*host, when) || busyWithTheMoment(*guest, when); }));
        quitter = busyWithTheMoment(*guest, when) ? &*guest : &*host;
        opponent = quitter == &*guest ? &*host : &*guest;
    }

    void ask(TestApp& game, QuitAsk how)
    {
        if (how == QuitAsk::CloseBox) {
            ASSERT_TRUE(forms::click(game->form1().layout.ImgCloseWndw2))
                << "the close box takes no click";
        } else {
            game->form1().requestClose();
        }
    }

    lobbyserver::LobbyRegistry registry;
    lobbyserver::LobbyScripts scripts {registry, kLoopbackLobbyPass};
    lobbyserver::LobbyHttpServer lobby {scripts};
    std::uint16_t lobbyPort = lobbyOnLoopback(lobby);
    ReservedPort reservedPeerPort;
    std::uint16_t peerPort = reservedPeerPort.port();
    TestApp offline;
    std::optional<TestApp> host;
    std::optional<TestApp> guest;
    std::optional<LoopbackPair> pair;
    TestApp* quitter = &offline;
    TestApp* opponent = nullptr;
};

TEST_P(QuitRequestTest, TheCountdownShowsAtOnceAndCancelOrItsEndDoWhatTheySay)
{
    const QuitCase& row = GetParam();
    if (row.row.online) {
        ASSERT_NO_FATAL_FAILURE(reachOnline(row.row.when));
    } else {
        ASSERT_NO_FATAL_FAILURE(writePastRecord(offline));
        ASSERT_NO_FATAL_FAILURE(reachOffline(row.row.when));
    }
    TestApp& game = *quitter;
    const windows::Form1Quit& panel = game->form1().quit;
    const SeenStatusLine before = seenStatusLine(game);
    const engine::StatisticsRecord recordBefore = statisticsOf(game);

    ASSERT_NO_FATAL_FAILURE(ask(game, row.ask));
    EXPECT_TRUE(panel.FrameQuit.shown()) << "no countdown for the request";
    EXPECT_TRUE(panel.LblCancel.receivesInput()) << "Cancel takes no click";
    EXPECT_NE(seenStatusLine(game), before) << "the warning is not on the status line";

    if (row.then == QuitThen::Cancel) {
        ASSERT_TRUE(forms::click(game->form1().quit.LblCancel));
        EXPECT_EQ(seenStatusLine(game), before);
        EXPECT_FALSE(panel.FrameQuit.shown());
        game.advance(10s);
        EXPECT_FALSE(game->quitRequested()) << "a cancelled countdown ended the program";
        if (row.row.online) {
            EXPECT_TRUE(game->onlineMailbox().OnlineGame) << "the online game did not go on";
        }
        return;
    }

    game.advance(6s);
    EXPECT_TRUE(game->quitRequested()) << "the countdown did not end the program";
    EXPECT_FALSE(game->form1().loaded());
    EXPECT_TRUE(statisticsOf(game) == recordBefore) << "the quit changed the statistics";
    if (row.row.online) {
        windows::FormClientLobby& told = (*opponent)->formClient().lobby;
        EXPECT_TRUE(pair->bothUntil([&] {
            return (*opponent)->formClient().visible() && told.FrameRequest.visible()
                && told.LblRqstop.caption() == "The Connection with your Opponent was Lost :";
        })) << "the opponent was not told";
    }
}

std::vector<QuitCase> quitRequestCases()
{
    std::vector<QuitCase> cases;
    for (const QuitMomentRow& row : kQuitMoments) {
        for (const QuitAsk ask : {QuitAsk::CloseBox, QuitAsk::WindowSystem}) {
            for (const QuitThen then : {QuitThen::Cancel, QuitThen::RunOut}) {
                cases.push_back({row, ask, then});
            }
        }
    }
    return cases;
}

void PrintTo(const QuitCase& row, std::ostream* out)
{
    *out << row.row.moment;
}

INSTANTIATE_TEST_SUITE_P(MomentsWaysAndAnswers,
    QuitRequestTest,
    ::testing::ValuesIn(quitRequestCases()),
    [](const ::testing::TestParamInfo<QuitCase>& info) {
        return std::string(info.param.row.moment)
            + (info.param.ask == QuitAsk::CloseBox ? "ByTheCloseBox" : "ByTheWindowSystem")
            + (info.param.then == QuitThen::Cancel ? "ThenCancel" : "ThenRunOut");
    });

} // namespace
} // namespace corvandel::testing
