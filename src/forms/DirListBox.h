// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folders inside one folder, sorted by name. A double click (or setPath) opens a folder,
// and Change runs when the open folder changes.

#include "common/Result.h"
#include "forms/ListBox.h"

#include <string>

namespace corvandel::forms {

class DirListBox : public ListBox
{
public:
    explicit DirListBox(Container& container, std::string_view name = {});

    // The open folder.
    const std::string& path() const { return m_path; }
    // The full path of a listed line.
    std::string pathOf(int index) const;

    // Opens a folder and runs Change; fails, changing nothing, when it cannot be read.
    [[nodiscard]] common::Status setPath(std::string path);
    void performDoubleClick() override;

    Handler onChange;

private:
    std::string m_path;
};

} // namespace corvandel::forms
