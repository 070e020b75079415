// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/DriveListBox.h"

#include "forms/Desktop.h"
#include "forms/Window.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

namespace corvandel::forms {

namespace {

// Lists the root folder and the folders directly under the mount folders, and keeps one path as
// the chosen drive. A choice in the list reaches setDrive through listIndexChanged, and code can
// call setDrive directly. m_drive holds the choice, and refresh finds its line again by comparing
// paths.
constexpr const char* kRoot = "/";
// Where removable and other volumes are mounted.
constexpr std::array kMountFolders {"/media", "/mnt"};

} // namespace

DriveListBox::DriveListBox(Container& container, std::string_view name)
    : ListBox(container, name)
    , m_drive(kRoot)
{
    // Needs m_drive set already, so that the root's line is found and chosen.
    refresh();
}

common::Status DriveListBox::setDrive(std::string drive)
{
    const bool moved = drive != m_drive;
    m_drive = std::move(drive);
    const auto& lines = items();
    const auto found = std::find(lines.begin(), lines.end(), m_drive);
    if (found != lines.end()) {
        ListBox::setListIndexQuietly(static_cast<int>(found - lines.begin()));
    }
    changed();
    if (moved && onChange) {
        window().desktop().runHandler(onChange);
    }
    // Tested after Change has run, so a handler also hears of a drive that is not ready; the
    // result alone reports the failure.
    std::error_code error;
    if (!std::filesystem::is_directory(m_drive, error)) {
        return common::failure("the drive " + m_drive + " is not ready");
    }
    return common::success();
}

void DriveListBox::refresh()
{
    std::vector<std::string> drives {kRoot};
    for (const char* folder : kMountFolders) {
        // A mount folder that does not exist ends its own loop, and the next one is still read.
        std::error_code error;
        for (auto it = std::filesystem::directory_iterator(folder, error);
             !error && it != std::filesystem::directory_iterator();
             it.increment(error)) {
            std::error_code kindError;
            if (it->is_directory(kindError)) {
                drives.push_back(it->path().string());
            }
        }
    }
    std::sort(drives.begin() + 1, drives.end());
    setItems(drives);
    const auto found = std::find(drives.begin(), drives.end(), m_drive);
    if (found != drives.end()) {
        ListBox::setListIndexQuietly(static_cast<int>(found - drives.begin()));
    }
}

void DriveListBox::listIndexChanged()
{
    if (listIndex() >= 0) {
        (void)setDrive(items()[static_cast<std::size_t>(listIndex())]);
    }
}

} // namespace corvandel::forms
