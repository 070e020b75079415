// SPDX-License-Identifier: GPL-3.0-or-later
// The lobby's status line under the opponent list reads on the lobby's table after each answer
// of the lobby server, as it does before the first: the list's reply sets its words and colour
// anew.

#include "app/App.h"
#include "app/testing/TablePlay.h"
#include "forms/Contrast.h"
#include "forms/Input.h"
#include "lobbyserver/LobbyHttpServer.h"
#include "platform/HttpPageText.h"
#include "support/TestApp.h"
#include "support/TextGround.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <ostream>
#include <string>

namespace corvandel::app {
namespace {

using namespace std::chrono_literals;

// The server is built with this value, so a row that sends it gets a list and a row that sends
// another is refused.
constexpr const char* kLobbyStatusPass = "StatusPass1";

// One answer of the lobby server, brought about by the pass value alone, with the exact words the
// status line must then show.
struct ListAnswerRow
{
    const char* name;
    // The pass value the player sends; the server takes only its own.
    const char* passValue;
    const char* status;
};

// GoogleTest finds this by its name and signature and prints the row's name in failures instead of
// the raw bytes.
void PrintTo(const ListAnswerRow& row, std::ostream* out)
{
    *out << row.name;
}

// Both rows meet an empty registry: the right pass yields a list without opponents, the wrong one
// yields no list at all.
constexpr ListAnswerRow kListAnswers[] {
    {"NobodyWaiting",
        kLobbyStatusPass,
        "There are no Opponents to play a game of cribbage in this Group at the moment"},
    {"ListRefused",
        "WrongPass22",
        "Player Could Not Retrieve Online Opponents - Verify Internet Connection..."},
};

class LobbyStatusContrastTest : public ::testing::TestWithParam<ListAnswerRow>
{ };

TEST_P(LobbyStatusContrastTest, TheStatusReadsOnTheLobbyTable)
{
    const ListAnswerRow& row = GetParam();
    // The scripts use the registry and the server uses the scripts, so this order keeps each alive
    // until its user is gone.
    lobbyserver::LobbyRegistry registry;
    lobbyserver::LobbyScripts scripts {registry, kLobbyStatusPass};
    lobbyserver::LobbyHttpServer server {scripts};
    ASSERT_TRUE(server.listen("127.0.0.1", 0).ok());
    testing::TestAppOptions options;
    platform::Settings settings;
    settings.LobbyHost = "http://127.0.0.1:" + std::to_string(server.port());
    settings.LobbyPassValue = row.passValue;
    options.settings = settings;
    // The page service is swapped for one that speaks real HTTP, so the status comes from an
    // actual reply; the options must be complete before the App is built from them.
    options.replaceServices = [](PlatformServices& services) {
        services.pageText = std::make_unique<platform::HttpPageText>();
    };
    testing::TestApp game(options);
    testing::reachTheGameWindow(game);
    testing::openCribOptions(game);
    ASSERT_TRUE(forms::click(game->form1().options.LblWebOpponent));
    windows::FormClientLobby& lobby = game->formClient().lobby;
    ASSERT_TRUE(forms::click(lobby.LblNamePlyr));
    ASSERT_TRUE(forms::typeText(lobby.TxtNamePlyr, "Ann"));
    ASSERT_TRUE(forms::click(lobby.LblGoOnline));
    // Checking the words first makes sure that the contrast measured below is that of this answer
    // and not of an earlier caption.
    ASSERT_EQ(lobby.LblNetWarning.caption(), row.status);

    const std::optional<testing::TextGround> text = testing::textGround(lobby.LblNetWarning);
    ASSERT_TRUE(text.has_value()) << "the status shows no ink";
    // The weaker half decides: with 5.2 on the darker ground and 3.9 on the lighter, 3.9 is
    // compared, and fails if the font needs 4.5.
    EXPECT_GE(std::min(text->inkOnDarkerGround, text->inkOnLighterGround),
        forms::neededContrast(text->font))
        << "on the darker half " << text->inkOnDarkerGround << ", on the lighter half "
        << text->inkOnLighterGround;
}

// The row names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores, so they are written without spaces.
INSTANTIATE_TEST_SUITE_P(ListAnswers,
    LobbyStatusContrastTest,
    ::testing::ValuesIn(kListAnswers),
    [](const ::testing::TestParamInfo<ListAnswerRow>& info) { return info.param.name; });

} // namespace
} // namespace corvandel::app
