// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The places files live under: the root folder and the mounted volumes. Choosing one changes
// the drive and runs Change.

#include "common/Result.h"
#include "forms/ListBox.h"

#include <string>

namespace corvandel::forms {

class DriveListBox : public ListBox
{
public:
    explicit DriveListBox(Container& container, std::string_view name = {});

    // The chosen drive's folder.
    const std::string& drive() const { return m_drive; }

    // Chooses a drive by its folder and runs Change; fails when it cannot be read (the drive
    // stays chosen, as a drive that is not ready would).
    [[nodiscard]] common::Status setDrive(std::string drive);
    // Lists the drives again.
    void refresh();

    Handler onChange;

protected:
    void listIndexChanged() override;

private:
    std::string m_drive;
};

} // namespace corvandel::forms
