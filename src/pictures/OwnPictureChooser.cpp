// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/OwnPictureChooser.h"

#include "forms/Desktop.h"
#include "forms/MessageBox.h"
#include "forms/PictureFile.h"
#include "pictures/ChooserServices.h"
#include "pictures/OwnPictureFitting.h"
#include "pictures/PicturesState.h"
#include "pictures/ResourcePictureLoader.h"
#include "platform/Log.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/FrmPeriod.h"

#include <array>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

namespace corvandel::pictures {

namespace {

using namespace forms::literals;
using forms::Length;
using forms::Twips;

// Runs the picture chooser in `form2`, where the player picks a target and a file, sees its size
// and preview, and applies it or asks for a random background. Control arrives through the
// handlers set in the constructor, after `openChooser` has shown the window. `PicturesState`
// carries the target, the pick state, the path and any refusal from `pickFile` to
// `LblPickFile_Click`, which checks them before `applyPicture`. `m_targetMessage` keeps a way to
// repeat the caption when the target changes.
constexpr int kSmallestSide = 10;
// Every picture file the header reader knows, and the metafiles the chooser always listed.
constexpr const char* kPicturePattern = "*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.wmf";

// Maps a colour set's name to the ending of its backdrop name: "Green" gives "VBCPIXGRN".
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kBackdropColourCodes {{
    {"Blue", "BLU"},
    {"Gold", "GOLD"},
    {"Green", "GRN"},
    {"Orange", "ORNG"},
    {"Pink", "PINK"},
    {"Purple", "PPL"},
    {"White", "WHT"},
}};

// A set missing from the table adds nothing, which leaves the bare "VBCPIX".
std::string backdropName(std::string_view colourSet)
{
    std::string name = "VBCPIX";
    for (const auto& [set, code] : kBackdropColourCodes) {
        if (set == colourSet) {
            name += code;
        }
    }
    return name;
}

// Runs at the end of a scope, however it is left.
template <typename Step> class AtScopeEnd
{
public:
    explicit AtScopeEnd(Step step)
        : m_step(std::move(step))
    { }
    // A copy would run the step a second time.
    AtScopeEnd(const AtScopeEnd&) = delete;
    AtScopeEnd& operator=(const AtScopeEnd&) = delete;
    ~AtScopeEnd() { m_step(); }

private:
    Step m_step;
};

} // namespace

// The tile callback and the handlers capture `this`, which is why the object must stay in place
// while they are set.
OwnPictureChooser::OwnPictureChooser(
    PicturesState& state, Windows windows, ResourcePictureLoader& loader, ChooserServices& services)
    : m_state(state)
    , m_windows(windows)
    , m_loader(loader)
    , m_services(services)
    , m_folders(windows.form2, services)
    , m_targets(state,
          windows.form1,
          windows.frmPeriod,
          [this](const forms::Picture& tile, forms::Size size) {
              return m_services.TilePicture(tile, size);
          })
{
    windows::Form2Chooser& chooser = m_windows.form2.chooser;
    chooser.File1.setPattern(kPicturePattern);
    chooser.LblBcksChx.onClick = [this](int index) { LblBcksChx_Click(index); };
    chooser.File1.onClick = [this] { File1_Click(); };
    chooser.LblPickFile.onClick = [this] { LblPickFile_Click(); };
    chooser.LblPickDone.onClick = [this] { LblPickDone_Click(); };
    chooser.ImgHidePuzz.onClick = [this] { ImgHidePuzz_Click(); };

    // Over the panel or its background no button is hovered, so both labels go plain and the close
    // box returns to rest.
    const auto restful = [this](const forms::MouseEvent&) {
        boldButtons(false, false);
        showCloseBox(false);
    };
    chooser.FramePuzzleOps.onMouseMove = restful;
    chooser.ImgVaImageBck.onMouseMove = restful;
    chooser.ImgHidePuzz.onMouseMove = [this](const forms::MouseEvent&) { showCloseBox(true); };
    chooser.LblChoixPuzPix.onMouseMove = [this](const forms::MouseEvent&) { showCloseBox(false); };
    chooser.LblPickFile.onMouseMove = [this](
                                          const forms::MouseEvent&) { boldButtons(true, false); };
    chooser.LblPickDone.onMouseMove = [this](
                                          const forms::MouseEvent&) { boldButtons(false, true); };
}

// The controls belong to `form2`, not to this object, so handlers left behind would call into a
// destroyed chooser.
OwnPictureChooser::~OwnPictureChooser()
{
    windows::Form2Chooser& chooser = m_windows.form2.chooser;
    chooser.LblBcksChx.onClick = nullptr;
    chooser.File1.onClick = nullptr;
    chooser.LblPickFile.onClick = nullptr;
    chooser.LblPickDone.onClick = nullptr;
    chooser.ImgHidePuzz.onClick = nullptr;
    // This list has to match the mouse handlers set in the constructor; a control added there must
    // be added here.
    for (forms::Control* control : std::initializer_list<forms::Control*> {&chooser.FramePuzzleOps,
             &chooser.ImgVaImageBck,
             &chooser.ImgHidePuzz,
             &chooser.LblChoixPuzPix,
             &chooser.LblPickFile,
             &chooser.LblPickDone}) {
        control->onMouseMove = nullptr;
    }
}

void OwnPictureChooser::openChooser()
{
    windows::Form1& form1 = m_windows.form1;
    windows::Form2& form2 = m_windows.form2;
    windows::Form2Chooser& chooser = form2.chooser;
    const bool french = m_services.LanguageIsFrench();

    // The main window stays disabled while the chooser is open; `ImgHidePuzz_Click` enables it
    // again.
    form1.setEnabled(false);
    form2.about.FrameAbout.setVisible(false);
    const Length width = 6520_tw;
    const Length height = 4430_tw;
    const forms::Frame& cardArea = form1.table.FramePlayerCards;
    const Length cardAreaLeft = form1.left() + cardArea.positionInWindow().x;
    const Length screenHeight = form2.desktop().screenHeight();
    // Centres the window across the player's card area and down the screen. A card area 8000 twips
    // wide puts it 740 twips right of that area's left edge, and a screen 16200 twips high puts
    // its top at 5885. A card area narrower than 6520 twips gives a negative offset, so the window
    // then sticks out on both sides.
    form2.move(cardAreaLeft + Twips::fromDouble((cardArea.width() - width).twips().value / 2.0),
        Twips::fromDouble((screenHeight - height).twips().value / 2.0),
        width,
        height);
    form2.setCaption(french ? "Arrière-plans" : "Backgrounds");
    form2.setEnabled(true);

    chooser.ImgPickFile.setEnabled(true);
    chooser.LblPickFile.setEnabled(true);
    chooser.ImgPickDone.setEnabled(true);
    chooser.LblPickDone.setEnabled(true);
    chooser.ImgVaImageBck.setVisible(true);
    // The frame is 20 twips larger each way than the size given to the window.
    chooser.FramePuzzleOps.move(0_tw, 0_tw, 6540_tw, 4450_tw);
    chooser.FramePuzzleOps.setVisible(true);
    chooser.FramePuzzleOps.setEnabled(true);
    chooser.FramePuzzleOps.bringToFront();
    showMessage("Use your own image as background or a random game image",
        "Choisir une image comme arrière-plan ou une automatique");
    // Each opening starts on the main background, whatever target was chosen last; tab 1 is its
    // place in `LblBcksChx_Click`.
    m_state.ChooserTarget = std::string(chooser::kMain);
    boldTab(1);
    // The first tab offers card backs only while no game runs. During a game it is captioned as
    // backgrounds, and `LblBcksChx_Click` ignores it.
    if (m_services.NoGameRunning()) {
        chooser.LblBcksChx[0].setCaption(french ? "Cartes-Dos" : "Card-Backs");
        chooser.LblBcksChx[0].setToolTipText("92x130");
    } else {
        chooser.LblBcksChx[0].setCaption(french ? "Arrière-Plans" : "Backgrounds");
        chooser.LblBcksChx[0].setToolTipText({});
    }
    showCloseBox(false);
    m_folders.refreshLists();
    m_loader.requestPicture("VBC-pix", backdropName(m_services.CurrentColourSet()));
    m_services.colourChooserTexts();

    form2.bringToFront();
    form2.showModal(m_windows.form1, [] {});
}

void OwnPictureChooser::clearOwnCardBacks()
{
    m_state.OwnCardBacksInUse.clear();
}

// `index` must be 0 to 2, as it picks straight from the table of targets.
void OwnPictureChooser::LblBcksChx_Click(int index)
{
    if (index == 0 && !m_services.NoGameRunning()) {
        return;
    }
    // The order follows the tab indexes: 0 for card backs, 1 for the main background, 2 for the
    // players.
    constexpr std::array<std::string_view, 3> kTargets {
        chooser::kCardBacks, chooser::kMain, chooser::kPlayers};
    m_state.ChooserTarget = std::string(kTargets[static_cast<std::size_t>(index)]);
    boldTab(index);
    // The caption may name the old target, so it is told again: "a.png <-- will be used as
    // Background" becomes "a.png <-- will be used as Card-Backs".
    if (m_targetMessage) {
        // A copy: showing the message sets a new one.
        const std::function<void()> retell = m_targetMessage;
        retell();
    }
}

// The list is off while a file is being read. Each way out of `pickFile` turns it on again, after
// a failed read by way of the question's No.
void OwnPictureChooser::File1_Click()
{
    m_windows.form2.chooser.File1.setEnabled(false);
    pickFile();
}

// Kept apart from the click so that `askAgainForFile` can repeat it. It takes the selected name
// from the list each time.
void OwnPictureChooser::pickFile()
{
    windows::Form2Chooser& chooser = m_windows.form2.chooser;
    const std::string name = chooser.File1.fileName();
    if (name.empty()) {
        chooser.File1.setEnabled(true);
        return;
    }
    const std::string path = (std::filesystem::path(chooser.File1.path()) / name).string();
    // The header is read before any state changes, so the path and pick state below are stored
    // only for a file that could be read.
    if (const common::Status read = m_info.ReadPictureInfo(path); !read) {
        platform::logWarning(read.error());
        askAgainForFile();
        return;
    }
    m_state.ChooserPickState = std::string(chooser::kPickedFromDrive);
    // Must be set before `ShowPictureInfo`, which previews the picture at this path.
    m_state.PickedPicturePath = path;
    showPickedFile(name);
    ShowPictureInfo();
    chooser.File1.setEnabled(true);
}

// Yes runs `pickFile` again, so a file that still cannot be read brings the question back until
// the player answers No.
void OwnPictureChooser::askAgainForFile()
{
    const bool french = m_services.LanguageIsFrench();
    forms::MessageBox::ask(m_windows.form2,
        french ? "Erreur" : "Error",
        french ? "Ce Fichier est pas pret! Essai encore?" : "That File is not ready! Try again?",
        forms::MessageButtons::YesNo,
        forms::MessageIcon::Warning,
        [this](forms::MessageAnswer answer) {
            if (answer == forms::MessageAnswer::Yes) {
                pickFile();
                return;
            }
            // Nothing was read, so nothing may be applied until a file is.
            m_state.ChooserPickState.clear();
            m_windows.form2.chooser.File1.setEnabled(true);
        });
}

void OwnPictureChooser::ShowPictureInfo()
{
    showNumbers();
    // Cleared before the check, or the refusal of an earlier picture would stick to this one.
    m_state.PictureRefused.clear();
    // Either side alone can refuse the picture: 10 x 10 passes, 9 x 200 does not. Content of no
    // known kind reads as 0 x 0 and is refused here too.
    if (m_info.PictureWidth() < kSmallestSide || m_info.PictureHeight() < kSmallestSide) {
        m_state.PictureRefused = std::string(chooser::kImageNoGood);
        showTargetMessage("This image is too small for a Background",
            "Cette image est trop petite pour un Arrière-Plan",
            "This image is too small for a Card-Back",
            "Cette image est trop petite pour un Dos-de-Carte");
    }
    // A refused picture is still previewed; the refusal takes effect in `LblPickFile_Click`.
    PreviewPicture(m_state.PickedPicturePath);
}

// The numbers come from the last header read into `m_info`, so they also appear for a picture that
// is then refused as too small.
void OwnPictureChooser::showNumbers()
{
    windows::Form2Chooser& chooser = m_windows.form2.chooser;
    const bool french = m_services.LanguageIsFrench();
    chooser.LabelWidth.setCaption(
        (french ? " Largeur " : "   Width   ") + std::to_string(m_info.PictureWidth()));
    chooser.LabelHeight.setCaption(
        (french ? " Hauteur " : "  Height  ") + std::to_string(m_info.PictureHeight()));
    chooser.LabelISize.setCaption((french ? "      Taille      " : "       Size       ")
        + groupedFileLength(m_info.PictureFileLength()));
    chooser.LabelISize.setToolTipText("bytes");
}

void OwnPictureChooser::PreviewPicture(const std::string& path)
{
    forms::Image& preview = m_windows.form2.chooser.Image2;
    // Hidden first, so that a return on failure below leaves no earlier picture standing as the
    // preview of this file.
    preview.setVisible(false);
    preview.setStretch(false);
    const common::Result<forms::Size> natural = forms::pictureFileSize(path);
    if (!natural) {
        return;
    }
    const forms::Shape& frame = m_windows.form2.chooser.Shape4;
    // The fit is worked out from the file's natural size before decoding, because the decoder is
    // given the fitted width and height.
    const PreviewFit fit = fitPreview(
        natural.value(), forms::Rect {frame.left(), frame.top(), frame.width(), frame.height()});
    const common::Result<forms::PicturePtr> picture =
        forms::decodePictureFile(path, fit.place.width.pixels(), fit.place.height.pixels());
    if (!picture) {
        platform::logWarning(picture.error());
        return;
    }
    preview.setPicture(picture.value());
    preview.setStretch(fit.stretch);
    preview.move(fit.place.left, fit.place.top, fit.place.width, fit.place.height);
    preview.setVisible(true);
}

void OwnPictureChooser::LblPickFile_Click()
{
    windows::Form2Chooser& chooser = m_windows.form2.chooser;
    // Passes only a file read from the drive and not refused as too small. After
    // `LblPickDone_Click`, or a No to the retry question, the pick state differs and a file has to
    // be picked again.
    if (m_state.ChooserPickState != chooser::kPickedFromDrive
        || m_state.PictureRefused == chooser::kImageNoGood) {
        showTargetMessage("Choose an image for the Background once again Please",
            "Choisir une image pour Arrière-Plan encore une fois S.V.P.",
            "Choose an image for the Card-Backs once again Please",
            "Choisir une image pour Dos-de-Cartes encore une fois S.V.P.");
        return;
    }
    // The stored path alone is not enough: the list must still have a selected row.
    if (chooser.File1.listIndex() < 0) {
        showTargetMessage("Choose an image for the Background once again",
            "Choisir une image pour Arrière-Plan encore une fois",
            "Choose an image for the Card-Backs once again",
            "Choisir une image pour Dos-de-Cartes encore une fois");
        return;
    }
    applyPicture();
}

// Window and button are off while the picture is applied, so a second click cannot start the work
// again.
void OwnPictureChooser::applyPicture()
{
    windows::Form2& form2 = m_windows.form2;
    windows::Form2Chooser& chooser = form2.chooser;
    chooser.LblPickFile.setEnabled(false);
    chooser.ImgPickFile.setEnabled(false);
    form2.setEnabled(false);
    // Undoes the disabling however the function is left, an exception included. It needs its name:
    // an unnamed object would end, and enable everything, at once.
    const AtScopeEnd enableAgain([&form2, &chooser] {
        form2.setEnabled(true);
        chooser.ImgPickFile.setEnabled(true);
        chooser.LblPickFile.setEnabled(true);
    });
    chooser.ImgVaImageBck.setVisible(true);
    chooser.LblPickFile.setFontBold(false);

    // The flag is true for the main background and false for the players' one; card backs take
    // their own path.
    const bool applied = targetsCardBacks() ? m_targets.applyCardBacks(m_state.PickedPicturePath)
                                            : m_targets.applyBackground(m_state.PickedPicturePath,
                                                m_state.ChooserTarget == chooser::kMain);
    if (!applied) {
        showMessage("This image cannot be loaded, please choose another one",
            "Cette image ne peut être chargée, choisir une autre S.V.P.");
    }
}

// Hands the choice to the game. Both state values are set before `LblBoardColor_Click`, so they
// are in place when it runs. The window is left disabled here; `openChooser` enables it at the
// next opening.
void OwnPictureChooser::LblPickDone_Click()
{
    m_windows.form2.chooser.LblPickDone.setFontBold(false);
    m_windows.form2.setEnabled(false);
    m_state.ChooserPickState = std::string(chooser::kPickedByGame);
    m_state.AutomaticBackgroundRequest = std::string(chooser::kRandomBackground);
    m_services.LblBoardColor_Click();
}

// Closes what `openChooser` opened and gives the main window back to the player. The choices in
// `PicturesState` are left as they are.
void OwnPictureChooser::ImgHidePuzz_Click()
{
    m_windows.form2.hide();
    m_windows.form2.chooser.FramePuzzleOps.setVisible(false);
    m_windows.form1.setEnabled(true);
    showCloseBox(false);
}

// Makes one tab bold and the other two plain, so the bold one shows the current target.
void OwnPictureChooser::boldTab(int index)
{
    for (int tab = 0; tab <= 2; ++tab) {
        m_windows.form2.chooser.LblBcksChx[tab].setFontBold(tab == index);
    }
}

void OwnPictureChooser::showPickedFile(const std::string& name)
{
    const bool cardBacks = targetsCardBacks();
    windows::Form2Chooser& chooser = m_windows.form2.chooser;
    if (m_services.LanguageIsFrench()) {
        chooser.LblChoixPuzPix.setCaption(
            (cardBacks ? "Choix pour Dos-de-Cartes --> " : "Choix pour Arrière-Plan --> ") + name);
    } else {
        chooser.LblChoixPuzPix.setCaption(name
            + (cardBacks ? " <-- will be used as Card-Backs" : " <-- will be used as Background"));
    }
    // Keeps its own copy of the name. The repeat looks up target and language afresh and then
    // stores itself again, so it works for any number of tab changes.
    m_targetMessage = [this, name] { showPickedFile(name); };
}

void OwnPictureChooser::showMessage(std::string_view English, std::string_view French)
{
    // A plain message does not depend on the target, so an older one must not come back at the
    // next tab click. A caller that wants its text repeated sets `m_targetMessage` after this
    // call, as `showTargetMessage` does.
    m_targetMessage = nullptr;
    m_windows.form2.chooser.LblChoixPuzPix.setCaption(
        std::string(m_services.LanguageIsFrench() ? French : English));
}

// Takes the text for both kinds of target in both languages, so that the repeat can choose again
// when the player changes tabs.
void OwnPictureChooser::showTargetMessage(std::string_view backgroundEnglish,
    std::string_view backgroundFrench,
    std::string_view cardBacksEnglish,
    std::string_view cardBacksFrench)
{
    if (targetsCardBacks()) {
        showMessage(cardBacksEnglish, cardBacksFrench);
    } else {
        showMessage(backgroundEnglish, backgroundFrench);
    }
    // The four are the program's own texts, which outlive the chooser.
    m_targetMessage = [=, this] {
        showTargetMessage(backgroundEnglish, backgroundFrench, cardBacksEnglish, cardBacksFrench);
    };
}

bool OwnPictureChooser::targetsCardBacks() const
{
    return m_state.ChooserTarget == chooser::kCardBacks;
}

// The close box takes the main window's close pictures, at rest or under the mouse.
void OwnPictureChooser::showCloseBox(bool hover)
{
    // The pictures come from the main window's layout, so nothing is done until that window is
    // loaded.
    if (!m_windows.form1.loaded()) {
        return;
    }
    const forms::PicturePtr& wanted = hover ? m_windows.form1.layout.ImgXoutB.picture()
                                            : m_windows.form1.layout.ImgXoutA.picture();
    forms::Image& closeBox = m_windows.form2.chooser.ImgHidePuzz;
    // Mouse moves call this again and again, so the picture is set only when it changes.
    if (closeBox.picture() != wanted) {
        closeBox.setPicture(wanted);
    }
}

// Sets both labels on every call, so making one bold also clears the other.
void OwnPictureChooser::boldButtons(bool apply, bool automatic)
{
    m_windows.form2.chooser.LblPickFile.setFontBold(apply);
    m_windows.form2.chooser.LblPickDone.setFontBold(automatic);
}

} // namespace corvandel::pictures
