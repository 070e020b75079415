// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/testing/ContrastGallery.h"

#include "app/App.h"
#include "app/testing/StartupSkinScript.h"
#include "app/testing/TablePlay.h"
#include "engine/StatisticsFile.h"
#include "forms/Container.h"
#include "forms/Frame.h"
#include "forms/Input.h"
#include "forms/Window.h"
#include "pictures/ColourSetTables.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace corvandel::testing {
namespace {

using namespace std::chrono_literals;
using pictures::ColourSet;

class Reader
{
public:
    Reader(std::vector<TextReading>& readings, std::string launch)
        : m_readings(readings)
        , m_launch(std::move(launch))
    { }

    // Every text that the container paints now, its own containers' included.
    void read(const std::string& state, const std::string& window, forms::Container& container)
    {
        for (forms::Control* child : container.children()) {
            if (const std::optional<TextGround> ground = textGround(*child)) {
                add(state, window, *child, *ground);
            }
            if (auto* inner = dynamic_cast<forms::Container*>(child)) {
                read(state, window, *inner);
            }
        }
    }

    // The texts of these controls alone.
    void read(const std::string& state,
        const std::string& window,
        std::initializer_list<forms::Control*> controls)
    {
        for (forms::Control* control : controls) {
            if (const std::optional<TextGround> ground = textGround(*control)) {
                add(state, window, *control, *ground);
            }
        }
    }

private:
    void add(const std::string& state,
        const std::string& window,
        const forms::Control& control,
        const TextGround& ground)
    {
        // The elements of a control array read as the array.
        const std::string& name = control.name();
        const forms::Window& shownIn = control.window();
        m_readings.push_back({m_launch + ", " + state,
            window,
            control.index() ? name.substr(0, name.find('(')) : name,
            ground,
            QRect(0, 0, shownIn.width().pixels().value, shownIn.height().pixels().value)});
    }

    std::vector<TextReading>& m_readings;
    std::string m_launch;
};

// Shows controls that the game shows only at some moment (a button of a game phase, a line
// of an online game), reads, and hides them again.
void whileShown(std::initializer_list<forms::Control*> controls, const std::function<void()>& read)
{
    std::vector<bool> shown;
    for (forms::Control* control : controls) {
        shown.push_back(control->visible());
        control->setVisible(true);
    }
    read();
    std::size_t i = 0;
    for (forms::Control* control : controls) {
        control->setVisible(shown[i++]);
    }
}

// Launches the game with the start-up skin of a set and picks, and waits for the start window.
void launch(TestApp& game, ColourSet set, const pictures::SkinVariantPicks& picks)
{
    game->start();
    game.advance(kBeforeStartupSkin);
    scriptStartupSkin(game, set, picks);
    game.advance(kStartWindowReady - kBeforeStartupSkin);
    EXPECT_EQ(game->skin().state().picks.ButtonVariant, picks.ButtonVariant);
}

// The splash in each of its seventeen colour variants as it shows while the game loads: as first
// drawn, with the captions of the stored language, and in the start-up skin's colours until it
// hides. The variants take the set's buttons in turn, and the two screen sizes and languages.
void readSplashes(std::vector<TextReading>& readings, ColourSet set)
{
    const pictures::SkinVariantPicks ranges = pictures::variantRanges(set);
    for (int variant = 1; variant <= 17; ++variant) {
        pictures::SkinVariantPicks picks;
        picks.BarVariant = 1;
        picks.ButtonVariant = (variant - 1) % ranges.ButtonVariant + 1;
        picks.TubeVariant = 1;
        picks.VelourVariant = 1;
        const bool large = variant % 2 == 1;
        TestApp game(
            {.screen = large ? platform::ScreenSize {1024, 768} : platform::ScreenSize {800, 600},
                .seed = static_cast<std::uint64_t>(variant)});
        Reader reader(readings,
            std::string(pictures::colourSetWord(set)) + " splash " + std::to_string(variant)
                + " button " + std::to_string(picks.ButtonVariant)
                + (large ? " at 1024x768 in English" : " at 800x600 in French"));
        engine::StatisticsRecord record;
        record.languageCode = engine::StatisticsRecord::languageCodeFor(!large);
        ASSERT_TRUE(engine::writeStatisticsFile(game.dataFolder(), record));
        game.random().pushRoll(variant, 17);
        game->start();
        forms::Frame& splash = game->form2().about.FrameAbout;
        reader.read("as drawn", "Splash", splash);
        game.advance(kBeforeStartupSkin);
        EXPECT_EQ(game->form2().about.LabelGetVer.caption(),
            large ? "Verify Recent Version" : "Voir Version Récente");
        reader.read("in its language", "Splash", splash);
        scriptStartupSkin(game, set, picks);
        game.advance(kSplashLastShown - kBeforeStartupSkin);
        EXPECT_EQ(game->skin().state().picks.ButtonVariant, picks.ButtonVariant);
        if (!splash.shown()) {
            ADD_FAILURE() << "the splash hid before the start-up skin's colours could be read";
            continue;
        }
        reader.read("in the start-up skin", "Splash", splash);
    }
}

void openCribOptions(TestApp& game)
{
    windows::Form1Options& options = game->form1().options;
    ASSERT_TRUE(forms::click(options.LblMainOps));
    ASSERT_TRUE(forms::click(options.LblShowCribOptions));
}

// The winner's word where the game's end shows it on the board in use.
void readWinner(Reader& reader, TestApp& game, const std::string& state)
{
    forms::Label& winner = game->form1().table.LblWinner;
    const int board = game->shell().BoardStyle;
    if (board <= 6) {
        winner.move(forms::Twips {740}, forms::Twips {1020});
    } else if (board <= 8) {
        winner.move(forms::Twips {740}, forms::Twips {20});
    } else {
        winner.move(forms::Twips {620}, forms::Twips {840});
    }
    winner.setCaption("Winner");
    whileShown({&winner}, [&] { reader.read(state, "Game", {&winner}); });
}

// The game window's texts that show only at some moment of a game, each on its own.
void readMomentaryTexts(Reader& reader, TestApp& game)
{
    windows::Form1Table& table = game->form1().table;
    const std::string state = "a moment of the game";
    const auto readOne = [&](std::initializer_list<forms::Control*> controls) {
        whileShown(controls, [&] { reader.read(state, "Game", controls); });
    };
    readOne({&table.ImgShuffleDeal, &table.LblShuffleDeal});
    readOne({&table.ImgDiscard, &table.LblDiscard});
    readOne({&table.ImgDiscard, &table.LblBrasser});
    readOne({&table.ImgDiscard, &table.LblPyrSayGo});
    readOne({&table.ImgNewGame, &table.LblNewGame});
    readWinner(reader, game, state);
    table.Lbl2PyrLimit.setCaption("Time to Play = 30");
    readOne({&table.Lbl2PyrLimit});
}

void readEveryBoard(Reader& reader, TestApp& game)
{
    windows::Form1& form1 = game->form1();
    for (int board = 1; board <= 12; ++board) {
        ASSERT_TRUE(forms::click(form1.options.ImgBoardsPix[board]));
        const std::string state = "board " + std::to_string(board);
        reader.read(state, "Game", form1.table.FrameCribBoard);
        readWinner(reader, game, state);
    }
}

// The chooser's automatic button with the options-panel style drawn `styleDraw` (1..6): a tube
// table, so that the draws before the style's are known.
void readPanelStyle(Reader& reader, TestApp& game, int styleDraw)
{
    windows::Form1& form1 = game->form1();
    windows::Form2Chooser& chooser = game->form2().chooser;
    ASSERT_TRUE(forms::click(form1.options.LblMainOps));
    ASSERT_TRUE(forms::click(form1.options.LblBoardColor));
    game.random().pushRoll(1, 22);
    game.random().pushRoll(3, 12);
    game.random().pushRoll(1, 4);
    game.random().pushRoll(styleDraw, 6);
    ASSERT_TRUE(forms::click(chooser.LblPickDone));
    ASSERT_TRUE(forms::click(chooser.ImgHidePuzz));
    const std::string style = game->skin().state().OptionsPanelStyle;
    EXPECT_EQ(style, "Style-" + std::to_string((styleDraw + 1) / 2));
    openCribOptions(game);
    reader.read(style, "Game", form1.table.FrameGameHilites);
    reader.read(style, "Game", form1.options.FrameCribOptions);
}

void readStatistics(Reader& reader, TestApp& game)
{
    windows::Form1Options& options = game->form1().options;
    ASSERT_TRUE(forms::click(options.LblMainOps));
    ASSERT_TRUE(forms::click(options.LblHighScores));
    reader.read("statistics", "Statistics", game->form2());
    ASSERT_TRUE(forms::click(game->form2().statistics.ImgHideScores));
}

// The updater on each backdrop (or on its velour and one of its tubes): the draws d and e of its
// look.
void readUpdater(Reader& reader, TestApp& game, bool everyBackdrop)
{
    windows::frmUpdate& form = game->updater();
    struct Backdrop
    {
        int d;
        int e;
        const char* kind;
    };
    std::vector<Backdrop> backdrops {{2, 4, "Tubes"}, {3, 1, "Velour"}};
    if (everyBackdrop) {
        backdrops.push_back({1, 1, "Tubes"});
        backdrops.push_back({6, 1, "Marble"});
    }
    for (const Backdrop backdrop : backdrops) {
        game.random().pushRoll(backdrop.d, 6);
        game.random().pushRoll(backdrop.e, 4);
        ASSERT_TRUE(game->updates().Open([] {}));
        EXPECT_EQ(form.ImgRedPyer.tag(), backdrop.kind);
        const std::string state = std::string("updater on ") + backdrop.kind;
        form.LabelX3.setCaption("Checking the version on the web site...");
        whileShown({&form.LabelX3, &form.LabelX6}, [&] { reader.read(state, "Updater", form); });
        form.showDownloadPanel();
        reader.read(state + ", downloading", "Updater", form.FrameDownLoad);
        form.hideDownloadPanel();
        ASSERT_TRUE(forms::click(form.ImgCloseWndw));
    }
}

// The about box from the menu, with each of its two credits; the links at rest.
void readAbout(Reader& reader, TestApp& game)
{
    windows::Form1Options& options = game->form1().options;
    ASSERT_TRUE(forms::click(options.LblMainOps));
    ASSERT_TRUE(forms::click(options.LblAboutPix));
    windows::Form2& form2 = game->form2();
    ASSERT_TRUE(form2.about.FrameAbout.shown());
    reader.read("about box", "About", form2.about.FrameAbout);
    // The credits change once, then the box closes.
    game.advance(3600ms);
    reader.read("about box, other credits", "About", form2.about.FrameAbout);
    game.advance(4000ms);
    EXPECT_FALSE(form2.visible());
}

// The own-picture chooser from the menu.
void readChooser(Reader& reader, TestApp& game)
{
    windows::Form1Options& options = game->form1().options;
    ASSERT_TRUE(forms::click(options.LblMainOps));
    ASSERT_TRUE(forms::click(options.LblBoardColor));
    windows::Form2Chooser& chooser = game->form2().chooser;
    ASSERT_TRUE(chooser.FramePuzzleOps.shown());
    // The picture's numbers, as a pick from the folder shows them.
    chooser.LabelWidth.setCaption("   Width   1560");
    chooser.LabelHeight.setCaption("  Height  520");
    chooser.LabelISize.setCaption("       Size       12,345");
    reader.read("chooser", "Chooser", chooser.FramePuzzleOps);
    ASSERT_TRUE(forms::click(chooser.ImgHidePuzz));
}

void readQuitCountdown(Reader& reader, TestApp& game)
{
    windows::Form1& form1 = game->form1();
    ASSERT_TRUE(forms::click(form1.layout.ImgCloseWndw2));
    game.advance(1000ms);
    reader.read("quit countdown",
        "Game",
        {&form1.quit.LblCancel, &form1.quit.LblCntDwnEnd, &form1.table.Lblinfo2});
    ASSERT_TRUE(forms::click(form1.quit.LblCancel));
}

// The lobby, its boxes while edited and its request panel in the layouts of an incoming request,
// an accepted request and a lost link during a game.
void readLobby(Reader& reader, TestApp& game)
{
    windows::Form1Options& options = game->form1().options;
    windows::FormClientLobby& lobby = game->formClient().lobby;
    windows::FormClient& window = game->formClient();
    openCribOptions(game);
    ASSERT_TRUE(forms::click(options.LblWebOpponent));
    reader.read("lobby", "Lobby", window);
    whileShown({&lobby.TxtNamePlyr, &lobby.TxtGroupName}, [&] {
        lobby.LblNamePlyr.setVisible(false);
        lobby.LblGroupName.setVisible(false);
        reader.read("lobby's boxes", "Lobby", {&lobby.TxtNamePlyr, &lobby.TxtGroupName});
        lobby.LblNamePlyr.setVisible(true);
        lobby.LblGroupName.setVisible(true);
    });
    lobby.LblRqstop.setCaption("A Request to Play a 121 Point Game just came in :");
    lobby.LblRqstName.setCaption("Ann");
    lobby.LblRqstType.setCaption("121 Points");
    lobby.LblRqstWins.setCaption("3 / 2");
    lobby.LblConfirmation.setCaption(
        "Waiting for Confirmation from Opponent to Begin Cribbage Game");
    whileShown({&lobby.FrameRequest}, [&] {
        whileShown(
            {&lobby.ImgRequestYes, &lobby.LblRequestYes, &lobby.ImgRequestNo, &lobby.LblRequestNo},
            [&] { reader.read("incoming request", "Lobby", lobby.FrameRequest); });
        whileShown({&lobby.ImgBeginNow, &lobby.LblBeginNow, &lobby.LblConfirmation},
            [&] { reader.read("request accepted", "Lobby", lobby.FrameRequest); });
        lobby.LblAnnulerGame.move(forms::Twips {1000}, forms::Twips {1110});
        whileShown({&lobby.ImgRequestYes,
                       &lobby.LblAnnulerGame,
                       &lobby.ImgRequestNo,
                       &lobby.LblOrdiCont,
                       &lobby.LblConfirmation},
            [&] { reader.read("lost link", "Lobby", lobby.FrameRequest); });
    });
    ASSERT_TRUE(forms::click(lobby.ImgHideOpponents));
}

// BEGIN, the prompt to cut held at its full colour and the menu during the game; then the play
// until the captions beside the cards show, and the show until the score details are filled.
void readGameInPlay(Reader& reader, TestApp& game)
{
    windows::Form1& form1 = game->form1();
    openCribOptions(game);
    ASSERT_TRUE(forms::click(form1.options.LblBegin));
    const layout::LayoutState& pulse = game->layout().state();
    for (auto waited = 0ms; waited < 120s; waited += 100ms) {
        if (form1.table.LblDiscardNfo.shown() && pulse.PulseState == layout::PulseState::wait) {
            reader.read("prompt at its full colour",
                "Game",
                {&form1.table.LblDiscardNfo, &form1.table.Lblinfo2});
            // The menu during a game, with its Cancel Game.
            ASSERT_TRUE(forms::click(form1.options.LblMainOps));
            reader.read("menu during a game", "Game", form1.options.FrameOptions);
            ASSERT_TRUE(forms::click(form1.options.ImgHideOptions));
            break;
        }
        game.advance(kStep);
    }
    windows::Form1Table& table = form1.table;
    bool playerCaption = false;
    bool computerCaption = false;
    for (auto played = 0ms; played < 2h; played += kStep) {
        if (!playerCaption && table.LblGOPlyr.shown()) {
            reader.read("the play", "Game", {&table.LblGOPlyr});
            playerCaption = true;
        }
        if (!computerCaption && table.LblGOPC.shown()) {
            reader.read("the play", "Game", {&table.LblGOPC});
            computerCaption = true;
        }
        if (game->engine().GamePhase == engine::GamePhase::CountHandPoints
            && table.LblAnnouncePts.caption().ends_with(" points")) {
            reader.read("the show", "Game", table.FrameGameHilites);
            return;
        }
        if (!playerActs(game)) {
            game.advance(kStep);
        }
    }
    ADD_FAILURE() << "no show came";
}

} // namespace

std::vector<TextReading> readTextsOfColourSet(ColourSet set)
{
    std::vector<TextReading> readings;
    readSplashes(readings, set);
    const pictures::SkinVariantPicks ranges = pictures::variantRanges(set);
    const int launches = std::max({ranges.BarVariant, ranges.ButtonVariant, ranges.VelourVariant});
    for (int launchNumber = 1; launchNumber <= launches; ++launchNumber) {
        const auto pick = [launchNumber](int range) { return (launchNumber - 1) % range + 1; };
        pictures::SkinVariantPicks picks;
        picks.BarVariant = pick(ranges.BarVariant);
        picks.ButtonVariant = pick(ranges.ButtonVariant);
        picks.TubeVariant = pick(ranges.TubeVariant);
        picks.VelourVariant = pick(ranges.VelourVariant);
        const bool large = launchNumber % 2 == 1;
        const platform::ScreenSize screen =
            large ? platform::ScreenSize {1024, 768} : platform::ScreenSize {800, 600};
        TestApp game({.screen = screen, .seed = static_cast<std::uint64_t>(launchNumber)});
        Reader reader(readings,
            std::string(pictures::colourSetWord(set)) + " bar " + std::to_string(picks.BarVariant)
                + " button " + std::to_string(picks.ButtonVariant) + " velour "
                + std::to_string(picks.VelourVariant) + (large ? " at 1024x768" : " at 800x600"));

        launch(game, set, picks);
        windows::Form1& form1 = game->form1();
        reader.read("start window", "Start", form1);
        if (!forms::click(form1.start.Option1Agree)) {
            ADD_FAILURE() << "the start window takes no agreement";
            continue;
        }
        reader.read("start window agreed", "Start", {&form1.start.LblLtsPlay});
        EXPECT_TRUE(forms::click(form1.start.LblLtsPlay));
        EXPECT_TRUE(forms::click(form1.options.LblMainOps));
        reader.read("menu", "Game", form1.options.FrameOptions);
        EXPECT_TRUE(forms::click(form1.options.LblShowCribOptions));
        reader.read("crib options", "Game", form1);
        readMomentaryTexts(reader, game);
        // Every state in the first launch of each layout; the others change the skin's picks.
        const bool everyState = launchNumber <= 2;
        if (everyState) {
            readEveryBoard(reader, game);
        }
        if (launchNumber == 1) {
            for (const int styleDraw : {1, 3, 5}) {
                readPanelStyle(reader, game, styleDraw);
            }
        }
        readUpdater(reader, game, everyState);
        readAbout(reader, game);
        readChooser(reader, game);
        if (everyState) {
            readStatistics(reader, game);
            readQuitCountdown(reader, game);
            readLobby(reader, game);
            readGameInPlay(reader, game);
        }
    }
    return readings;
}

} // namespace corvandel::testing
