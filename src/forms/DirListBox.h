// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A folder tree cut down to one branch: the folders from the root down to the open folder, then
// the open folder's own folders (hidden ones left out), each line indented by its depth. A
// double click (or setPath) opens a line's folder, and Change runs when the open folder changes.

#include "common/Result.h"
#include "forms/ListBox.h"

#include <string>
#include <vector>

namespace corvandel::forms {

class DirListBox : public ListBox
{
public:
    explicit DirListBox(Container& container, std::string_view name = {});

    // The open folder.
    const std::string& path() const { return m_path; }
    // The full path of a listed line, "" for none.
    std::string pathOf(int index) const;
    // The line of the open folder.
    int openFolderIndex() const { return m_openFolderIndex; }

    // Opens a folder and runs Change; fails, changing nothing, when it cannot be read.
    [[nodiscard]] common::Status setPath(std::string path);
    void performDoubleClick() override;

    Handler onChange;

private:
    std::string m_path;
    std::vector<std::string> m_linePaths;
    int m_openFolderIndex = -1;
};

} // namespace corvandel::forms
