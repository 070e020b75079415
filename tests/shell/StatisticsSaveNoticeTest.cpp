// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/StatisticsSaveNotice.h"

#include "forms/Clock.h"
#include "forms/Desktop.h"
#include "forms/Input.h"
#include "forms/MessageBox.h"
#include "forms/Scheduler.h"
#include "shell/ShellState.h"
#include "support/FakeMachine.h"
#include "windows/Form1.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <string>
#include <system_error>

namespace corvandel::shell {
namespace {

class StatisticsSaveNoticeTest : public ::testing::Test
{
protected:
    StatisticsSaveNoticeTest()
    {
        form1.load();
        form1.setEnabled(true);
        form1.show();
    }

    forms::MessageBox* shownNotice() const
    {
        return dynamic_cast<forms::MessageBox*>(desktop.modalWindow());
    }
    // Answers the notice shown, when there is one.
    void answerNotice()
    {
        if (forms::MessageBox* notice = shownNotice()) {
            ASSERT_TRUE(forms::click(notice->button(forms::MessageAnswer::Ok)));
        }
    }

    forms::VirtualClock clock;
    forms::Scheduler scheduler {clock};
    forms::Desktop desktop {scheduler};
    windows::Form1 form1 {desktop};
    ShellState state;
    testing::FakeMachine machine {"/data/corvandel-cribbage"};
    StatisticsSaveNotice notice {state, form1, machine};
};

struct SaveNoticeRow
{
    const char* name;
    bool french;
    int error;
    const char* title;
    const char* text;
};

void PrintTo(const SaveNoticeRow& row, std::ostream* out)
{
    *out << row.name;
}

constexpr SaveNoticeRow kSaveNotices[] = {
    {"EnglishFullDisk",
        false,
        ENOSPC,
        "Corvandel Cribbage",
        "The statistics of this game could not be saved: the data folder "
        "/data/corvandel-cribbage cannot be used (No space left on device)."},
    {"FrenchFullDisk",
        true,
        ENOSPC,
        "Rideror de Corvandel",
        "Les statistiques de cette partie n'ont pas pu être enregistrées : le dossier de données "
        "/data/corvandel-cribbage ne peut pas servir (disque plein)."},
    {"FrenchRefusedAccess",
        true,
        EACCES,
        "Rideror de Corvandel",
        "Les statistiques de cette partie n'ont pas pu être enregistrées : le dossier de données "
        "/data/corvandel-cribbage ne peut pas servir (accès refusé)."},
};

class StatisticsSaveNoticeTextTest : public StatisticsSaveNoticeTest,
                                     public ::testing::WithParamInterface<SaveNoticeRow>
{ };

TEST_P(StatisticsSaveNoticeTextTest, TellsThePlayerOnceOnScreenInTheirLanguage)
{
    const SaveNoticeRow& row = GetParam();
    state.LanguageIsFrench = row.french;
    const std::error_code error(row.error, std::generic_category());
    ASSERT_TRUE(form1.receivesInput());
    notice.statisticsNotSaved(error);

    forms::MessageBox* shown = shownNotice();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->caption(), row.title);
    EXPECT_EQ(shown->text(), row.text);
    EXPECT_EQ(shown->icon(), forms::MessageIcon::Warning);
    EXPECT_TRUE(shown->visible());
    EXPECT_FALSE(form1.receivesInput());
    answerNotice();
    EXPECT_EQ(desktop.modalWindow(), nullptr);
    EXPECT_TRUE(form1.receivesInput());

    // The next game whose save fails tells nothing more.
    notice.statisticsNotSaved(error);
    EXPECT_EQ(desktop.modalWindow(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Languages,
    StatisticsSaveNoticeTextTest,
    ::testing::ValuesIn(kSaveNotices),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatisticsSaveNoticeTest, NothingMoreWhenTheStartToldThatNothingIsKept)
{
    machine.setDataFolderProblem({platform::DataFolderProblem::Kind::Unusable,
        "/data/corvandel-cribbage",
        std::error_code(EROFS, std::generic_category())});
    notice.statisticsNotSaved(std::error_code(EROFS, std::generic_category()));
    EXPECT_EQ(desktop.modalWindow(), nullptr);
}

} // namespace
} // namespace corvandel::shell
