// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tells the player on screen, once in a run, that the statistics of a game just won could not be
// saved (a disk that filled after the start, a file that cannot be replaced), and once that they
// were saved but their spare copy was not.

#include "engine/TableServices.h"

#include <string>

namespace corvandel::platform {
class Machine;
} // namespace corvandel::platform

namespace corvandel::windows {
class Form1;
} // namespace corvandel::windows

namespace corvandel::shell {

struct ShellState;

class StatisticsSaveNotice final : public engine::TableNotices
{
public:
    StatisticsSaveNotice(
        const ShellState& state, windows::Form1& form1, platform::Machine& machine);
    StatisticsSaveNotice(const StatisticsSaveNotice&) = delete;
    StatisticsSaveNotice& operator=(const StatisticsSaveNotice&) = delete;

    // Each says nothing when the start has told already that nothing will be kept, or once told.
    void statisticsNotSaved(const std::error_code& error) override;
    void statisticsCopyNotSaved(const std::error_code& error) override;

private:
    const ShellState& m_state;
    windows::Form1& m_form1;
    platform::Machine& m_machine;
    void tell(const std::string& text);

    bool m_toldNotSaved = false;
    bool m_toldCopyNotSaved = false;
};

} // namespace corvandel::shell
