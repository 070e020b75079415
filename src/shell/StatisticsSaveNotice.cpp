// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/StatisticsSaveNotice.h"

#include "engine/StatisticsFile.h"
#include "forms/MessageBox.h"
#include "platform/Machine.h"
#include "shell/DataFolderNotice.h"
#include "shell/ShellState.h"
#include "windows/Form1.h"

namespace corvandel::shell {

// Turns a failed save of the statistics, or of their spare copy, into one warning box over the
// main window. Each kind of failure has its own flag, never reset, so a failed copy can still be
// told after a failed save. Both paths end in tell, which drops the text when the machine already
// has a data folder problem.
StatisticsSaveNotice::StatisticsSaveNotice(
    const ShellState& state, windows::Form1& form1, platform::Machine& machine)
    : m_state(state)
    , m_form1(form1)
    , m_machine(machine)
{ }

void StatisticsSaveNotice::statisticsNotSaved(const std::error_code& error)
{
    if (m_toldNotSaved) {
        return;
    }
    // Set before the box opens, so a further failure reported while it is on screen adds no second
    // one.
    m_toldNotSaved = true;
    tell(statisticsNotSavedNotice(m_machine.dataFolder(), error, m_state.LanguageIsFrench));
}

void StatisticsSaveNotice::statisticsCopyNotSaved(const std::error_code& error)
{
    if (m_toldCopyNotSaved) {
        return;
    }
    m_toldCopyNotSaved = true;
    tell(statisticsCopyNotSavedNotice(
        m_machine.dataFolder() / engine::kStatisticsBackupFolder, error, m_state.LanguageIsFrench));
}

void StatisticsSaveNotice::tell(const std::string& text)
{
    if (m_machine.dataFolderProblem().kind != platform::DataFolderProblem::Kind::None) {
        return;
    }
    forms::MessageBox::ask(m_form1,
        noticeTitle(m_state.LanguageIsFrench),
        text,
        forms::MessageButtons::Ok,
        forms::MessageIcon::Warning,
        {});
}

} // namespace corvandel::shell
