// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The own-picture chooser on the panel window: the player browses the real folders from the home
// folder on, picks a picture file, sees its size and a preview, and puts it on the table, on the
// two card areas or on the card backs; or asks for random built-in backgrounds. A picked file is
// read from its header first; only the file that was read is ever applied, decoded at the size
// it is used at, and a file that does not decode is refused and changes nothing.

#include "pictures/InfoImage.h"
#include "pictures/OwnPictureFolders.h"
#include "pictures/OwnPictureTargets.h"

#include <functional>
#include <string>
#include <string_view>

namespace corvandel::windows {
class Form1;
class Form2;
class FrmPeriod;
} // namespace corvandel::windows

namespace corvandel::pictures {

class ChooserServices;
class ResourcePictureLoader;
struct PicturesState;

class OwnPictureChooser
{
public:
    struct Windows
    {
        windows::Form1& form1;
        windows::Form2& form2;
        windows::FrmPeriod& frmPeriod;
    };

    OwnPictureChooser(PicturesState& state,
        Windows windows,
        ResourcePictureLoader& loader,
        ChooserServices& services);
    OwnPictureChooser(const OwnPictureChooser&) = delete;
    OwnPictureChooser& operator=(const OwnPictureChooser&) = delete;
    ~OwnPictureChooser();

    // The opening of the backgrounds entry in chooser mode: the main window waits while the
    // chooser shows modally over the player's card area.
    void openChooser();
    // A built-in card back was chosen: the own picture is no longer the card back.
    void clearOwnCardBacks();

private:
    void LblBcksChx_Click(int index);
    void File1_Click();
    void ShowPictureInfo();
    void PreviewPicture(const std::string& path);
    void LblPickFile_Click();
    void LblPickDone_Click();
    void ImgHidePuzz_Click();

    void pickFile();
    void askAgainForFile();
    void applyPicture();
    void boldTab(int index);
    void showNumbers();
    void showPickedFile(const std::string& name);
    void showMessage(std::string_view English, std::string_view French);
    void showTargetMessage(std::string_view backgroundEnglish,
        std::string_view backgroundFrench,
        std::string_view cardBacksEnglish,
        std::string_view cardBacksFrench);
    bool targetsCardBacks() const;
    void showCloseBox(bool hover);
    void boldButtons(bool apply, bool automatic);

    PicturesState& m_state;
    Windows m_windows;
    ResourcePictureLoader& m_loader;
    ChooserServices& m_services;
    InfoImage m_info;
    OwnPictureFolders m_folders;
    OwnPictureTargets m_targets;
    // Shows the message on show again for the target chosen now, when it names the target (the
    // picked file's use, a picture too small for it, a call to choose again); empty otherwise.
    std::function<void()> m_targetMessage;
};

} // namespace corvandel::pictures
