// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/FileListBox.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <system_error>

namespace corvandel::forms {

namespace {

// Lists the regular files of a folder whose names match a pattern. setPath and setPattern store
// their value and call refresh, which reads the folder anew and hands the sorted names to the base
// list. matchesPattern splits the pattern at ';' and tries each part here, byte by byte through
// recursion, with '*' trying every length.
bool wildcardMatch(std::string_view name, std::string_view pattern)
{
    if (pattern.empty()) {
        return name.empty();
    }
    if (pattern.front() == '*') {
        // The end is included so that '*' can take the whole rest of the name, or nothing when the
        // name is used up.
        for (std::size_t skip = 0; skip <= name.size(); ++skip) {
            if (wildcardMatch(name.substr(skip), pattern.substr(1))) {
                return true;
            }
        }
        return false;
    }
    if (name.empty()) {
        return false;
    }
    const bool same = pattern.front() == '?'
        || std::tolower(static_cast<unsigned char>(pattern.front()))
            == std::tolower(static_cast<unsigned char>(name.front()));
    return same && wildcardMatch(name.substr(1), pattern.substr(1));
}

} // namespace

bool matchesPattern(const std::string& fileName, const std::string& pattern)
{
    std::istringstream parts(pattern);
    std::string part;
    while (std::getline(parts, part, ';')) {
        // "*.*" is accepted before matching, since the matcher would insist on a dot and reject
        // "README". Blanks around ';' are not trimmed.
        if (part == "*.*" || part == "*" || wildcardMatch(fileName, part)) {
            return true;
        }
    }
    return false;
}

FileListBox::FileListBox(Container& container, std::string_view name)
    : ListBox(container, name)
{ }

std::string FileListBox::fileName() const
{
    return listIndex() >= 0 ? items()[static_cast<std::size_t>(listIndex())] : std::string();
}

common::Status FileListBox::setPath(std::string path)
{
    std::error_code error;
    const bool isFolder = std::filesystem::is_directory(path, error);
    m_path = std::move(path);
    // Runs for an unreadable path too, so the list empties rather than keeping the former folder's
    // files.
    refresh();
    if (!isFolder) {
        return common::failure("the folder " + m_path + " cannot be read");
    }
    return common::success();
}

void FileListBox::setPattern(std::string pattern)
{
    m_pattern = std::move(pattern);
    refresh();
}

void FileListBox::refresh()
{
    std::vector<std::string> names;
    std::error_code error;
    // An error part way ends the loop, and the names read so far are still listed.
    for (auto it = std::filesystem::directory_iterator(m_path, error);
         !error && it != std::filesystem::directory_iterator();
         it.increment(error)) {
        std::error_code kindError;
        if (!it->is_regular_file(kindError)) {
            continue;
        }
        const std::string name = it->path().filename().string();
        if (matchesPattern(name, m_pattern)) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    setItems(std::move(names));
}

} // namespace corvandel::forms
