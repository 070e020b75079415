// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/OwnPictureFolders.h"

#include "forms/MessageBox.h"
#include "pictures/ChooserServices.h"
#include "platform/Log.h"
#include "windows/Form2.h"

#include <string>

namespace corvandel::pictures {

// Keeps three lists in step through change handlers: a new drive sets the folder list's path, and
// a new folder sets the file list's path. A folder that the file list accepts is remembered, and
// failures lead back to it through openFolder. That method then moves the drive list to match,
// with a flag raised so that the change does not travel round again.
OwnPictureFolders::OwnPictureFolders(windows::Form2& form2, const ChooserServices& services)
    : m_form2(form2)
    , m_services(services)
{
    m_form2.chooser.Drive1.onChange = [this] { Drive1_Change(); };
    m_form2.chooser.Dir1.onChange = [this] { Dir1_Change(); };
}

OwnPictureFolders::~OwnPictureFolders()
{
    // The handlers capture this object, while the window is only referenced here, so handlers left
    // in place could call a destroyed object.
    m_form2.chooser.Drive1.onChange = nullptr;
    m_form2.chooser.Dir1.onChange = nullptr;
}

void OwnPictureFolders::Drive1_Change()
{
    if (m_followingFolder) {
        return;
    }
    windows::Form2Chooser& chooser = m_form2.chooser;
    if (const common::Status opened = chooser.Dir1.setPath(chooser.Drive1.drive()); !opened) {
        platform::logWarning(opened.error());
        askAgainForDrive();
    }
}

void OwnPictureFolders::askAgainForDrive()
{
    windows::Form2Chooser& chooser = m_form2.chooser;
    forms::MessageBox::ask(m_form2,
        "Error",
        "The drive " + chooser.Drive1.drive() + " is not ready! Try again?",
        forms::MessageButtons::YesNo,
        forms::MessageIcon::Warning,
        [this](forms::MessageAnswer answer) {
            // Yes repeats the whole attempt with the drive list's current drive, so a second
            // failure asks again.
            if (answer == forms::MessageAnswer::Yes) {
                Drive1_Change();
                return;
            }
            // Back to the folder the lists last showed, on its own drive.
            refreshLists();
        });
}

void OwnPictureFolders::Dir1_Change()
{
    windows::Form2Chooser& chooser = m_form2.chooser;
    if (const common::Status listed = chooser.File1.setPath(chooser.Dir1.path()); !listed) {
        // The file list stays empty; the folder list goes back to the folder it last showed.
        platform::logWarning(listed.error());
        // Without the comparison, a failure on the remembered folder itself would lead straight to
        // opening that same folder again.
        if (!m_lastGoodFolder.empty()
            && std::filesystem::path(chooser.Dir1.path()) != m_lastGoodFolder) {
            openFolder(m_lastGoodFolder);
        }
        return;
    }
    m_lastGoodFolder = chooser.Dir1.path();
}

void OwnPictureFolders::refreshLists()
{
    windows::Form2Chooser& chooser = m_form2.chooser;
    // The drives are read before openFolder runs, because it picks the matching drive from this
    // list.
    chooser.Drive1.refresh();
    std::filesystem::path folder = m_lastGoodFolder;
    if (folder.empty()) {
        folder = m_services.homeFolder();
    }
    openFolder(folder);
}

// Opens the folder, or the nearest folder above it that can still be read.
void OwnPictureFolders::openFolder(const std::filesystem::path& folder)
{
    windows::Form2Chooser& chooser = m_form2.chooser;
    std::filesystem::path tried = folder;
    // The climb stops at the root, whose parent is itself. If /home/a/b is gone, /home/a is tried
    // next, then /home.
    while (!chooser.Dir1.setPath(tried.string()) && tried != tried.parent_path()) {
        tried = tried.parent_path();
    }
    (void)chooser.File1.setPath(chooser.Dir1.path());
    // The path is taken from the list and not from the last one tried, since the loop can also end
    // without a success.
    m_lastGoodFolder = chooser.Dir1.path();
    const std::string& open = chooser.Dir1.path();
    std::string drive = "/";
    for (const std::string& candidate : chooser.Drive1.items()) {
        // The root is a prefix of every absolute path, so it serves only as the fallback. The
        // match must end at a slash or at the end of the path: /media/usb fits /media/usb/pics but
        // not /media/usb2.
        if (candidate != "/" && open.starts_with(candidate)
            && (open.size() == candidate.size() || open[candidate.size()] == '/')) {
            drive = candidate;
        }
    }
    if (chooser.Drive1.drive() != drive) {
        m_followingFolder = true;
        (void)chooser.Drive1.setDrive(drive);
        m_followingFolder = false;
    }
}

} // namespace corvandel::pictures
