// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/StatisticsSaveNotice.h"

#include "forms/Clock.h"
#include "forms/Desktop.h"
#include "forms/Input.h"
#include "forms/MessageBox.h"
#include "forms/Scheduler.h"
#include "shell/DataFolderNotice.h"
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

// Checks the warning a player gets when the statistics of a finished game, or only their spare
// copy, cannot be saved. The fixture puts a main window on a virtual desktop and a notice object
// beside it; a test reports an error to that object and then reads whatever modal window the
// desktop holds. Table rows fix the exact title and text in both languages, and single tests cover
// how one notice affects the next. Notices are looked up through the desktop, so an earlier one
// must be answered before the outcome of a later report can be judged. The last test needs no
// window: it calls the text functions directly for a long list of error codes.
class StatisticsSaveNoticeTest : public ::testing::Test
{
protected:
    // The window has to be loaded, enabled and shown before a test starts, because the tests read
    // receivesInput() to see whether a notice blocks it and whether answering gives it back.
    StatisticsSaveNoticeTest()
    {
        form1.load();
        form1.setEnabled(true);
        form1.show();
    }

    // Gives null both when no modal window is open and when the open one is not a message box,
    // since dynamic_cast yields null in either case. Callers therefore check the result before
    // using it.
    forms::MessageBox* shownNotice() const
    {
        return dynamic_cast<forms::MessageBox*>(desktop.modalWindow());
    }
    // Answers the notice shown, when there is one.
    void answerNotice()
    {
        // With no notice open this does nothing and reports no failure, so a test that depends on
        // a notice has to assert that itself. The ASSERT inside leaves only this helper, not the
        // test that called it.
        if (forms::MessageBox* notice = shownNotice()) {
            ASSERT_TRUE(forms::click(notice->button(forms::MessageAnswer::Ok)));
        }
    }

    // Declaration order matters from here down: each object is built from ones above it, the
    // scheduler from the clock, the desktop from the scheduler, the form from the desktop and the
    // notice from state, form and machine. Destruction runs the other way, so none outlives what
    // it was given.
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
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    bool french;
    bool copyOnly; // the game was saved, its spare copy not
    // An errno value, turned into a std::error_code of the generic category by the test.
    int error;
    const char* title;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it, a row
// would be printed as raw bytes.
void PrintTo(const SaveNoticeRow& row, std::ostream* out)
{
    *out << row.name;
}

// A lost game names the data folder itself, a lost copy the Stats folder inside it. The English
// reason in brackets is the error's own message, such as "No space left on device" for ENOSPC,
// while the French one is separate wording, "disque plein" for the same code.
constexpr SaveNoticeRow kSaveNotices[] = {
    {"EnglishFullDisk",
        false,
        false,
        ENOSPC,
        "Corvandel Cribbage",
        "The statistics of this game could not be saved: the data folder "
        "/data/corvandel-cribbage cannot be used (No space left on device)."},
    {"FrenchFullDisk",
        true,
        false,
        ENOSPC,
        "Rideror de Corvandel",
        "Les statistiques de cette partie n'ont pas pu être enregistrées : le dossier de données "
        "/data/corvandel-cribbage ne peut pas servir (disque plein)."},
    {"FrenchRefusedAccess",
        true,
        false,
        EACCES,
        "Rideror de Corvandel",
        "Les statistiques de cette partie n'ont pas pu être enregistrées : le dossier de données "
        "/data/corvandel-cribbage ne peut pas servir (accès refusé)."},
    {"EnglishCopyWhereAFileStands",
        false,
        true,
        ENOTDIR,
        "Corvandel Cribbage",
        "The statistics of this game were saved, but not their spare copy: the folder "
        "/data/corvandel-cribbage/Stats cannot be used (Not a directory)."},
    {"FrenchCopyWhereAFolderStands",
        true,
        true,
        EISDIR,
        "Rideror de Corvandel",
        "Les statistiques de cette partie ont été enregistrées, mais pas leur copie de secours : "
        "le dossier /data/corvandel-cribbage/Stats ne peut pas servir (c'est un dossier)."},
    {"EnglishCopyRefused",
        false,
        true,
        EACCES,
        "Corvandel Cribbage",
        "The statistics of this game were saved, but not their spare copy: the folder "
        "/data/corvandel-cribbage/Stats cannot be used (Permission denied)."},
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one the fixture already has.
class StatisticsSaveNoticeTextTest : public StatisticsSaveNoticeTest,
                                     public ::testing::WithParamInterface<SaveNoticeRow>
{ };

TEST_P(StatisticsSaveNoticeTextTest, TellsThePlayerOnceOnScreenInTheirLanguage)
{
    const SaveNoticeRow& row = GetParam();
    state.LanguageIsFrench = row.french;
    const std::error_code error(row.error, std::generic_category());
    // Proves the window took input beforehand, so that the refusal checked further down can be put
    // down to the notice.
    ASSERT_TRUE(form1.receivesInput());
    // Kept as a lambda so that the very same report, with the same kind and error, can be made
    // twice.
    const auto tell = [&] {
        if (row.copyOnly) {
            notice.statisticsCopyNotSaved(error);
        } else {
            notice.statisticsNotSaved(error);
        }
    };
    tell();

    forms::MessageBox* shown = shownNotice();
    // Has to stop the test here, because the lines below dereference the pointer.
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->caption(), row.title);
    EXPECT_EQ(shown->text(), row.text);
    EXPECT_EQ(shown->icon(), forms::MessageIcon::Warning);
    EXPECT_TRUE(shown->visible());
    EXPECT_FALSE(form1.receivesInput());
    answerNotice();
    // Asks the desktop rather than shownNotice(), so a modal window of another type would fail the
    // test too.
    EXPECT_EQ(desktop.modalWindow(), nullptr);
    EXPECT_TRUE(form1.receivesInput());

    // The next game whose save fails alike tells nothing more.
    tell();
    EXPECT_EQ(desktop.modalWindow(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Languages,
    StatisticsSaveNoticeTextTest,
    ::testing::ValuesIn(kSaveNotices),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatisticsSaveNoticeTest, NothingMoreWhenTheStartToldThatNothingIsKept)
{
    // The notice object was already built by the fixture, so the test passes only if the machine's
    // folder problem is looked up when the save fails, not remembered from construction.
    machine.setDataFolderProblem({platform::DataFolderProblem::Kind::Unusable,
        "/data/corvandel-cribbage",
        std::error_code(EROFS, std::generic_category())});
    notice.statisticsNotSaved(std::error_code(EROFS, std::generic_category()));
    EXPECT_EQ(desktop.modalWindow(), nullptr);
}

// A copy that failed first does not keep the player from hearing that a later game was not saved.
TEST_F(StatisticsSaveNoticeTest, LostGameIsToldAfterALostCopy)
{
    notice.statisticsCopyNotSaved(std::error_code(EISDIR, std::generic_category()));
    // Closes the copy's notice first; otherwise it could still be the modal window found below.
    answerNotice();
    notice.statisticsNotSaved(std::error_code(ENOSPC, std::generic_category()));
    ASSERT_NE(shownNotice(), nullptr);
    // rfind with position 0 can match only at the very start, so a result of 0 means "begins with"
    // and anything else gives npos. The beginning is enough to tell this text from the copy's,
    // which starts "The statistics of this game were saved".
    EXPECT_EQ(shownNotice()->text().rfind("The statistics of this game could not be saved", 0), 0U);
}

// Every reason that making the copy's folder, following a link, and creating, writing, flushing,
// closing or renaming a file can give, as their manual pages list them.
constexpr int kWriteErrors[] = {EACCES,
    EPERM,
    EROFS,
    ENOSPC,
    EDQUOT,
    ENOTDIR,
    EISDIR,
    EEXIST,
    ENOENT,
    EIO,
    ENAMETOOLONG,
    ELOOP,
    EMLINK,
    ENOTEMPTY,
    EBUSY,
    ETXTBSY,
    EXDEV,
    EFBIG,
    EOVERFLOW,
    EMFILE,
    ENFILE,
    ENOMEM,
    EINVAL,
    EINTR,
    EAGAIN,
    EBADF,
    ENXIO,
    ENODEV,
    EPIPE,
    ESTALE,
    EOPNOTSUPP};

// Runs each code through both kinds of notice in both languages, four texts per code. The codes
// have no row names, so every check prints the text it failed on.
TEST(StatisticsSaveNoticeReasonTest, EveryReasonAWriteCanGiveHasWordsInBothLanguages)
{
    for (const int code : kWriteErrors) {
        const std::error_code error(code, std::generic_category());
        for (const bool copyOnly : {false, true}) {
            const std::string french = copyOnly
                ? statisticsCopyNotSavedNotice("/data/Stats", error, true)
                : statisticsNotSavedNotice("/data", error, true);
            const std::string english = copyOnly
                ? statisticsCopyNotSavedNotice("/data/Stats", error, false)
                : statisticsNotSavedNotice("/data", error, false);
            // The French wording must not fall back to the general "erreur système"; a code added
            // to the list needs French words of its own to pass.
            EXPECT_EQ(french.find("erreur système"), std::string::npos) << french;
            EXPECT_EQ(english.find("Unknown error"), std::string::npos) << english;
            // The system's message must appear whole and in brackets, for instance "(Permission
            // denied)" for EACCES.
            EXPECT_NE(english.find("(" + error.message() + ")"), std::string::npos) << english;
        }
    }
}

} // namespace
} // namespace corvandel::shell
