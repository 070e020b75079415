// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/StatisticsSaveNotice.h"

#include "forms/MessageBox.h"
#include "platform/Machine.h"
#include "shell/DataFolderNotice.h"
#include "shell/ShellState.h"
#include "windows/Form1.h"

namespace corvandel::shell {

StatisticsSaveNotice::StatisticsSaveNotice(
    const ShellState& state, windows::Form1& form1, platform::Machine& machine)
    : m_state(state)
    , m_form1(form1)
    , m_machine(machine)
{ }

void StatisticsSaveNotice::statisticsNotSaved(const std::error_code& error)
{
    if (m_told || m_machine.dataFolderProblem().kind != platform::DataFolderProblem::Kind::None) {
        return;
    }
    m_told = true;
    const bool french = m_state.LanguageIsFrench;
    forms::MessageBox::ask(m_form1,
        noticeTitle(french),
        statisticsNotSavedNotice(m_machine.dataFolder(), error, french),
        forms::MessageButtons::Ok,
        forms::MessageIcon::Warning,
        {});
}

} // namespace corvandel::shell
