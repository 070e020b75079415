// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seven windows, as the shell's start-up and quit reach them.

namespace corvandel::windows {
class Form1;
class Form2;
class Form3;
class FormClient;
class FormServer;
class FrmPeriod;
class frmUpdate;
} // namespace corvandel::windows

namespace corvandel::shell {

struct ShellWindows
{
    windows::Form1& form1;
    windows::Form2& form2;
    windows::Form3& form3;
    windows::FrmPeriod& frmPeriod;
    windows::FormClient& formClient;
    windows::FormServer& formServer;
    windows::frmUpdate& formUpdate;
};

} // namespace corvandel::shell
