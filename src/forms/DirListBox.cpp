// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/DirListBox.h"

#include "forms/Desktop.h"
#include "forms/Window.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace corvandel::forms {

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
    if (index < 0 || index >= static_cast<int>(items().size())) {
        return {};
    }
    return (std::filesystem::path(m_path) / items()[static_cast<std::size_t>(index)]).string();
}

common::Status DirListBox::setPath(std::string path)
{
    std::error_code error;
    std::vector<std::string> names;
    for (auto it = std::filesystem::directory_iterator(path, error);
         !error && it != std::filesystem::directory_iterator();
         it.increment(error)) {
        std::error_code kindError;
        if (it->is_directory(kindError)) {
            names.push_back(it->path().filename().string());
        }
    }
    if (error) {
        return common::failure("the folder " + path + " cannot be read: " + error.message());
    }
    std::sort(names.begin(), names.end());
    const bool moved = path != m_path;
    m_path = std::move(path);
    setItems(std::move(names));
    if (moved && onChange) {
        window().desktop().runHandler(onChange);
    }
    return common::success();
}

} // namespace corvandel::forms
