// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AboutBox.h"

#include "forms/Contrast.h"
#include "forms/PaintSupport.h"
#include "shell/LanguageCaptionTable.h"
#include "shell/testing/ScreensFixture.h"
#include "support/PlainPicture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string_view>

namespace corvandel::shell {
namespace {

using namespace std::chrono_literals;
using forms::Length;
using forms::Twips;

class AboutBoxTest : public fixtures::ScreensFixture, public ::testing::Test
{
protected:
    void openAbout(int draw)
    {
        random.pushRoll(draw, 6);
        clickMenuEntry(form1.options.LblAboutPix);
    }
};

struct CreditsRow
{
    std::string_view name;
    int draw;
    bool french;
    std::string_view firstHeading;
    std::string_view secondHeading;
};

constexpr CreditsRow kCreditsRows[] = {
    {"GraphicsFirstOnOne",
        1,
        false,
        captions::kGraphicsCreditsEnglish,
        captions::kMusicCreditsEnglish},
    {"GraphicsFirstOnThree",
        3,
        false,
        captions::kGraphicsCreditsEnglish,
        captions::kMusicCreditsEnglish},
    {"MusicFirstOnFour",
        4,
        false,
        captions::kMusicCreditsEnglish,
        captions::kGraphicsCreditsEnglish},
    {"MusicFirstOnSix",
        6,
        false,
        captions::kMusicCreditsEnglish,
        captions::kGraphicsCreditsEnglish},
    {"FrenchGraphicsFirst",
        2,
        true,
        captions::kGraphicsCreditsFrench,
        captions::kMusicCreditsFrench},
    {"FrenchMusicFirst", 5, true, captions::kMusicCreditsFrench, captions::kGraphicsCreditsFrench},
};

class AboutCreditsTest : public fixtures::ScreensFixture,
                         public ::testing::TestWithParam<CreditsRow>
{ };

TEST_P(AboutCreditsTest, CreditsChangeAfterThreeAndAHalfSecondsAndTheBoxClosesAsLongAfter)
{
    const CreditsRow& row = GetParam();
    state.LanguageIsFrench = row.french;
    random.pushRoll(row.draw, 6);
    clickMenuEntry(form1.options.LblAboutPix);

    const windows::Form2About& about = form2.about;
    const auto creditsLine = [](std::string_view heading) {
        return heading == captions::kGraphicsCreditsEnglish
                || heading == captions::kGraphicsCreditsFrench
            ? captions::kGraphicsCreditsList
            : captions::kMusicCreditsList;
    };
    EXPECT_TRUE(form2.visible());
    EXPECT_FALSE(form2.isModal());
    EXPECT_FALSE(form1.enabled());
    EXPECT_EQ(about.LblAcknowledge.caption(), row.firstHeading);
    EXPECT_EQ(about.LblCreditsList.caption(), creditsLine(row.firstHeading));
    EXPECT_EQ(form2.caption(), row.french ? "À-Propos Rideror" : "About Cribbage");

    scheduler.advance(3499ms);
    EXPECT_EQ(about.LblAcknowledge.caption(), row.firstHeading);
    scheduler.advance(1ms);
    EXPECT_EQ(about.LblAcknowledge.caption(), row.secondHeading);
    EXPECT_EQ(about.LblCreditsList.caption(), creditsLine(row.secondHeading));
    EXPECT_EQ(state.CreditsState, "Done");
    EXPECT_TRUE(form2.visible());

    scheduler.advance(3500ms);
    EXPECT_FALSE(form2.visible());
    EXPECT_FALSE(about.FrameAbout.visible());
    EXPECT_TRUE(form1.enabled());
    EXPECT_FALSE(about.TimerAbout.running());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AboutCreditsTest, ::testing::ValuesIn(kCreditsRows), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST_F(AboutBoxTest, SitsOverThePlayersHandWithItsSoundAndRestColours)
{
    form2.about.LblVersionQ.setForeColor(forms::rgb(10, 20, 30));
    form1.table.LblPeriodTtl2.setForeColor(forms::rgb(200, 100, 0));
    openAbout(1);
    const windows::Form2About& about = form2.about;
    // 3360 twips over the 8580-twip hand: 2610 twips right of the hand's left edge.
    EXPECT_EQ(form2.left(), Length(Twips {(240 + 28) * 15 + 2610}));
    EXPECT_EQ(form2.width(), Length(Twips {3360}));
    EXPECT_EQ(form2.height(), Length(Twips {3620}));
    EXPECT_EQ(form2.backColor(), forms::colours::kWhite);
    EXPECT_TRUE(about.FrameAbout.visible());
    EXPECT_EQ(about.Label30.foreColor(), forms::rgb(200, 100, 0));
    EXPECT_EQ(about.LblSupport.foreColor(), forms::rgb(10, 20, 30));
    EXPECT_EQ(about.LblWebsitehome.caption(), " games.example.org ");
    EXPECT_EQ(soundsPlayed(), std::vector<std::string> {"KXBMNU"});
}

TEST_F(AboutBoxTest, PicturesFollowTheColourSetAndTheTubeColours)
{
    services.colourSet = "Purple";
    services.tubeColour = "Orng2";
    services.tubeTipColour = "Orng3";
    openAbout(1);
    using Request = std::pair<std::string, std::string>;
    EXPECT_EQ(services.pictureRequests,
        (std::vector<Request> {
            {"Form2About", "SCRBCKPPL"}, {"CM-pic", "CM-ORNG-2"}, {"BX-pic", "BX-ORNG-3"}}));
}

TEST_F(AboutBoxTest, NamesOutsideTheTablesKeepThePicturesShown)
{
    services.colourSet = "Red";
    services.tubeColour = "";
    services.tubeTipColour = "Teal1";
    openAbout(1);
    EXPECT_TRUE(services.pictureRequests.empty());
}

TEST_F(AboutBoxTest, OpeningAgainWhileItShowsKeepsTheTimerRunning)
{
    openAbout(1);
    scheduler.advance(2000ms);
    form1.setEnabled(true);
    openAbout(4);
    scheduler.advance(1500ms);
    EXPECT_EQ(state.CreditsState, "Done") << "the first tick came 3.5 s after the first opening";
}

struct AboutHoverRow
{
    std::string_view name;
    // The control the mouse moves over, in the about box.
    forms::Control& (*control)(windows::Form2About&);
    // What each link shows after the move, from a colour that is neither: 'B' blue, 'R' rest,
    // 'K' kept.
    std::string_view looks;
};

constexpr AboutHoverRow kAboutHoverRows[] = {
    {"UpdaterLink", [](windows::Form2About& a) -> forms::Control& { return a.LabelGetVer; }, "BKK"},
    {"HomePageLink",
        [](windows::Form2About& a) -> forms::Control& { return a.LblWebsitehome; },
        "KBR"},
    {"ContributionLink",
        [](windows::Form2About& a) -> forms::Control& { return a.LblSupport; },
        "RRB"},
    {"CreditsLine",
        [](windows::Form2About& a) -> forms::Control& { return a.LblCreditsList; },
        "RRK"},
    {"Version", [](windows::Form2About& a) -> forms::Control& { return a.LblVersionQ; }, "RRK"},
    {"Background",
        [](windows::Form2About& a) -> forms::Control& { return a.ImgFrameAboutBckpic; },
        "RRK"},
    {"ForegroundPicture",
        [](windows::Form2About& a) -> forms::Control& { return a.ImgNow; },
        "RRR"},
    {"CreditsHeading",
        [](windows::Form2About& a) -> forms::Control& { return a.LblAcknowledge; },
        "RKK"},
    {"RightsNotice", [](windows::Form2About& a) -> forms::Control& { return a.Label34; }, "KKR"},
};

class AboutHoverTest : public fixtures::ScreensFixture,
                       public ::testing::TestWithParam<AboutHoverRow>
{ };

TEST_P(AboutHoverTest, LinksTakeTheirColoursFromTheControlUnderTheMouse)
{
    const AboutHoverRow& row = GetParam();
    random.pushRoll(1, 6);
    clickMenuEntry(form1.options.LblAboutPix);
    windows::Form2About& about = form2.about;
    const forms::Colour rest = about.LblVersionQ.foreColor();
    const forms::Colour other = forms::rgb(0, 160, 0);
    const std::array<forms::Label*, 3> links {
        &about.LabelGetVer, &about.LblWebsitehome, &about.LblSupport};
    for (forms::Label* link : links) {
        link->setForeColor(other);
    }
    ASSERT_TRUE(forms::moveMouse(row.control(about)));
    for (std::size_t i = 0; i < links.size(); ++i) {
        const forms::Colour expected = row.looks[i] == 'B' ? forms::rgb(0, 0, 255)
            : row.looks[i] == 'R'                          ? rest
                                                           : other;
        EXPECT_EQ(links[i]->foreColor(), expected) << links[i]->name();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AboutHoverTest, ::testing::ValuesIn(kAboutHoverRows), [](const auto& info) {
        return std::string(info.param.name);
    });

bool reads(const forms::Label& text, forms::Colour ground)
{
    return forms::contrastRatio(text.foreColor(), ground) >= forms::neededContrast(text.font());
}

// On the deep card and the deep link buttons, a colour that would not read there gives way to the
// nearest that does; one that reads stays.
struct AboutReadingRow
{
    std::string_view name;
    forms::Colour rest;
    forms::Colour title;
    bool restKept;
};

constexpr AboutReadingRow kAboutReadingRows[] = {
    {"DarkColoursLighten", forms::rgb(10, 20, 30), forms::rgb(60, 30, 0), false},
    {"LightColoursStay", forms::rgb(192, 255, 255), forms::rgb(255, 255, 128), true},
};

void PrintTo(const AboutReadingRow& row, std::ostream* out)
{
    *out << row.name;
}

class AboutReadingTest : public fixtures::ScreensFixture,
                         public ::testing::TestWithParam<AboutReadingRow>
{ };

TEST_P(AboutReadingTest, TextsReadOnTheCardAndLinksOnTheirButtons)
{
    const AboutReadingRow& row = GetParam();
    constexpr forms::Colour kCard = forms::rgb(12, 14, 20);
    constexpr forms::Colour kButton = forms::rgb(26, 28, 34);
    constexpr forms::Colour kBar = forms::rgb(20, 20, 40);
    windows::Form2About& about = form2.about;
    about.ImgNow.setPicture(testing::plainPicture(396, 234, forms::toQColor(kCard)));
    for (forms::Image* button : {&about.ImgUpdater, &about.ImgUpdater2, &about.ImgUpdater3}) {
        button->setPicture(testing::plainPicture(117, 21, forms::toQColor(kButton)));
    }
    form1.layout.ImgTop2.setPicture(testing::plainPicture(400, 20, forms::toQColor(kBar)));
    about.LblVersionQ.setForeColor(row.rest);
    form1.table.LblPeriodTtl2.setForeColor(row.title);
    random.pushRoll(1, 6);
    clickMenuEntry(form1.options.LblAboutPix);

    EXPECT_TRUE(reads(about.Label30, kBar));
    for (const forms::Label* text :
        {&about.LblVersionQ, &about.LblAcknowledge, &about.LblCreditsList, &about.Label34}) {
        EXPECT_TRUE(reads(*text, kCard)) << text->name();
    }
    for (const forms::Label* link :
        {&about.LabelGetVer, &about.LblWebsitehome, &about.LblSupport}) {
        EXPECT_TRUE(reads(*link, kButton)) << link->name();
    }
    EXPECT_EQ(about.LblVersionQ.foreColor() == row.rest, row.restKept);

    // The link under the mouse turns a blue that reads on its button, and back to its rest.
    ASSERT_TRUE(forms::moveMouse(about.LblSupport));
    const forms::Colour hover = about.LblSupport.foreColor();
    EXPECT_TRUE(reads(about.LblSupport, kButton));
    EXPECT_GT(hover.blue, hover.red);
    EXPECT_GT(hover.blue, hover.green);
    ASSERT_TRUE(forms::moveMouse(about.ImgNow));
    EXPECT_TRUE(reads(about.LblSupport, kButton));
    EXPECT_NE(about.LblSupport.foreColor(), hover);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AboutReadingTest, ::testing::ValuesIn(kAboutReadingRows), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST_F(AboutBoxTest, ContributionLinkBackToRestOverThePictureButNotOverTheCredits)
{
    openAbout(1);
    windows::Form2About& about = form2.about;
    ASSERT_TRUE(forms::moveMouse(about.LblSupport));
    ASSERT_TRUE(forms::moveMouse(about.LblCreditsList));
    EXPECT_EQ(about.LblSupport.foreColor(), forms::rgb(0, 0, 255));
    ASSERT_TRUE(forms::moveMouse(about.ImgNow));
    EXPECT_EQ(about.LblSupport.foreColor(), about.LblVersionQ.foreColor());
}

TEST_F(AboutBoxTest, WebLinksOpenTheSitesPagesAndRestTheirColour)
{
    openAbout(1);
    windows::Form2About& about = form2.about;
    ASSERT_TRUE(forms::moveMouse(about.LblWebsitehome));
    ASSERT_TRUE(forms::click(about.LblWebsitehome));
    ASSERT_TRUE(forms::click(about.LblSupport));
    EXPECT_EQ(browser.pagesOpened(),
        (std::vector<std::string> {"https://games.example.org/index.php",
            "https://games.example.org/Cribbage-Contribution.php"}));
    EXPECT_EQ(about.LblWebsitehome.foreColor(), about.LblVersionQ.foreColor());
}

TEST_F(AboutBoxTest, PageThatNoBrowserOpensIsToldOnTheStatusLine)
{
    browser.setOpenFails(true);
    openAbout(1);
    ASSERT_TRUE(forms::click(form2.about.LblSupport));
    EXPECT_TRUE(form1.table.Lblinfo2.visible());
    EXPECT_EQ(form1.table.Lblinfo2.caption(), captions::kNoBrowserEnglish);
}

class HostileHostTest : public fixtures::ScreensFixture,
                        public ::testing::TestWithParam<std::string_view>
{ };

TEST_P(HostileHostTest, SettingThatNamesNoHostGivesNoLinks)
{
    // The about box of this setting takes the place of the fixture's.
    AboutBox hostileAbout(state,
        form1,
        form2,
        formUpdate,
        GetParam(),
        {services, browser, random, utilities, sounds});
    random.pushRoll(1, 6);
    clickMenuEntry(form1.options.LblAboutPix);
    const windows::Form2About& about = form2.about;
    EXPECT_FALSE(about.LblWebsitehome.enabled());
    EXPECT_FALSE(about.LblSupport.enabled());
    EXPECT_EQ(about.LblWebsitehome.caption(), "");
    EXPECT_FALSE(forms::click(form2.about.LblSupport));
    EXPECT_TRUE(browser.pagesOpened().empty());
}

INSTANTIATE_TEST_SUITE_P(Hosts,
    HostileHostTest,
    ::testing::Values("",
        "evil.example/../x",
        "me@evil.example",
        "evil example",
        "file:///etc",
        "javascript:alert(1)"),
    [](const auto& info) { return "Host" + std::to_string(info.index); });

TEST_F(AboutBoxTest, ShortHostNameKeepsTheLinksType)
{
    const windows::Form2About& about = form2.about;
    EXPECT_EQ(about.LblWebsitehome.font().sizePoints, 8.25);
}

TEST_F(AboutBoxTest, LongHostNameTakesSmallerTypeAndKeepsToItsLine)
{
    AboutBox longHostAbout(state,
        form1,
        form2,
        formUpdate,
        "corvandel-cribbage-game.example",
        {services, browser, random, utilities, sounds});
    const forms::Label& link = form2.about.LblWebsitehome;
    EXPECT_LT(link.font().sizePoints, 8.25);
    EXPECT_GE(link.font().sizePoints, 6.0);
    EXPECT_LE(forms::textWidth(link.font(), link.caption()), link.width().pixels());
}

TEST_F(AboutBoxTest, OverlongHostNameStopsAtTheSmallestType)
{
    AboutBox longHostAbout(state,
        form1,
        form2,
        formUpdate,
        "the-corvandel-cribbage-game-web-site.example",
        {services, browser, random, utilities, sounds});
    EXPECT_EQ(form2.about.LblWebsitehome.font().sizePoints, 6.0);
}

TEST_F(AboutBoxTest, UpdaterLinkOpensTheUpdaterFromTheGameWindow)
{
    openAbout(1);
    ASSERT_TRUE(forms::click(form2.about.LabelGetVer));
    EXPECT_EQ(services.updaterOpenings, 1);
    EXPECT_FALSE(form1.enabled());
}

TEST_F(AboutBoxTest, UpdaterLinkDoesNothingFromTheStartWindow)
{
    openAbout(1);
    form1.table.PicturePobbin.setVisible(false);
    ASSERT_TRUE(forms::click(form2.about.LabelGetVer));
    EXPECT_EQ(services.updaterOpenings, 0);
}

TEST_F(AboutBoxTest, ClosingTickLeavesTheMainWindowToALoadedUpdater)
{
    openAbout(1);
    formUpdate.show();
    form1.bringToFront();
    scheduler.advance(7000ms);
    EXPECT_FALSE(form2.visible());
    EXPECT_FALSE(form1.enabled());
    EXPECT_EQ(desktop.windows().back(), &formUpdate) << "the updater is brought to the front";
}

} // namespace
} // namespace corvandel::shell
