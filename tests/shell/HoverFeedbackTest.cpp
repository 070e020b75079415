// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/HoverFeedback.h"

#include "shell/testing/ScreensFixture.h"

#include <gtest/gtest.h>

#include <string_view>

namespace corvandel::shell {
namespace {

using forms::Length;
using forms::Pixels;
using Kind = HoverFeedback::Kind;

// The main window's control that the mouse moves over.
using ControlOf = forms::Control& (*)(windows::Form1&);

// Moves the simulated mouse over the game's controls and checks the feedback that follows: labels
// turning bold or plain, close and minimise boxes changing picture, the menu hiding, and glows
// starting or stopping. Three tables name a control and its expected effects, and their tests
// share a fixture that clears other controls out of the way before the move. The single tests at
// the end cover repeated moves, the terms options, the hopping score panel, minimising and the
// effect lists themselves.
struct BoldRow
{
    std::string_view name;
    ControlOf control;
    // The labels turned bold and turned plain by the move.
    std::string_view bold;
    // Names are parted by single spaces with none at the ends, because the test counts the spaces
    // to learn how many labels to expect.
    std::string_view plain;
};

// A lambda without captures converts to a plain function pointer, so the tables can be constexpr
// and the control is looked up once a window exists. The path may hold an index, as in
// table.ImgCribCard[2].
#define CONTROL(path) [](windows::Form1& f) -> forms::Control& { return f.path; }

// Where a list runs over two string pieces, the space ending the first piece keeps the last name
// there apart from the next.
constexpr BoldRow kBoldRows[] = {
    {"OptionsLabel", CONTROL(options.LblMainOps), "LblMainOps", ""},
    {"Backgrounds",
        CONTROL(options.LblBoardColor),
        "LblBoardColor",
        "LblSetColor LblShowCribOptions"},
    {"SkinStyle", CONTROL(options.LblSetColor), "LblSetColor", "LblBoardColor"},
    {"CribOptions",
        CONTROL(options.LblShowCribOptions),
        "LblShowCribOptions",
        "LblBoardColor LblInstruct"},
    {"Instructions",
        CONTROL(options.LblInstruct),
        "LblInstruct",
        "LblShowCribOptions LblHighScores"},
    {"Statistics", CONTROL(options.LblHighScores), "LblHighScores", "LblInstruct LblMusic"},
    {"Music", CONTROL(options.LblMusic), "LblMusic", "LblHighScores LblAboutPix"},
    {"About", CONTROL(options.LblAboutPix), "LblAboutPix", "LblMusic LblCancelGame"},
    {"CancelGame", CONTROL(options.LblCancelGame), "LblCancelGame", "LblAboutPix"},
    {"TitleIcon", CONTROL(layout.ImgIcoTtl2), "", "LblMainOps"},
    {"TitleLine",
        CONTROL(table.LblPeriodTtl2),
        "",
        "LblMainOps LblSetColor LblBoardColor LblShowCribOptions LblInstruct LblHighScores "
        "LblAboutPix LblCancelGame"},
    {"LeftBorder",
        CONTROL(layout.ImgLeft2),
        "",
        "LblMainOps LblSetColor LblBoardColor LblShowCribOptions LblInstruct LblHighScores "
        "LblAboutPix LblCancelGame"},
    {"PlayArea", CONTROL(table.PicturePobbin), "", "LblInstruct LblMusic"},
    {"TableBackground", CONTROL(table.ImgBckPic), "", "LblMainOps"},
    {"CribCard", CONTROL(table.ImgCribCard[2]), "", "LblShuffleDeal"},
    {"PlayersHand", CONTROL(table.FramePlayerCards), "", "LblDiscard LblBrasser"},
    {"PlayersHandBackground", CONTROL(table.ImgBackPyrCards), "", "LblDiscard LblBrasser"},
    {"PlayersPlayedCard", CONTROL(table.ImgPlyrCardPlayed[4]), "", "LblDiscard LblBrasser"},
    {"DiscardButton", CONTROL(table.LblDiscard), "LblDiscard", ""},
    {"DealButton", CONTROL(table.LblBrasser), "LblBrasser", ""},
    {"InternetOpponent", CONTROL(options.LblWebOpponent), "LblWebOpponent", ""},
    {"OptionsPanelBackground", CONTROL(options.ImgOptionsBack), "", "LblWebOpponent"},
    {"BoardChoice", CONTROL(options.ImgBoardsPix[12]), "", "LblWebOpponent"},
    {"MarathonLength", CONTROL(options.LblColorNumero[10]), "", "LblWebOpponent"},
};

// The labels the rows name, by name.
std::vector<forms::Label*> labelsNamed(windows::Form1& form1, std::string_view names)
{
    // A label named in a row's plain list must also be listed here, or the size check in the bold
    // test fails. The result follows this order, not the order of the names.
    const std::array<forms::Label*, 15> all {&form1.options.LblMainOps,
        &form1.options.LblBoardColor,
        &form1.options.LblSetColor,
        &form1.options.LblShowCribOptions,
        &form1.options.LblInstruct,
        &form1.options.LblHighScores,
        &form1.options.LblMusic,
        &form1.options.LblAboutPix,
        &form1.options.LblCancelGame,
        &form1.options.LblWebOpponent,
        &form1.table.LblShuffleDeal,
        &form1.table.LblDiscard,
        &form1.table.LblBrasser,
        &form1.table.LblPeriodTtl2,
        &form1.start.LblLtsPlay};
    std::vector<forms::Label*> named;
    for (forms::Label* label : all) {
        const std::string& name = label->name();
        const auto at = names.find(name);
        // A match counts when it ends the list or a space follows. In "LblInstruct LblMusic",
        // LblMusic starts at 12 and 12 + 8 is the full length of 20, while LblInstruct is followed
        // by the space at 11.
        const bool whole = at != std::string_view::npos
            && (at + name.size() == names.size() || names[at + name.size()] == ' ');
        if (whole) {
            named.push_back(label);
        }
    }
    return named;
}

// Shows the control alone in its container and moves the mouse over it. The start window's
// controls lie under the play area, which hides until PLAY, and under the terms panel.
class HoverFixture : public fixtures::ScreensFixture
{
protected:
    // The control given as keep stays visible through the clearing; with the default null no
    // sibling or child is spared. A failed move ends this helper, not the test that called it.
    void moveOver(forms::Control& control, bool startWindow, forms::Control* keep = nullptr)
    {
        if (startWindow) {
            form1.table.PicturePobbin.setVisible(false);
            form1.start.Frame1.setVisible(false);
        }
        // A container that is not itself a control gives null here, and then there is nothing to
        // show or raise.
        if (forms::Control* container = control.container().asControl()) {
            container->setVisible(true);
            container->bringToFront();
        }
        for (forms::Control* sibling : control.container().children()) {
            sibling->setVisible(sibling == &control || sibling == keep);
        }
        // When the control is itself a container, its children would lie under the mouse and take
        // the move, so they are hidden too.
        if (auto* inner = dynamic_cast<forms::Container*>(&control)) {
            for (forms::Control* child : inner->children()) {
                child->setVisible(child == keep);
            }
        }
        ASSERT_TRUE(forms::moveMouse(control));
    }
};

class HoverBoldTest : public HoverFixture, public ::testing::TestWithParam<BoldRow>
{ };

TEST_P(HoverBoldTest, MoveTurnsItsLabelBoldAndItsNeighboursPlain)
{
    const BoldRow& row = GetParam();
    std::vector<forms::Label*> plain = labelsNamed(form1, row.plain);
    std::vector<forms::Label*> bold = labelsNamed(form1, row.bold);
    // Guards against a misspelt name, which would otherwise drop out unnoticed. "LblMusic
    // LblCancelGame" has one space and so needs two labels; an empty list needs none.
    ASSERT_EQ(plain.size(),
        static_cast<std::size_t>(
            std::count(row.plain.begin(), row.plain.end(), ' ') + (row.plain.empty() ? 0 : 1)));
    // Starting bold is what makes the change to plain visible.
    for (forms::Label* label : plain) {
        label->setFontBold(true);
    }
    form1.options.FrameOptions.setVisible(true);
    moveOver(row.control(form1), false);
    for (forms::Label* label : bold) {
        EXPECT_TRUE(label->font().bold) << label->name();
    }
    for (forms::Label* label : plain) {
        EXPECT_FALSE(label->font().bold) << label->name();
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, HoverBoldTest, ::testing::ValuesIn(kBoldRows), [](const auto& info) {
    return std::string(info.param.name);
});

struct BoxRow
{
    std::string_view name;
    ControlOf control;
    // The boxes at rest after the move, and the one showing its hover picture.
    std::string_view rest;
    // A box named in neither list must keep the picture it had before the move.
    std::string_view hover;
    // Whether the move closes the options menu; compared only in rows where the menu starts out
    // shown.
    bool hidesMenu;
    bool startWindow = false;
};

// Rows with both lists empty still check the boxes: none of the five may change while the menu
// hides.
constexpr BoxRow kBoxRows[] = {
    {"MenuFrame", CONTROL(options.FrameOptions), "ImgCloseWndw ImgHideOptions", "", false},
    {"TitleLine", CONTROL(table.LblPeriodTtl2), "ImgCloseWndw2 ImgCloseWndwMin", "", true},
    {"TitleStrip", CONTROL(layout.ImgTop2), "ImgCloseWndw2 ImgCloseWndwMin", "", false},
    {"RightBorder",
        CONTROL(layout.ImgRight2),
        "ImgCloseWndw2 ImgHideCribOptions ImgCloseWndwMin",
        "",
        false},
    {"Board",
        CONTROL(table.ImageBoard1),
        "ImgCloseWndw2 ImgHideCribOptions ImgCloseWndwMin",
        "",
        false},
    {"CloseBox", CONTROL(layout.ImgCloseWndw2), "", "ImgCloseWndw2", false},
    {"MinimiseBox", CONTROL(layout.ImgCloseWndwMin), "", "ImgCloseWndwMin", false},
    {"PlayArea", CONTROL(table.PicturePobbin), "ImgCloseWndw ImgHideOptions", "", false},
    {"OptionsPanelCloseBox", CONTROL(options.ImgHideCribOptions), "", "ImgHideCribOptions", false},
    {"OptionsPanelBackground", CONTROL(options.ImgOptionsBack), "ImgHideCribOptions", "", false},
    {"LeftBorder", CONTROL(layout.ImgLeft2), "", "", true},
    {"Table", CONTROL(table.FrameBoxes), "", "", true},
    {"TableBackground", CONTROL(table.ImgBckPic), "", "", true},
    {"PlayersDeck", CONTROL(table.imgDeckBackPlayer), "", "", true},
    {"ComputersDeck", CONTROL(table.imgDeckBackPC), "", "", true},
    {"StartTitle", CONTROL(start.LblPeriodTtl), "ImgCloseWndw ImgHideOptions", "", false, true},
    {"StartTitleStrip", CONTROL(start.ImgTop), "ImgCloseWndw ImgHideOptions", "", false, true},
    {"LegalNotice", CONTROL(start.Lbl2Left), "ImgCloseWndw", "", false, true},
};

class HoverBoxTest : public HoverFixture, public ::testing::TestWithParam<BoxRow>
{ };

TEST_P(HoverBoxTest, MoveSetsTheBoxesPicturesAndTheMenu)
{
    const BoxRow& row = GetParam();
    windows::Form1Layout& bars = form1.layout;
    // The flag marks the minimise box, which has its own pair of rest and hover pictures; the
    // other four share the close box pair.
    const std::array<std::pair<forms::Image*, bool>, 5> boxes {{
        {&form1.start.ImgCloseWndw, false},
        {&bars.ImgCloseWndw2, false},
        {&bars.ImgCloseWndwMin, true},
        {&form1.options.ImgHideOptions, false},
        {&form1.options.ImgHideCribOptions, false},
    }};
    // A marker that must differ from the rest and hover pictures, so that an untouched box can be
    // told from one that was set.
    const forms::PicturePtr other = boxPictures.at(99);
    for (const auto& [box, minimise] : boxes) {
        box->setPicture(other);
    }
    forms::Control& control = row.control(form1);
    // The menu starts hidden for the start window's rows and for the row whose control is the menu
    // frame itself.
    const bool menuShown = !row.startWindow && &control != &form1.options.FrameOptions;
    form1.options.FrameOptions.setVisible(menuShown);
    // The menu is passed as the control to keep; otherwise the clearing would hide it and the
    // check on hidesMenu would prove nothing.
    moveOver(control, row.startWindow, menuShown ? &form1.options.FrameOptions : nullptr);
    for (const auto& [box, minimise] : boxes) {
        const std::string& name = box->name();
        // Whole names matter here because some are the start of others. In "ImgCloseWndw2
        // ImgCloseWndwMin", ImgCloseWndw is found at 0 but followed by '2', so it does not count
        // as named.
        const auto named = [&](std::string_view names) {
            const auto at = names.find(name);
            return at != std::string_view::npos
                && (at + name.size() == names.size() || names[at + name.size()] == ' ');
        };
        const forms::Image& restPicture = minimise ? bars.ImgXminA : bars.ImgXoutA;
        const forms::Image& hoverPicture = minimise ? bars.ImgXminB : bars.ImgXoutB;
        // The rest list is looked at first, then the hover list; a box in neither is expected to
        // show the marker.
        const forms::PicturePtr expected = named(row.rest) ? restPicture.picture()
            : named(row.hover)                             ? hoverPicture.picture()
                                                           : other;
        EXPECT_EQ(box->picture(), expected) << name;
    }
    if (menuShown) {
        EXPECT_EQ(form1.options.FrameOptions.visible(), !row.hidesMenu);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, HoverBoxTest, ::testing::ValuesIn(kBoxRows), [](const auto& info) {
    return std::string(info.param.name);
});

struct GlowRow
{
    std::string_view name;
    ControlOf control;
    // The one recorded call expected, made of the action and the name passed with it, such as
    // "start NewGame".
    std::string_view call;
    bool startWindow = false;
};

constexpr GlowRow kGlowRows[] = {
    {"OnceMore", CONTROL(table.LblNewGame), "start NewGame"},
    {"ComputersHandBackground", CONTROL(table.ImgBackPCcards), "stop ImgNewGame"},
    {"ComputersPointsLine", CONTROL(table.LblPtsTotalPC), "stop ImgNewGame"},
    {"ComputersPlayedCard", CONTROL(table.ImgCompCardPlayed[1]), "stop ImgNewGame"},
    {"Begin", CONTROL(options.LblBegin), "start CribNow"},
    {"OptionsPanel", CONTROL(options.FrameCribOptions), "stop ImgBegin"},
    {"OptionsPanelBackground", CONTROL(options.ImgOptionsBack), "stop ImgBegin"},
    {"Play", CONTROL(start.LblLtsPlay), "start OpenNow", true},
    {"StartPicture", CONTROL(start.Image1), "stop ImgLtsPlay", true},
    {"RulesSummary", CONTROL(start.Lbl1Right), "stop ImgLtsPlay", true},
    {"RightsNotice", CONTROL(start.LblRightsNotice), "stop ImgLtsPlay", true},
    {"LegalNotice", CONTROL(start.Lbl2Left), "stop ImgLtsPlay", true},
};

class HoverGlowTest : public HoverFixture, public ::testing::TestWithParam<GlowRow>
{ };

TEST_P(HoverGlowTest, MoveStartsOrStopsTheGlowOnceTheUtilityWindowIsLoaded)
{
    const GlowRow& row = GetParam();
    // The same move is made twice, before and after the utility window loads. The first must
    // record nothing, so the single entry checked at the end comes from the second.
    moveOver(row.control(form1), row.startWindow);
    EXPECT_TRUE(services.glowCalls.empty()) << "no glow before the utility window has loaded";

    frmPeriod.load();
    moveOver(row.control(form1), row.startWindow);
    EXPECT_EQ(services.glowCalls, std::vector<std::string> {std::string(row.call)});
}

INSTANTIATE_TEST_SUITE_P(Rows, HoverGlowTest, ::testing::ValuesIn(kGlowRows), [](const auto& info) {
    return std::string(info.param.name);
});

class HoverFeedbackTest : public fixtures::ScreensFixture, public ::testing::Test
{ };

TEST_F(HoverFeedbackTest, RestingMouseCausesNoRepaint)
{
    // LblMusic lies in the menu, which has to be showing for the mouse to reach it.
    form1.options.FrameOptions.setVisible(true);
    int changes = 0;
    desktop.setChangeListener([&changes](const forms::Window*, const QRect&) { ++changes; });
    for (forms::Control* control : std::initializer_list<forms::Control*> {
             &form1.options.LblMusic, &form1.table.LblPeriodTtl2, &form1.layout.ImgCloseWndw2}) {
        ASSERT_TRUE(forms::moveMouse(*control));
        // The first move may repaint as the effect sets in, so its changes are dropped; the two
        // repeats must then cause none.
        changes = 0;
        ASSERT_TRUE(forms::moveMouse(*control));
        ASSERT_TRUE(forms::moveMouse(*control));
        EXPECT_EQ(changes, 0) << control->name();
    }
    // The listener refers to the local counter, so it is removed before that counter goes out of
    // scope.
    desktop.setChangeListener(nullptr);
}

TEST_F(HoverFeedbackTest, TermsOptionsTurnUprightOnlyWhileTheStartPanelShows)
{
    form1.table.PicturePobbin.setVisible(false);
    windows::Form1Start& start = form1.start;
    forms::Font italic = start.Option1Agree.font();
    // The font is copied, altered and set back, which gives the option a slant that the move can
    // remove.
    italic.italic = true;
    start.Option1Agree.setFont(italic);

    // The hidden case comes first, because the move with the panel showing removes the italics
    // this check depends on.
    start.Frame1.setVisible(false);
    ASSERT_TRUE(forms::moveMouse(start.Lbl1Right));
    EXPECT_TRUE(start.Option1Agree.font().italic);

    start.Frame1.setVisible(true);
    ASSERT_TRUE(forms::moveMouse(start.Lbl1Right));
    EXPECT_FALSE(start.Option1Agree.font().italic);
}

TEST_F(HoverFeedbackTest, ScoreDetailsPanelHopsInTheSmallLayoutOnly)
{
    forms::Frame& panel = form1.table.FrameGameHilites;
    const forms::Frame& board = form1.table.FrameCribBoard;
    panel.bringToFront();
    // The breakdown lines lie over the panel's background until the show fills them.
    for (forms::Control* line : panel.children()) {
        // With the lines hidden, the mouse lands on the background, the control that carries the
        // hop.
        line->setVisible(line == &form1.table.ImgHilitesBack);
    }
    // Three passes: the top of the board, the middle of the play area, the bottom of the board.
    const std::array<std::pair<Length, const char*>, 3> places {{
        {board.top(), "1"},
        {Length(Pixels {300 - 84 + 20}), "2"},
        {board.top() + board.height() - panel.height(), "3"},
    }};
    // The middle place is 300 - 84 + 20 = 236 pixels, and the last sets the panel's bottom edge
    // level with the board's. One move makes one hop, so the order of places is part of the check.
    for (const auto& [top, spot] : places) {
        ASSERT_TRUE(forms::moveMouse(form1.table.ImgHilitesBack));
        EXPECT_EQ(panel.top(), top);
        EXPECT_EQ(hover.HilitesSpot(), spot);
    }

    // In the large layout a further move leaves both the panel and its recorded spot where the
    // third hop put them.
    services.largeLayout = true;
    ASSERT_TRUE(forms::moveMouse(form1.table.ImgHilitesBack));
    EXPECT_EQ(panel.top(), places[2].first);
    EXPECT_EQ(hover.HilitesSpot(), "3");
}

TEST_F(HoverFeedbackTest, MinimiseBoxMinimisesTheGameWindow)
{
    // Comparing with the count taken beforehand keeps the check free of any earlier requests.
    const std::uint64_t before = form1.minimizeRequests();
    ASSERT_TRUE(forms::click(form1.layout.ImgCloseWndwMin));
    EXPECT_EQ(form1.minimizeRequests(), before + 1);
}

TEST_F(HoverFeedbackTest, EveryRowHasItsEffectsAndOtherControlsNone)
{
    EXPECT_EQ(hover.effectsOf(form1.table.ImgHilitesBack).front().kind, Kind::HopPanel);
    // Agrees with the title line's rows above: eight labels turned plain, two boxes put at rest
    // and the menu hidden make 11.
    EXPECT_EQ(hover.effectsOf(form1.table.LblPeriodTtl2).size(), 11U);
    EXPECT_EQ(hover.effectsOf(form1.table.LblShuffleDeal).size(), 0U)
        << "the Shuffle button's own hover belongs to the table";
}

#undef CONTROL

} // namespace
} // namespace corvandel::shell
