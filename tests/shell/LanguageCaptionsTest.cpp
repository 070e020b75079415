// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/LanguageCaptions.h"

#include "forms/CheckBox.h"
#include "forms/CommandButton.h"
#include "forms/Container.h"
#include "forms/Frame.h"
#include "forms/Input.h"
#include "forms/Label.h"
#include "forms/OptionButton.h"
#include "shell/ControlLookup.h"
#include "shell/LanguageCaptionTable.h"
#include "shell/StartupRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace corvandel::shell {
namespace {

using testing::StartupRig;

// Checks that the texts on the two forms follow the language flag in the shell state. The
// parameterized tests start from a new StartupRig, reach a language either by clicking the
// language link after start-up or by setting state fields and calling ApplyLanguageCaptions, and
// then compare single controls with literal values. The table tests read LanguageCaptionTable
// itself: its rows must point at real controls, must not repeat, and must cover the texts that the
// forms carry by design. Since no rig is shared between tests, their order does not matter.
struct CaptionCase
{
    // Becomes the last part of the generated test name, so it has to be unique in the table and
    // made of letters, digits or underscores.
    const char* name;
    // A lambda without captures converts to this plain function pointer. It reads the control when
    // called, so one row can be read again after every click.
    std::string (*read)(StartupRig&);
    const char* English;
    const char* French;
};

// The texts are compared byte by byte. RulesSummaryOpening cuts both texts at 43 bytes, not
// characters: the "é" of "joué" takes two bytes in UTF-8, which is why its French text has 42
// characters. Where both languages read the same, as in FlushIsTheSameWord and VersionLine, a row
// can catch a wrong text but not a missed switch.
const CaptionCase kCaptions[] = {
    {"MainWindowCaption",
        [](StartupRig& r) { return r.form1.caption(); },
        "Cribbage Corvandel",
        "Rideror Corvandel"},
    {"GameWindowTitle",
        [](StartupRig& r) { return r.form1.table.LblPeriodTtl2.caption(); },
        "Corvandel Cribbage - Vanquish Your Opponent with the Highest Matching Cards to Win",
        "Rideror de Corvandel - Combinez les Meilleurs Séquences de Cartes pour Vaincre "
        "l'Adversaire"},
    {"CloseBoxTooltip",
        [](StartupRig& r) { return r.form1.start.ImgCloseWndw.toolTipText(); },
        "Exit Game",
        "Quitter Jeu"},
    {"StartTitle",
        [](StartupRig& r) { return r.form1.start.LblPeriodTtl.caption(); },
        "Play Corvandel Cribbage",
        "Jouer au Rideror de Corvandel"},
    {"WarningHeading",
        [](StartupRig& r) { return r.form1.start.LblWarning.caption(); },
        "Warning !",
        "Avertissement !"},
    {"RulesSummaryOpening",
        [](StartupRig& r) { return r.form1.start.Lbl1Right.caption().substr(0, 43); },
        "Cribbage is played with a standard 52 card ",
        "Le Rideror est joué avec 52 cartes sans jo"},
    {"PlayButton",
        [](StartupRig& r) { return r.form1.start.LblLtsPlay.caption(); },
        "PLAY",
        "JOUER"},
    {"LanguageLink",
        [](StartupRig& r) { return r.form1.start.LblTranslate.caption(); },
        "Francais",
        "English"},
    {"GameLengthLabel",
        [](StartupRig& r) { return r.form1.layout.LblinfoPts.caption(); },
        "Game 121 Points",
        "Match 121 Points"},
    {"SayGoButton",
        [](StartupRig& r) { return r.form1.table.LblPyrSayGo.caption(); },
        "SAY GO",
        "DIT GO"},
    {"ShuffleButton",
        [](StartupRig& r) { return r.form1.table.LblShuffleDeal.caption(); },
        "Shuffle",
        "Brasser"},
    {"DealButton",
        [](StartupRig& r) { return r.form1.table.LblBrasser.caption(); },
        "DEAL",
        "Brasser"},
    {"DiscardButton",
        [](StartupRig& r) { return r.form1.table.LblDiscard.caption(); },
        "Discard",
        "Discarte"},
    {"WhoWillBegin",
        [](StartupRig& r) { return r.form1.table.LblAnnouncePts.caption(); },
        "Who Will Begin",
        "Qui Débutera"},
    {"CribRuns",
        [](StartupRig& r) { return r.form1.table.LblRunsCrib.caption(); },
        "Runs = 0 pts",
        "Suites = 0 pts"},
    {"HandJack",
        [](StartupRig& r) { return r.form1.table.LblJack.caption(); },
        "Jack = 0 pts",
        "Valet = 0 pts"},
    {"FlushIsTheSameWord",
        [](StartupRig& r) { return r.form1.table.LblFlushCrib.caption(); },
        "Flush = 0 pts",
        "Flush = 0 pts"},
    {"MarathonLine",
        [](StartupRig& r) { return r.form1.table.LblMarathonXmsg.caption(); },
        "Points will be tabulated here",
        "Les pointages seront inscrits ici"},
    {"Winner",
        [](StartupRig& r) { return r.form1.table.LblWinner.caption(); },
        "WINNER",
        "GAGNANT"},
    {"ComputerOnBoard",
        [](StartupRig& r) { return r.form1.table.LblOnBoardPC.caption(); },
        "PC",
        "ORD"},
    {"PlayerOnBoard",
        [](StartupRig& r) { return r.form1.table.LblOnBoardPyr.caption(); },
        "PYR",
        "JR"},
    {"OpponentWinsTooltip",
        [](StartupRig& r) { return r.form1.table.ImgGWC.toolTipText(); },
        "Opponent Games Won",
        "Adversaire Victoires"},
    {"MoveLimit",
        [](StartupRig& r) { return r.form1.table.Lbl2PyrLimit.caption(); },
        "Play within 30 Seconds",
        "Jouer en 30 Secondes"},
    {"AboutTitle",
        [](StartupRig& r) { return r.form2.about.Label30.caption(); },
        "About Corvandel Cribbage",
        "À-Propos Rideror Corvandel"},
    {"VersionLine",
        [](StartupRig& r) { return r.form2.about.LblVersionQ.caption(); },
        "Version  4.78",
        "Version  4.78"},
    {"UpdaterLink",
        [](StartupRig& r) { return r.form2.about.LabelGetVer.caption(); },
        "Verify Recent Version",
        "Voir Version Récente"},
    {"CreditsHeading",
        [](StartupRig& r) { return r.form2.about.LblAcknowledge.caption(); },
        "Acknowledgements - Graphics :",
        "Reconnaissances - Graphiques :"},
    {"HomePageTooltip",
        [](StartupRig& r) { return r.form2.about.LblWebsitehome.toolTipText(); },
        "more great software here",
        "encore plus de logiciels ici"},
    {"SupportLink",
        [](StartupRig& r) { return r.form2.about.LblSupport.caption(); },
        "Support this Crib Game",
        "Soutenir ce Jeu de Crib"},
};

// Start-up in English, then the language link clicked once (French) and once more (English).
class LanguageSwitchTest : public ::testing::TestWithParam<CaptionCase>
{
protected:
    // The test body counts on English as the starting point, because its first click must lead to
    // French. A fatal failure here makes GoogleTest skip the body.
    void SetUp() override
    {
        rig.startUp();
        ASSERT_EQ(rig.form1.start.LblTranslate.caption(), "Francais");
    }

    // ASSERT_TRUE returns from this helper alone; the calling test goes on to its own expectations
    // after a failed click.
    void clickLanguageLink() { ASSERT_TRUE(forms::click(rig.form1.start.LblTranslate)); }

    // GoogleTest builds a new fixture object for each row, so the clicks of one case cannot change
    // the language of the next.
    StartupRig rig;
};

// Two clicks are needed to test both directions: the English text is checked after French has
// replaced it, so text left over from start-up cannot satisfy that check.
TEST_P(LanguageSwitchTest, ShowsEachLanguageAndBack)
{
    const CaptionCase& row = GetParam();
    clickLanguageLink();
    EXPECT_TRUE(rig.state.LanguageIsFrench);
    EXPECT_EQ(row.read(rig), row.French);
    clickLanguageLink();
    EXPECT_FALSE(rig.state.LanguageIsFrench);
    EXPECT_EQ(row.read(rig), row.English);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, LanguageSwitchTest, ::testing::ValuesIn(kCaptions), [](const auto& info) {
        // Gives readable names such as
        // Controls/LanguageSwitchTest.ShowsEachLanguageAndBack/PlayButton instead of a running
        // number.
        return std::string(info.param.name);
    });

// Where the two terms options must stand in one language. The four numbers are twips, as the test
// compares them with twips().value.
struct OptionsPlaceRow
{
    const char* name;
    bool french;
    int agreeLeft;
    int agreeWidth;
    int disagreeLeft;
    int disagreeWidth;
};

// Both place and width change with the language: in French the first option moves from 160 to 240
// and narrows from 4600 to 4500, so its right edge goes from 4760 to 4740.
constexpr OptionsPlaceRow kOptionPlaces[] = {
    {"English", false, 160, 4600, 60, 4680},
    {"French", true, 240, 4500, 120, 4460},
};

class TermsOptionsPlaceTest : public ::testing::TestWithParam<OptionsPlaceRow>
{ };

// Works without startUp: setting the flag and applying the captions must be enough to place the
// options.
TEST_P(TermsOptionsPlaceTest, FollowsTheLanguage)
{
    const OptionsPlaceRow& row = GetParam();
    StartupRig rig;
    // The flag has to be set before the call below, which chooses texts and places by it.
    rig.state.LanguageIsFrench = row.french;
    rig.captions.ApplyLanguageCaptions();
    const windows::Form1Start& start = rig.form1.start;
    EXPECT_EQ(start.Option1Agree.left().twips().value, row.agreeLeft);
    EXPECT_EQ(start.Option1Agree.width().twips().value, row.agreeWidth);
    EXPECT_EQ(start.Option2Disagree.left().twips().value, row.disagreeLeft);
    EXPECT_EQ(start.Option2Disagree.width().twips().value, row.disagreeWidth);
    // The wording is left open here; it is enough that the first option has a caption and that the
    // two options differ.
    EXPECT_FALSE(start.Option1Agree.caption().empty());
    EXPECT_NE(start.Option1Agree.caption(), start.Option2Disagree.caption());
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TermsOptionsPlaceTest, ::testing::ValuesIn(kOptionPlaces), [](const auto& info) {
        return std::string(info.param.name);
    });

// One screen height and language with the title they must produce.
struct TitleRow
{
    const char* name;
    int StartHeightPx;
    bool french;
    const char* title;
};

// The rows sit on both sides of the limit: 599 pixels still gives the warning, 600 gives the
// normal title. A comparison that is off by one would fail one of the pairs.
constexpr TitleRow kTitles[] = {
    {"SmallEnglish", 599, false, "Screen size must be at least 800 x 600"},
    {"SmallFrench", 599, true, "Écran doit être au moins à 800 x 600"},
    {"EnoughEnglish", 600, false, "Play Corvandel Cribbage"},
    {"EnoughFrench", 600, true, "Jouer au Rideror de Corvandel"},
};

class StartTitleTest : public ::testing::TestWithParam<TitleRow>
{ };

TEST_P(StartTitleTest, FollowsTheHeightMeasuredAtStart)
{
    const TitleRow& row = GetParam();
    StartupRig rig;
    // The height is put into the state directly, so the result does not depend on the screen of
    // the machine that runs the test.
    rig.state.StartHeightPx = row.StartHeightPx;
    rig.state.LanguageIsFrench = row.french;
    rig.captions.ApplyLanguageCaptions();
    EXPECT_EQ(rig.form1.start.LblPeriodTtl.caption(), row.title);
}

INSTANTIATE_TEST_SUITE_P(
    Heights, StartTitleTest, ::testing::ValuesIn(kTitles), [](const auto& info) {
        return std::string(info.param.name);
    });

// Uses the enabled flag as a probe: a link that gets a new caption is also enabled, so a link that
// stays disabled shows that it was not touched.
TEST(LanguageCaptionsTest, LinkAlreadyNamingTheOtherLanguageIsLeftAlone)
{
    StartupRig rig;
    forms::Label& link = rig.form1.start.LblTranslate;
    // Without startUp the link still has its design caption, which is already the right one for
    // French.
    ASSERT_EQ(link.caption(), "English");
    // Disabled on purpose, so that the checks below can tell an untouched link from one rewritten
    // with the same text.
    link.setEnabled(false);
    rig.state.LanguageIsFrench = true;
    rig.captions.ApplyLanguageCaptions();
    EXPECT_EQ(link.caption(), "English");
    EXPECT_FALSE(link.enabled());

    // Now the caption has to change, and the same call must enable the link again.
    rig.state.LanguageIsFrench = false;
    rig.captions.ApplyLanguageCaptions();
    EXPECT_EQ(link.caption(), "Francais");
    EXPECT_TRUE(link.enabled());
}

// The notice starts with a run of 52 spaces that keeps room for the heading, and both languages
// must keep exactly that run.
TEST(LanguageCaptionsTest, LegalNoticeLeavesItsFirstLineToTheHeading)
{
    StartupRig rig;
    for (const bool french : {false, true}) {
        rig.state.LanguageIsFrench = french;
        rig.captions.ApplyLanguageCaptions();
        const std::string& notice = rig.form1.start.Lbl2Left.caption();
        // Guards the access to index 52 below and stops the test if the notice is too short to
        // hold any text after the spaces.
        ASSERT_GT(notice.size(), 53u);
        EXPECT_EQ(notice.substr(0, 52), std::string(52, ' '));
        // Index 52 is the 53rd byte. A space here would mean that the run is longer than 52 and
        // the text starts too far right.
        EXPECT_NE(notice[52], ' ');
    }
}

// Control names in the table are plain strings, so the compiler cannot notice a misspelt or
// renamed control; looking each one up does.
TEST(LanguageCaptionTableTest, EveryRowNamesAControlThatExists)
{
    StartupRig rig;
    for (const CaptionRow& row : LanguageCaptionTable()) {
        // A row with an empty control name has nothing to look up among the controls.
        if (row.control.empty()) {
            continue;
        }
        // The casts give both branches the common base type, which the conditional operator needs
        // because the two forms are different classes.
        forms::Window& window = row.window == CaptionWindow::Form1
            ? static_cast<forms::Window&>(rig.form1)
            : static_cast<forms::Window&>(rig.form2);
        EXPECT_NE(findControl(window, row.control), nullptr) << row.control;
    }
}

TEST(LanguageCaptionTableTest, EachTextOfAControlHasOneRow)
{
    // The property is part of the key, so a control may have one row for its caption and another
    // for its tooltip, but not two for the same text.
    std::set<std::tuple<CaptionWindow, std::string_view, CaptionProperty>> seen;
    for (const CaptionRow& row : LanguageCaptionTable()) {
        // emplace reports false in second when the key is already there, which marks the repeated
        // row.
        EXPECT_TRUE(seen.emplace(row.window, row.control, row.property).second)
            << "twice: " << row.control;
    }
}

// The caption a control shows, for the kinds that have one; "" for any other.
std::string captionOf(const forms::Control& control)
{
    // dynamic_cast on a pointer gives null for the wrong kind, so the kinds are tried one after
    // another until one fits.
    if (const auto* label = dynamic_cast<const forms::Label*>(&control)) {
        return label->caption();
    }
    if (const auto* option = dynamic_cast<const forms::OptionButton*>(&control)) {
        return option->caption();
    }
    if (const auto* frame = dynamic_cast<const forms::Frame*>(&control)) {
        return frame->caption();
    }
    if (const auto* box = dynamic_cast<const forms::CheckBox*>(&control)) {
        return box->caption();
    }
    if (const auto* button = dynamic_cast<const forms::CommandButton*>(&control)) {
        return button->caption();
    }
    return {};
}

using TextKey = std::tuple<CaptionWindow, std::string, CaptionProperty>;

// Every caption and tooltip that the design gives a control of the container, by the table's
// names.
void collectDesignTexts(
    const forms::Container& container, CaptionWindow window, std::map<TextKey, std::string>& texts)
{
    // Walks the control tree depth first. The window is passed down unchanged because nested
    // controls are still listed under their form.
    for (const forms::Control* control : container.children()) {
        // Array elements are named "Name(index)", as in the table.
        const std::string& name = control->name();
        // Empty captions are left out, so a control without text needs no row in the table.
        if (const std::string caption = captionOf(*control); !caption.empty()) {
            // emplace keeps the first text if the same key turns up twice.
            texts.emplace(TextKey {window, name, CaptionProperty::Caption}, caption);
        }
        if (!control->toolTipText().empty()) {
            texts.emplace(
                TextKey {window, name, CaptionProperty::ToolTipText}, control->toolTipText());
        }
        // A control can itself be a container; without this step the texts inside it would escape
        // the check.
        if (const auto* inner = dynamic_cast<const forms::Container*>(control)) {
            collectDesignTexts(*inner, window, texts);
        }
    }
}

// Texts of the designs that other code places in the chosen language (the game length, the
// language link, the version, the drawn caption of Once More, the page number), and values
// (digits) that read the same in both.
bool placedElsewhere(const TextKey& text)
{
    // Built once, on the first call, and then reused for every text.
    static const std::set<std::pair<CaptionWindow, std::string>> kPlaced = {
        {CaptionWindow::Form1, "LblinfoPts"},
        {CaptionWindow::Form1, "LblTranslate"},
        {CaptionWindow::Form1, "LblNewGame"},
        {CaptionWindow::Form2, "LblVersionQ"},
        {CaptionWindow::Form2, "LblInstructPage"},
    };
    // The property is not compared, so both the caption and the tooltip of a listed control are
    // exempt.
    return kPlaced.contains({std::get<0>(text), std::get<1>(text)});
}

bool isValue(std::string_view text)
{
    // The empty test is needed because all_of is true for an empty range. "121" counts as a value,
    // "0 pts" does not.
    return !text.empty()
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Guards against a control that is added to a form but forgotten in the table. It works in one
// direction: a designed text without a row fails, while a row without a designed text passes.
TEST(LanguageCaptionTableTest, EveryDesignedTextHasItsRowInBothLanguages)
{
    // startUp is not called, so the forms are read before the start-up steps have run.
    StartupRig rig;
    std::map<TextKey, std::string> designed;
    collectDesignTexts(rig.form1, CaptionWindow::Form1, designed);
    collectDesignTexts(rig.form2, CaptionWindow::Form2, designed);
    std::set<TextKey> rows;
    for (const CaptionRow& row : LanguageCaptionTable()) {
        // A row must have a text in both languages or in neither; one filled side alone would
        // blank or skip the control in the other language.
        EXPECT_EQ(row.English.empty(), row.French.empty()) << row.control;
        // The name is copied into a std::string so that the key has the same type as the keys
        // collected from the forms.
        rows.emplace(row.window, std::string(row.control), row.property);
    }
    for (const auto& [text, shown] : designed) {
        if (placedElsewhere(text) || isValue(shown)) {
            continue;
        }
        EXPECT_TRUE(rows.contains(text))
            << (std::get<0>(text) == CaptionWindow::Form1 ? "Form1 " : "Form2 ")
            << std::get<1>(text)
            << (std::get<2>(text) == CaptionProperty::Caption ? " caption " : " tooltip ") << shown;
    }
}

} // namespace
} // namespace corvandel::shell
