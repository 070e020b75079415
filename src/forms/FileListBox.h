// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files of one folder that match a pattern ("*.bmp;*.gif", case ignored), sorted by name.
// Choosing a line by mouse or code runs Click.

#include "common/Result.h"
#include "forms/ListBox.h"

#include <string>

namespace corvandel::forms {

class FileListBox : public ListBox
{
public:
    explicit FileListBox(Container& container, std::string_view name = {});

    const std::string& path() const { return m_path; }
    const std::string& pattern() const { return m_pattern; }
    // The chosen file's name, "" when none.
    std::string fileName() const;

    // Lists another folder; fails, listing nothing, when it cannot be read.
    [[nodiscard]] common::Status setPath(std::string path);
    void setPattern(std::string pattern);
    // Reads the folder again.
    void refresh();

private:
    std::string m_path;
    std::string m_pattern = "*.*";
};

// Whether a file name matches one of the ';'-separated wildcard patterns ('*' and '?'), case
// ignored; "*.*" matches every name.
bool matchesPattern(const std::string& fileName, const std::string& pattern);

} // namespace corvandel::forms
