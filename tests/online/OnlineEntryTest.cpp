// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/OnlineEntry.h"

#include "LobbyRig.h"
#include "forms/Input.h"

#include <gtest/gtest.h>

namespace corvandel::online {
namespace {

using namespace forms::literals;
using testing::LobbyRig;

// Opens the lobby through the entry label and checks the state this leaves: a modal lobby window
// over the disabled main window, with its size, place, colours and pictures. When LinkState says
// that a connection was lost, the same click also shows the lost-link panel, filled from the
// opponent's data and worded by whether a game is running and has a phase. The handler reads this
// state during the click, so the tests set it up first. Effects outside the windows, such as
// cancelled games, are read from the rig's needs.
TEST(OnlineEntryTest, FindInternetOpponentOpensTheLobbyOverTheHand)
{
    LobbyRig rig;
    rig.form1.table.PicturePobbin.move(0_px, 0_px, 800_px, 600_px);
    rig.form1.table.FramePlayerCards.move(20_px, 300_px, 572_px, 273_px);
    rig.form1.options.FrameOptions.setVisible(true);
    ASSERT_EQ(rig.form1.table.FramePlayerCards.width().twips().value, 8580);

    rig.lobby.entry().LblWebOpponent_Click();

    EXPECT_TRUE(rig.formClient.visible());
    EXPECT_EQ(rig.desktop.modalWindow(), &rig.formClient);
    EXPECT_FALSE(rig.form1.enabled());
    EXPECT_EQ(rig.needs.optionsMenusClosed, 1);
    EXPECT_EQ(rig.needs.sounds.front(), "KXBMNU");
    EXPECT_EQ(rig.formClient.width().twips().value, 5540);
    EXPECT_EQ(rig.formClient.height().twips().value, 5540);
    // 1520 twips right of the hand's left (300 twips), and centred on a 768-pixel screen.
    EXPECT_EQ(rig.formClient.left().twips().value, 300 + 1520);
    // In twips the screen is 11520 high, which leaves 5980 beside the lobby's 5540 and puts its
    // top at 2990. The left offset follows the same rule over the hand: (8580 - 5540) / 2 is 1520.
    EXPECT_EQ(rig.formClient.top().twips().value, (768 * 15 - 5540) / 2);
    EXPECT_EQ(rig.formClient.caption(), "Online Opponents");
    EXPECT_EQ(rig.formClient.lobby.LblGoOnline.foreColor(), rig.needs.skinTextColour);
    EXPECT_EQ(rig.needs.pictures,
        (std::vector<std::pair<std::string, std::string>> {
            {"OOB-pic", "SCRBCKBLU"}, {"OOF-pic", "SCRBOARDBLU"}}));
}

TEST(OnlineEntryTest, AnUnknownColourSetLoadsNoPicture)
{
    LobbyRig rig;
    // A colour set without pictures of its own must not keep the lobby from opening.
    rig.needs.colourSet = "Teal";
    rig.lobby.entry().LblWebOpponent_Click();
    EXPECT_TRUE(rig.needs.pictures.empty());
    EXPECT_TRUE(rig.formClient.visible());
}

TEST(OnlineEntryTest, TheEntryLabelOpensTheLobbyAndLosesItsBold)
{
    LobbyRig rig;
    rig.open();
    // The lobby is hidden again first, so that its being visible at the end can come only from the
    // click on the label.
    ASSERT_TRUE(forms::click(rig.controls().ImgHideOpponents));
    rig.form1.show();
    // The containers around the label are shown before the click, which has to reach the label for
    // the ASSERT to pass.
    rig.form1.table.PicturePobbin.setVisible(true);
    rig.form1.options.FrameCribOptions.setVisible(true);
    rig.form1.options.LblWebOpponent.setFontBold(true);
    ASSERT_TRUE(forms::click(rig.form1.options.LblWebOpponent));
    EXPECT_TRUE(rig.formClient.visible());
    EXPECT_FALSE(rig.form1.options.LblWebOpponent.font().bold);
    EXPECT_EQ(rig.formClient.caption(), "Online Opponents");
}

// One state of the game at the moment the link is lost, with the message and the buttons the panel
// must then show.
struct LostLinkRow
{
    const char* name;
    bool gameRunning;
    const char* GamePhase;
    bool pcContinueShown;
    const char* message;
};

// A running game with a phase can be continued by the computer, one without a phase is cancelled,
// and with no game only the connection error is confirmed.
constexpr LostLinkRow kLostLinks[] = {
    {"DuringThePlay",
        true,
        "Play-A-Card",
        true,
        "PC will Continue game or Cancel  - Push a button above to confirm !"},
    {"GameWithoutPhase",
        true,
        "",
        false,
        "This Game is Canceled - Push the button above to confirm !"},
    {"AfterTheGame", false, "", false, "Connection Error - Push the button above to confirm !"},
};

class OnlineEntryLostLinkTest : public ::testing::TestWithParam<LostLinkRow>
{ };

TEST_P(OnlineEntryLostLinkTest, ShowsTheLostLinkPanel)
{
    const LostLinkRow& row = GetParam();
    LobbyRig rig;
    rig.needs.noGameRunning = !row.gameRunning;
    rig.needs.gamePhase = row.GamePhase;
    rig.online.OnlineGame = true;
    rig.online.OpponentName = "Ann";
    rig.online.OpponentRecord = "4 / 2";
    rig.online.OnlineGameLength = "121";
    rig.online.LinkState = "Connection-Lost-Tell-Client";
    rig.lobby.entry().LblWebOpponent_Click();

    windows::FormClientLobby& lobby = rig.controls();
    // Showing the panel uses up the longer Tell word and leaves the plain one.
    EXPECT_EQ(rig.online.LinkState, "Connection-Lost");
    EXPECT_TRUE(lobby.FrameRequest.visible());
    EXPECT_EQ(lobby.LblRqstop.caption(), "The Connection with your Opponent was Lost :");
    EXPECT_EQ(lobby.LblRqstName.caption(), "Ann");
    EXPECT_EQ(lobby.LblRqstWins.caption(), "4 / 2");
    EXPECT_EQ(lobby.LblRqstType.caption(), "121 Points");
    EXPECT_EQ(lobby.LblConfirmation.caption(), row.message);
    EXPECT_TRUE(lobby.LblConfirmation.visible());
    EXPECT_TRUE(lobby.LblAnnulerGame.visible());
    EXPECT_EQ(lobby.LblOrdiCont.visible(), row.pcContinueShown);
    // The cancel button moves left to 1000 to make room for the continue button, and stands at
    // 1920 when it is alone.
    EXPECT_EQ(lobby.LblAnnulerGame.left().twips().value, row.pcContinueShown ? 1000 : 1920);
    EXPECT_FALSE(lobby.LblBeginNow.visible());
    EXPECT_FALSE(lobby.LblRequestYes.visible());
    // While the loss is unconfirmed the player cannot go online again, and the buttons of a game
    // request stay hidden.
    EXPECT_FALSE(lobby.LblGoOnline.enabled());
    EXPECT_EQ(lobby.Check1Aviser.value(), forms::CheckState::Unchecked);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OnlineEntryLostLinkTest, ::testing::ValuesIn(kLostLinks), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(OnlineEntryTest, ALostLinkWithoutOpponentDataShowsPlaceholders)
{
    LobbyRig rig;
    // The Tell-Server word must lead to the same panel as the Tell-Client word used in the rows
    // above.
    rig.online.LinkState = "Connection-Lost-Tell-Server";
    rig.lobby.entry().LblWebOpponent_Click();
    EXPECT_EQ(rig.controls().LblRqstName.caption(), "Unavailable");
    EXPECT_EQ(rig.controls().LblRqstWins.caption(), "0 / 0");
    EXPECT_EQ(rig.controls().LblRqstType.caption(), "0 Points");
}

TEST(OnlineEntryTest, ClosingTheLostLinkPanelDuringAGameCancelsIt)
{
    LobbyRig rig;
    rig.needs.noGameRunning = false;
    rig.needs.gamePhase = "Play-A-Card";
    rig.online.OnlineGame = true;
    rig.online.LinkState = "Connection-Lost-Tell-Client";
    rig.lobby.entry().LblWebOpponent_Click();
    // Hiding the panel while a game is still running counts as choosing to cancel: the game is
    // cancelled once and the online flag falls with it.
    ASSERT_TRUE(forms::click(rig.controls().ImgHideOpponents));
    EXPECT_EQ(rig.needs.gamesCancelled, 1);
    EXPECT_FALSE(rig.online.OnlineGame);
    EXPECT_FALSE(rig.formClient.visible());
}

} // namespace
} // namespace corvandel::online
