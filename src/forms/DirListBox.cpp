// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/DirListBox.h"

#include "forms/Desktop.h"
#include "forms/Window.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace corvandel::forms {

namespace {

// Turns a folder path into the lines of a list and back. setPath reads the folder, builds the
// indented lines along with a parallel vector of full paths, and replaces the old ones once the
// read has succeeded. pathOf looks a line number up in that vector, and a double click hands the
// result to setPath, so opening a folder rebuilds the list.
std::string indented(std::size_t depth, const std::string& name)
{
    return std::string(2 * depth, ' ') + name;
}

} // namespace

DirListBox::DirListBox(Container& container, std::string_view name)
    : ListBox(container, name)
{ }

void DirListBox::performDoubleClick()
{
    if (listIndex() >= 0) {
        // An unreadable folder stays closed, as the list shows it.
        (void)setPath(pathOf(listIndex()));
    }
    ListBox::performDoubleClick();
}

std::string DirListBox::pathOf(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_linePaths.size())) {
        return {};
    }
    return m_linePaths[static_cast<std::size_t>(index)];
}

common::Status DirListBox::setPath(std::string path)
{
    std::error_code error;
    std::filesystem::path folder = std::filesystem::absolute(path, error).lexically_normal();
    // "/home/user/" normalises with its last slash kept, which would add an empty last line below;
    // the parent path is "/home/user". The root has no file name either and must stay as it is.
    if (!folder.has_filename() && folder != folder.root_path()) {
        folder = folder.parent_path();
    }
    std::vector<std::string> names;
    for (auto it = std::filesystem::directory_iterator(folder, error);
         !error && it != std::filesystem::directory_iterator();
         it.increment(error)) {
        // An entry whose kind cannot be read is skipped; sharing the loop's error would end the
        // listing.
        std::error_code kindError;
        const std::string name = it->path().filename().string();
        if (it->is_directory(kindError) && !name.starts_with('.')) {
            names.push_back(name);
        }
    }
    if (error) {
        return common::failure("the folder " + path + " cannot be read: " + error.message());
    }
    std::sort(names.begin(), names.end());

    std::vector<std::string> lines;
    std::vector<std::string> linePaths;
    std::filesystem::path walked;
    // "/home/user" gives "/", "home" and "user" at depths 0 to 2, so openLine is 2 and its folders
    // are indented by 6 blanks.
    for (const std::filesystem::path& part : folder) {
        walked /= part;
        lines.push_back(indented(lines.size(), part.string()));
        linePaths.push_back(walked.string());
    }
    const std::size_t depth = lines.size();
    const int openLine = static_cast<int>(depth) - 1;
    for (const std::string& name : names) {
        lines.push_back(indented(depth, name));
        linePaths.push_back((folder / name).string());
    }

    // Compared before m_path is overwritten; opening the same folder again refreshes the lines
    // without running Change.
    const bool moved = folder.string() != m_path;
    m_path = folder.string();
    m_linePaths = std::move(linePaths);
    m_openFolderIndex = openLine;
    setItems(std::move(lines));
    setListIndexQuietly(openLine);
    if (moved && onChange) {
        window().desktop().runHandler(onChange);
    }
    return common::success();
}

} // namespace corvandel::forms
