// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chooser's drive, folder and file lists over the real folders: they open in the home folder
// and then where the player left them. A drive that cannot be read is asked about again; a
// folder that cannot be read, or that has gone, brings the lists back to the nearest folder
// that can.

#include <filesystem>

namespace corvandel::windows {
class Form2;
} // namespace corvandel::windows

namespace corvandel::pictures {

class ChooserServices;

class OwnPictureFolders
{
public:
    OwnPictureFolders(windows::Form2& form2, const ChooserServices& services);
    OwnPictureFolders(const OwnPictureFolders&) = delete;
    OwnPictureFolders& operator=(const OwnPictureFolders&) = delete;
    ~OwnPictureFolders();

    // Reads the drives again and opens the folder the lists last showed (the home folder at
    // first), or the nearest folder above it that can still be read.
    void refreshLists();

private:
    void Drive1_Change();
    void Dir1_Change();
    void askAgainForDrive();
    void openFolder(const std::filesystem::path& folder);

    windows::Form2& m_form2;
    const ChooserServices& m_services;
    // The folder the lists last showed.
    std::filesystem::path m_lastGoodFolder;
    // Set while the drive list follows the folder list, so that it does not move the folder.
    bool m_followingFolder = false;
};

} // namespace corvandel::pictures
