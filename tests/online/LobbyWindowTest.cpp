// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/LobbyWindow.h"

#include "LobbyRig.h"
#include "forms/Input.h"
#include "forms/WindowPainter.h"
#include "online/LobbyTexts.h"
#include "support/TestOutput.h"

#include <gtest/gtest.h>

namespace corvandel::online {
namespace {

using namespace std::chrono_literals;
using testing::LobbyRig;

// The texts expected for one language right after opening; name also goes into the test name and
// the picture's file name.
struct LanguageRow
{
    const char* name;
    bool french;
    const char* headOpponent;
    const char* headWonLost;
    const char* unavailable;
    const char* findOpponent;
    const char* namePlaceholder;
    const char* groupPlaceholder;
    const char* notifyText;
    const char* playNow;
    const char* idleStatus;
};

constexpr LanguageRow kLanguages[] = {
    {"English",
        false,
        "Choose Opponent",
        "Won / Lost",
        "Unavailable",
        "Find Opponent",
        "Your Name Here",
        "Group Name Here",
        "Tell me when an Opponent requests to Play a game of Cribbage with me",
        "PLAY NOW",
        "To ask an Opponent to play a game of cribbage you simply click on his Name above "},
    {"French",
        true,
        "Choisir Adversaire",
        "Gagné / Perdu",
        "Non Disponible",
        "Adversaires",
        "Votre Nom Va Ici",
        "Nom de Groupe",
        "Aviser moi quand un Adversaire fait une requête pour jouer avec moi",
        "DÉBUTER",
        "Pour faire une demande de match vous n'aurez qu'à cliquer sur un nom plus haut"},
};

class LobbyLanguageTest : public ::testing::TestWithParam<LanguageRow>
{ };

TEST_P(LobbyLanguageTest, OpeningShowsEveryTextInTheLanguage)
{
    const LanguageRow& row = GetParam();
    LobbyRig rig;
    // The language is set before open(), because opening writes the captions.
    rig.needs.french = row.french;
    rig.open();
    windows::FormClientLobby& lobby = rig.controls();
    EXPECT_EQ(lobby.LblPickOpponent[0].caption(), row.headOpponent);
    EXPECT_EQ(lobby.LblWinsLosses[0].caption(), row.headWonLost);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(lobby.LblPickOpponent[k].caption(), row.unavailable);
        EXPECT_EQ(lobby.LblGameType[k].caption(), "0 Points");
        EXPECT_EQ(lobby.LblWinsLosses[k].caption(), "0 / 0");
    }
    EXPECT_EQ(lobby.LblGoOnline.caption(), row.findOpponent);
    EXPECT_EQ(lobby.LblNamePlyr.caption(), row.namePlaceholder);
    // The hidden edit box holds the placeholder too, so it must be told apart from a typed name
    // later.
    EXPECT_EQ(lobby.TxtNamePlyr.text(), row.namePlaceholder);
    EXPECT_EQ(lobby.LblGroupName.caption(), row.groupPlaceholder);
    EXPECT_EQ(lobby.LblAviser.caption(), row.notifyText);
    EXPECT_EQ(lobby.LblBeginNow.caption(), row.playNow);
    EXPECT_EQ(lobby.LblNetWarning.caption(), row.idleStatus);
    // The group placeholder is display text and does not become a group to search in.
    EXPECT_EQ(rig.state.GroupName, "");
    EXPECT_TRUE(rig.form1.loaded()) << "the lobby's first load loads the game window";

    // Saves a picture of the painted window, one file per language, for looking at by eye; no
    // check depends on its content.
    forms::paintWindow(rig.formClient)
        .save(QString::fromStdString(
            testing::testOutputPath(std::string("lobby-") + row.name + ".png")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LobbyLanguageTest, ::testing::ValuesIn(kLanguages), [](const auto& i) {
        return std::string(i.param.name);
    });

TEST(LobbyTextsTest, EveryTextHasBothLanguages)
{
    // The cast walks the texts by number, so it relies on the enumerators running from 0 without
    // gaps and on kLobbyTextCount keeping up with them. The index is printed to tell which text is
    // empty.
    for (int i = 0; i < kLobbyTextCount; ++i) {
        EXPECT_FALSE(lobbyText(static_cast<LobbyText>(i), false).empty()) << i;
        EXPECT_FALSE(lobbyText(static_cast<LobbyText>(i), true).empty()) << i;
    }
}

TEST(LobbyWindowTest, ATypedNameSurvivesALanguageSwitch)
{
    LobbyRig rig;
    rig.open();
    ASSERT_TRUE(forms::click(rig.controls().LblNamePlyr));
    ASSERT_TRUE(forms::typeText(rig.controls().TxtNamePlyr, "Radi4Dod"));
    EXPECT_EQ(rig.state.PlayerName, "Radi4Dod");

    rig.needs.french = true;
    // Translating rewrites the captions of the open window. A typed name has to be spared, while
    // the rows beside it change language.
    rig.lobby.window().ceTranslate();
    EXPECT_EQ(rig.controls().LblNamePlyr.caption(), "Radi4Dod");
    EXPECT_EQ(rig.controls().LblPickOpponent[1].caption(), "Non Disponible");
    EXPECT_EQ(rig.state.PlayerName, "Radi4Dod");
}

TEST(LobbyWindowTest, AnUntypedNameTakesThePlaceholderOfTheNewLanguage)
{
    LobbyRig rig;
    rig.open();
    // Same switch with the name box untouched: the English placeholder must not be mistaken for a
    // name and kept.
    rig.needs.french = true;
    rig.lobby.window().ceTranslate();
    EXPECT_EQ(rig.controls().LblNamePlyr.caption(), "Votre Nom Va Ici");
}

// One text for the name box and whether it may stand. told is left empty for rows whose status
// line is not checked.
struct NameRow
{
    const char* name;
    const char* typed;
    bool accepted;
    // What the status line tells of a name refused for what it holds, in English.
    const char* told = "";
};

constexpr const char* kHidden =
    "This Name holds a Hidden Character (Direction, Line or Tag Mark) - Type it again";

// Both placeholders are refused in either language. Invisible characters are not refused
// wholesale: the non-joiner Persian spelling needs and the selector after the heart pass, while
// zero-width spaces and direction marks do not. Some literals are split because a hex escape takes
// in as many hex digits as follow: in "\x81Ann" the A would join the number.
constexpr NameRow kNames[] = {
    {"PlainName", "Ann", true},
    {"SixteenCharactersWithAmpersand", "Ann&Bob Smithson", true},
    {"EnglishPlaceholder", "Your Name Here", false},
    {"FrenchPlaceholder", "Votre Nom Va Ici", false},
    {"Empty", "", false},
    {"Hash", "Ann#1", false, "A Name cannot hold # or | - Type it without them"},
    {"Bar", "Ann|Bob", false, "A Name cannot hold # or | - Type it without them"},
    {"FrenchAccents", "H\xC3\xA9l\xC3\xA8ne", true},
    {"PersianWithANonJoiner", "\xD9\x85\xDB\x8C\xE2\x80\x8C\xD8\xB1\xD9\x88\xD9\x85", true},
    {"HeartWithEmojiPresentation", "\xE2\x9D\xA4\xEF\xB8\x8F Ann", true},
    {"ZeroWidthSpaces", "\xE2\x80\x8B\xE2\x80\x8B", false, kHidden},
    {"OnlySpaces",
        "    ",
        false,
        "This Name shows Nothing - Type a Name the other Players can Read"},
    {"RightToLeftMarkAfterAName", "Ann\xE2\x80\x8F", false, kHidden},
    {"RightToLeftOverride",
        "\xE2\x80\xAE"
        "nnA",
        false,
        kHidden},
    {"AccentFirst",
        "\xCC\x81"
        "Ann",
        false,
        "This Name starts with an Accent on Nothing - Type its Letter First"},
};

class LobbyNameBoxTest : public ::testing::TestWithParam<NameRow>
{ };

TEST_P(LobbyNameBoxTest, LeavingTheBoxKeepsOnlyANameTheLobbyCanCarry)
{
    LobbyRig rig;
    rig.open();
    windows::FormClientLobby& lobby = rig.controls();
    ASSERT_TRUE(forms::click(lobby.LblNamePlyr));
    ASSERT_TRUE(lobby.TxtNamePlyr.visible());
    // setText puts the string in as it is, hidden characters included, and does not leave the box.
    // The check is set off by the click that follows.
    lobby.TxtNamePlyr.setText(GetParam().typed);
    // Moving to the group box asks the name box to let the focus go.
    const bool moved = forms::click(lobby.LblGroupName) && lobby.TxtGroupName.hasFocus();
    EXPECT_EQ(moved, GetParam().accepted);
    // A refused name keeps the box open with the focus in it; an accepted one swaps the box for
    // the label.
    EXPECT_EQ(lobby.TxtNamePlyr.visible(), !GetParam().accepted);
    EXPECT_EQ(lobby.LblNamePlyr.visible(), GetParam().accepted);
    if (!GetParam().accepted) {
        EXPECT_TRUE(lobby.TxtNamePlyr.hasFocus());
    }
    // The default is an empty string and not null, so its first character can be read for any row.
    if (*GetParam().told != '\0') {
        EXPECT_TRUE(lobby.LblNetWarning.visible());
        EXPECT_EQ(lobby.LblNetWarning.caption(), GetParam().told);
        EXPECT_EQ(lobby.LblNetWarning.foreColor(), forms::rgb(255, 0, 0));
    }
}

TEST(LobbyNameBoxTest, FindOpponentWithAHiddenCharacterSaysSoInFrenchAndSendsNothing)
{
    LobbyRig rig;
    rig.open();
    // The switch comes after opening, so the warning must choose its language at the moment the
    // name is refused.
    rig.needs.french = true;
    windows::FormClientLobby& lobby = rig.controls();
    ASSERT_TRUE(forms::click(lobby.LblNamePlyr));
    // The bytes E2 81 A6 are U+2066, a direction mark that shows nothing on the screen. The
    // literal is split so that the A of Ann is not read as part of the last escape.
    lobby.TxtNamePlyr.setText("\xE2\x81\xA6"
                              "Ann");
    ASSERT_TRUE(forms::click(lobby.LblGoOnline));
    EXPECT_EQ(lobby.LblNetWarning.caption(),
        "Ce Nom Contient un Caract\xC3\xA8re Cach\xC3\xA9 (Direction, Ligne ou \xC3\x89tiquette) - "
        "Le Retaper");
    EXPECT_TRUE(lobby.LblNetWarning.visible());
    EXPECT_TRUE(lobby.TxtNamePlyr.visible());
    EXPECT_TRUE(lobby.LblGoOnline.enabled());
    // The name is checked before anything is sent, and the button stays enabled for another try.
    EXPECT_TRUE(rig.pages.requests().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, LobbyNameBoxTest, ::testing::ValuesIn(kNames), [](const auto& i) {
    return std::string(i.param.name);
});

// What is typed in the group box and the group the lobby then searches in, where an empty one
// means everyone.
struct GroupRow
{
    const char* name;
    const char* typed;
    const char* GroupName;
};

// The match is not simply blind to case: TOUS, all and All mean everyone, but aLL is kept as a
// group of that name. The French placeholder counts as no group even while the lobby is in
// English.
constexpr GroupRow kGroups[] = {
    {"TousUpperCase", "TOUS", ""},
    {"AllLowerCase", "all", ""},
    {"AllCapitalised", "All", ""},
    {"PlaceholderInFrench", "Nom de Groupe", ""},
    {"MixedCaseIsAGroup", "aLL", "aLL"},
    {"EveryoneIsAGroup", "Everyone", "Everyone"},
    {"AClub", "Club 7", "Club 7"},
};

class LobbyGroupBoxTest : public ::testing::TestWithParam<GroupRow>
{ };

TEST_P(LobbyGroupBoxTest, SomeWordsMeanEveryone)
{
    LobbyRig rig;
    rig.open();
    ASSERT_TRUE(forms::click(rig.controls().LblGroupName));
    ASSERT_TRUE(forms::typeText(rig.controls().TxtGroupName, GetParam().typed));
    EXPECT_EQ(rig.state.GroupName, GetParam().GroupName);
    // The label keeps the word as typed, even where the stored group is empty.
    EXPECT_EQ(rig.controls().LblGroupName.caption(), GetParam().typed);
}

INSTANTIATE_TEST_SUITE_P(Cases, LobbyGroupBoxTest, ::testing::ValuesIn(kGroups), [](const auto& i) {
    return std::string(i.param.name);
});

TEST(LobbyWindowTest, FindOpponentWithoutANameOpensTheNameBoxSelected)
{
    for (const bool french : {false, true}) {
        LobbyRig rig;
        rig.needs.french = french;
        rig.open();
        // Set after opening, so that the check below shows the click itself putting the glow out.
        rig.needs.glowing = true;
        ASSERT_TRUE(forms::click(rig.controls().LblGoOnline));
        const forms::TextBox& box = rig.controls().TxtNamePlyr;
        EXPECT_TRUE(box.visible());
        EXPECT_TRUE(box.hasFocus());
        // The selection runs from 0 over the whole text, so the first key typed replaces the
        // placeholder.
        EXPECT_EQ(box.selStart(), 0);
        EXPECT_EQ(box.selLength(), static_cast<int>(box.text().size()));
        EXPECT_FALSE(rig.controls().LblNamePlyr.visible());
        EXPECT_FALSE(rig.needs.glowing);
        // Without a name the click ends at the box, and no list request goes out.
        EXPECT_TRUE(rig.pages.requests().empty());
    }
}

TEST(LobbyWindowTest, FindOpponentKeepsASecondRefreshOut)
{
    LobbyRig rig;
    rig.open();
    rig.pages.setPage(LobbyRequestKind::List, testing::listReply({"Bob"}));
    // Starts as true, so the test also fails if the hook does not run. It turns false only when
    // the button and the opponents' frame are both disabled during the wait.
    bool enabledDuringTheWait = true;
    // The hook runs inside the page fetch, at the point where a real wait would let further clicks
    // through.
    rig.pages.setDuringFetch([&](const std::string&) {
        enabledDuringTheWait =
            rig.controls().LblGoOnline.enabled() || rig.controls().FrameOpponents.enabled();
        // A click that comes while the page loads finds the button disabled.
        EXPECT_FALSE(forms::click(rig.controls().LblGoOnline));
    });
    rig.findOpponents("Ann");
    EXPECT_FALSE(enabledDuringTheWait);
    EXPECT_EQ(rig.pages.requests().size(), 1U);
    EXPECT_TRUE(rig.controls().LblGoOnline.enabled());
}

// The timer walks through three hints and returns to the first after 15 seconds. HintStep holds
// the place in the round, so clearing it is what ends the rotation.
TEST(LobbyWindowTest, HintsRotateEveryFiveSecondsWhileOpponentsAreListed)
{
    LobbyRig rig;
    rig.open();
    rig.pages.setPage(LobbyRequestKind::List, testing::listReply({"Bob"}));
    rig.findOpponents("Ann");
    const forms::Label& hint = rig.controls().LblNetInfo;
    EXPECT_EQ(hint.caption(),
        "You are now listed as wanting an opponent - Click one above or wait to be chosen");

    // 4999 ms and then 1 ms pin the change to the fifth second exactly: the first advance must
    // leave the step as it was.
    rig.advance(4999ms);
    EXPECT_EQ(rig.state.HintStep, "Msg-1");
    rig.advance(1ms);
    EXPECT_EQ(hint.caption(),
        "Click a name above to ask someone to play a game with you, then wait for a reply");
    rig.advance(5000ms);
    EXPECT_EQ(hint.caption(),
        "Click below to refresh opponent list - so others will see and ask you to play cribbage");
    rig.advance(5000ms);
    EXPECT_EQ(hint.caption(),
        "You are now listed as wanting an opponent - Click one above or wait to be chosen");
    EXPECT_EQ(rig.state.HintStep, "Msg-1");

    // With no step left, the next tick shows the general hint and the timer stops itself.
    rig.state.HintStep.clear();
    rig.advance(5000ms);
    EXPECT_EQ(
        hint.caption(), "Click button below to find Opponents with whom to play Cribbage with");
    EXPECT_FALSE(rig.controls().TimerMessageVar.running());
}

TEST(LobbyWindowTest, TheNotifyBoxTicksOnlyWhileListedOrAsked)
{
    LobbyRig rig;
    rig.open();
    // Nobody is listed yet, so the click's tick is taken back and the leftover state is cleared
    // with it.
    rig.state.NotifyState = "No-Reset";
    ASSERT_TRUE(forms::click(rig.controls().Check1Aviser));
    EXPECT_EQ(rig.controls().Check1Aviser.value(), forms::CheckState::Unchecked);
    EXPECT_EQ(rig.state.NotifyState, "");

    // The flag alone decides here; setting it by hand spares the test a search.
    rig.online.ListedFlag = "Listed";
    ASSERT_TRUE(forms::click(rig.controls().Check1Aviser));
    EXPECT_EQ(rig.controls().Check1Aviser.value(), forms::CheckState::Checked);
}

TEST(LobbyWindowTest, BringingTheLobbyUpPutsThePanelWindowAndUpdaterAway)
{
    LobbyRig rig;
    rig.open();
    // Hiding the lobby first gives the later checks something to undo: the lobby is out of sight
    // and the game window can be used.
    ASSERT_TRUE(forms::click(rig.controls().ImgHideOpponents));
    ASSERT_FALSE(rig.formClient.visible());
    ASSERT_TRUE(rig.form1.enabled());

    rig.lobby.window().vaAviserJoueur();
    // The exact count of 1 also rules out putting the panel windows away twice.
    EXPECT_EQ(rig.needs.panelWindowsHidden, 1);
    EXPECT_EQ(rig.needs.updatersUnloaded, 1);
    EXPECT_TRUE(rig.formClient.visible());
    // The lobby comes back as a modal window, so the game window behind it is disabled until the
    // lobby goes again.
    EXPECT_FALSE(rig.form1.enabled());
    EXPECT_EQ(rig.desktop.modalWindow(), &rig.formClient);
}

TEST(LobbyWindowTest, TheMouseMakesButtonsBoldAndTheFindButtonGlow)
{
    LobbyRig rig;
    rig.open();
    windows::FormClientLobby& lobby = rig.controls();
    // The glow follows the mouse: moving over the button lights it, and moving over another
    // control puts it out.
    ASSERT_TRUE(forms::moveMouse(lobby.LblGoOnline));
    EXPECT_TRUE(rig.needs.glowing);
    ASSERT_TRUE(forms::moveMouse(lobby.LblNetInfo));
    EXPECT_FALSE(rig.needs.glowing);

    // The frame and the label inside it are both shown first, so that the mouse can reach the
    // label.
    lobby.FrameRequest.setVisible(true);
    lobby.LblRequestYes.setVisible(true);
    ASSERT_TRUE(forms::moveMouse(lobby.LblRequestYes));
    EXPECT_TRUE(lobby.LblRequestYes.font().bold);
    // A point on the window itself, away from the button: the bold face must go when the mouse
    // leaves, not just when it reaches another button.
    ASSERT_TRUE(
        forms::moveMouseAt(rig.formClient, forms::Point {forms::Pixels {16}, forms::Pixels {200}}));
    EXPECT_FALSE(lobby.LblRequestYes.font().bold);
    // FrameRequest is still visible from the step above, and that is what keeps the same move from
    // lighting the button this time.
    ASSERT_TRUE(forms::moveMouse(lobby.LblGoOnline));
    EXPECT_FALSE(rig.needs.glowing) << "no glow while the request panel shows";
}

} // namespace
} // namespace corvandel::online
