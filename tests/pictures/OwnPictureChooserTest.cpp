// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/OwnPictureChooser.h"

#include "forms/Desktop.h"
#include "forms/Input.h"
#include "forms/MessageBox.h"
#include "forms/Scheduler.h"
#include "pictures/ChooserServices.h"
#include "pictures/PictureSlots.h"
#include "pictures/PicturesState.h"
#include "pictures/ResourcePictureLoader.h"
#include "pictures/WindowPictureSlots.h"
#include "pictures/testing/PictureBytes.h"
#include "support/FakeResources.h"
#include "support/TempFolder.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/FrmPeriod.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace corvandel::pictures {
namespace {

using namespace forms::literals;
using forms::MessageAnswer;
using forms::MessageBox;

// Red and blue differ strongly in two channels, so a sampled pixel shows which half of the source
// picture it came from. The pixel checks use the PNG file, since JPEG compression could shift
// these values and break exact colour comparison.
constexpr QColor kLeft(220, 30, 30);
constexpr QColor kRight(30, 30, 220);

// Stands in for the services the chooser asks of the rest of the game. Queries return the public
// fields, which a test sets before it opens the chooser; the commands leave counts and sizes
// behind for the test to read. TilePicture really draws, because the tests sample the pixels of
// its result.
class RecordingChooserServices final : public ChooserServices
{
public:
    bool LanguageIsFrench() const override { return french; }
    bool NoGameRunning() const override { return noGameRunning; }
    std::string CurrentColourSet() const override { return colourSet; }
    std::filesystem::path homeFolder() const override { return home; }
    // Counts the request first, then runs the test's hook if there is one. The guard matters
    // because calling an empty std::function throws, and most tests leave the hook unset.
    void LblBoardColor_Click() override
    {
        ++backgroundDraws;
        if (onBackgrounds) {
            onBackgrounds();
        }
    }
    // Repeats the tile from the top left corner over a surface of the target's size, and the
    // painter clips whatever sticks out. A 300 x 200 tile on 572 x 273 is drawn at x 0 and 300 and
    // at y 0 and 200, four times in all. Both tile sides must be above zero, or the loops would
    // not advance.
    forms::PicturePtr TilePicture(const forms::Picture& tile, forms::Size target) override
    {
        // Notes the tile's size as it arrives, so a test can tell whether the chooser had already
        // scaled the picture before asking for tiling.
        tilings.push_back({tile.width().value, tile.height().value});
        const int width = target.width.pixels().value;
        const int height = target.height.pixels().value;
        QImage surface(width, height, QImage::Format_ARGB32);
        // A new QImage starts with undefined pixels. Clearing it to transparent means a spot the
        // tiles miss cannot pass for one of the opaque test colours.
        surface.fill(Qt::transparent);
        QPainter painter(&surface);
        for (int x = 0; x < width; x += tile.width().value) {
            for (int y = 0; y < height; y += tile.height().value) {
                painter.drawImage(x, y, tile.image());
            }
        }
        // Drawing has to be finished before the surface is turned into a picture, as the painter
        // still holds the image until then.
        painter.end();
        return forms::Picture::fromImage(surface);
    }
    void colourChooserTexts() override { ++textColourings; }

    // These defaults describe an English game with no game in progress and the gold colour set.
    // Tests that need something else change them before openChooser, because captions and tooltips
    // are already checked right after opening.
    bool french = false;
    bool noGameRunning = true;
    std::string colourSet = "Gold";
    std::filesystem::path home;
    int backgroundDraws = 0;
    int textColourings = 0;
    std::function<void()> onBackgrounds;
    // Width and height in pixels of the tile in each TilePicture call, in call order. An empty
    // list proves that no tiling was asked for.
    std::vector<std::pair<int, int>> tilings;
};

// A picture of two halves, `kLeft` on the left and `kRight` on the right.
void savePicture(const std::filesystem::path& path, int width, int height, const char* format)
{
    // The left colour fills the whole image and the right half is painted over it. Taking width -
    // width / 2 for the second part leaves no gap at odd widths: 9 pixels give 4 on the left and 5
    // on the right.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kLeft);
    QPainter painter(&image);
    painter.fillRect(width / 2, 0, width - width / 2, height, kRight);
    painter.end();
    // A fatal assertion returns from this helper alone, so the caller carries on after a failed
    // save. It may stand here because the function returns void; a constructor could not hold it
    // directly.
    ASSERT_TRUE(image.save(QString::fromStdString(path.string()), format));
}

// Sets up a desktop with the three windows, a folder of sample files and a chooser wired to the
// recording services. Tests open the chooser, act on form2's controls as a user would, and then
// read the windows, the shared state and the recorded calls. The members are built before the
// constructor's body runs, so the folder, the files and the bound picture slots come after the
// chooser itself exists.
class OwnPictureChooserTest : public ::testing::Test
{
protected:
    OwnPictureChooserTest()
    {
        desktop.setScreenSize(forms::Pixels {1024}, forms::Pixels {768});
        bindWindowPictureSlots(pictureSlots, form1, form2, frmPeriod);
        // This colour is what the opening test expects on the panel's backdrop while the colour
        // set is "Gold". The second resource has a clearly different colour, so a mix-up would
        // show.
        resources.add("VBCPIXGOLD", testing::pictureBytes(forms::rgb(200, 170, 40)));
        resources.add("VBCPIXWHT", testing::pictureBytes(forms::rgb(240, 240, 240)));
        // The chooser has already been constructed at this point, so a home folder read in its
        // constructor would be empty. It has to ask for the folder later, when it opens.
        services.home = home();

        // Creates the home folder along with its subfolder. This must come first, since saving an
        // image or opening a stream does not create missing folders.
        std::filesystem::create_directories(home() / "sub");
        // Three times as wide as high and exactly twice the table's 780 pixels, so the scaled
        // sizes in the tests come out as whole numbers.
        savePicture(home() / "wide.png", 1560, 520, "PNG");
        // Bytes after a picture's end are no part of it, but count in the file's size.
        std::filesystem::resize_file(home() / "wide.png", 12345);
        savePicture(home() / "photo.jpg", 300, 200, "JPEG");
        // This file and the next lie on either side of the size limit: 10 x 10 is accepted, while
        // 9 x 200 is refused for its width alone, however tall it is.
        savePicture(home() / "ten.bmp", 10, 10, "BMP");
        savePicture(home() / "thin.bmp", 9, 200, "BMP");
        // Lies one level down, so it must be missing from the list of the home folder and appear
        // once that subfolder is opened.
        savePicture(home() / "sub" / "inside.png", 40, 40, "PNG");
        // A JPEG header that promises a picture its bytes do not hold.
        std::ofstream(home() / "broken.jpg", std::ios::binary)
            << std::string("\xFF\xD8\xFF\xC0\x00\x11\x08\x02\x00\x03\x00\x03", 12)
            << std::string(40, 'x');
        // The temporary stream closes at the end of the statement and leaves a file of zero bytes.
        // Its extension gets it into the file list, but there is no header to read, which is what
        // raises the retry question.
        std::ofstream(home() / "empty.gif");
        // Must stay out of the file list, which the opening test compares in full. Without such a
        // file a list that filtered nothing would pass.
        std::ofstream(home() / "notes.txt") << "not a picture";

        form1.move(0_px, 0_px, 1024_px, 768_px);
        form1.table.PicturePobbin.setVisible(true);
        form1.show();
        // The main window starts enabled, so finding it disabled after openChooser shows that
        // opening the panel did it.
        form1.setEnabled(true);
        frmPeriod.load();
        // The two close-button pictures are told apart as pictures, not by their pixels, which are
        // left unset here. One is the normal look and the other the look under the mouse.
        form1.layout.ImgXoutA.setPicture(
            forms::Picture::fromImage(QImage(11, 11, QImage::Format_RGB32)));
        form1.layout.ImgXoutB.setPicture(
            forms::Picture::fromImage(QImage(11, 11, QImage::Format_RGB32)));
    }

    std::filesystem::path home() const { return folder.path() / "home"; }

    // Selects a file by its exact name, which sets off the chooser's own handling of a pick. The
    // name has to be in the current list, so files must exist before the list is read. On a
    // missing name the assertion leaves this helper only, and the test goes on without a
    // selection.
    void pick(const std::string& name)
    {
        const std::vector<std::string>& files = form2.chooser.File1.items();
        const auto found = std::find(files.begin(), files.end(), name);
        ASSERT_NE(found, files.end()) << name;
        form2.chooser.File1.setListIndex(static_cast<int>(found - files.begin()));
    }

    // Gives the open message box, or null when there is no modal window or the modal window is
    // something else. While the chooser is open that is form2 itself, so null means that no
    // question is pending, not that nothing is modal.
    MessageBox* question() const { return dynamic_cast<MessageBox*>(desktop.modalWindow()); }

    std::string message() const { return form2.chooser.LblChoixPuzPix.caption(); }

    // The picture must not be null; tests assert that before they sample it.
    static QColor pixel(const forms::PicturePtr& picture, int x, int y)
    {
        return picture->image().pixelColor(x, y);
    }

    corvandel::testing::TempFolder folder;
    // The order of these members matters: scheduler, desktop, windows, loader and chooser are each
    // built from members declared above them, and destruction runs in reverse. Moving one above
    // something it is built from would hand over an object that does not exist yet.
    forms::VirtualClock clock;
    forms::Scheduler scheduler {clock};
    forms::Desktop desktop {scheduler};
    windows::Form1 form1 {desktop};
    windows::Form2 form2 {desktop};
    windows::FrmPeriod frmPeriod {desktop};
    corvandel::testing::FakeResources resources;
    PicturesState state;
    PictureSlots pictureSlots;
    ResourcePictureLoader loader {state, resources, pictureSlots};
    RecordingChooserServices services;
    OwnPictureChooser chooser {state, {form1, form2, frmPeriod}, loader, services};
};

TEST_F(OwnPictureChooserTest, OpensModallyInTheHomeFolderOnTheTable)
{
    chooser.openChooser();

    EXPECT_TRUE(form2.visible());
    // openChooser returns while the panel is still open, so a test can go on to click in it.
    // Modality shows in the desktop's modal window and the disabled main window rather than in a
    // blocked call.
    EXPECT_EQ(desktop.modalWindow(), &form2);
    EXPECT_TRUE(form2.enabled());
    EXPECT_FALSE(form1.enabled());
    EXPECT_EQ(form2.caption(), "Backgrounds");
    // Its texts take the skin's colours on the backdrop it has just been given.
    EXPECT_EQ(services.textColourings, 1);
    EXPECT_EQ(form2.width(), forms::Length(6520_tw));
    EXPECT_EQ(form2.height(), forms::Length(4430_tw));
    EXPECT_TRUE(form2.chooser.FramePuzzleOps.visible());
    EXPECT_EQ(form2.chooser.Dir1.path(), home().string());
    EXPECT_EQ(form2.chooser.File1.items(),
        (std::vector<std::string> {
            "broken.jpg", "empty.gif", "photo.jpg", "ten.bmp", "thin.bmp", "wide.png"}));
    EXPECT_EQ(form2.chooser.Drive1.drive(), "/");
    EXPECT_EQ(state.ChooserTarget, "Main");
    // Tab 1 belongs to the "Main" target. The bold font marks the chosen tab, so it has to agree
    // with ChooserTarget.
    EXPECT_TRUE(form2.chooser.LblBcksChx[1].font().bold);
    EXPECT_FALSE(form2.chooser.LblBcksChx[0].font().bold);
    EXPECT_EQ(form2.chooser.LblBcksChx[0].caption(), "Card-Backs");
    // The same size in pixels that the finished card back has in the card-back test.
    EXPECT_EQ(form2.chooser.LblBcksChx[0].toolTipText(), "92x130");
    EXPECT_EQ(message(), "Use your own image as background or a random game image");
    EXPECT_EQ(testing::colourOf(form2.chooser.ImgVaImageBck.picture()), forms::rgb(200, 170, 40));
    EXPECT_EQ(form2.chooser.ImgHidePuzz.picture(), form1.layout.ImgXoutA.picture());
}

TEST_F(OwnPictureChooserTest, PickShowsTheHeaderNumbersAndAFittedPreview)
{
    chooser.openChooser();
    pick("wide.png");

    EXPECT_EQ(state.ChooserPickState, "drive");
    EXPECT_EQ(state.PictureRefused, "");
    EXPECT_EQ(state.PickedPicturePath, (home() / "wide.png").string());
    EXPECT_EQ(message(), "wide.png <-- will be used as Background");
    EXPECT_EQ(form2.chooser.LabelWidth.caption(), "   Width   1560");
    EXPECT_EQ(form2.chooser.LabelHeight.caption(), "  Height  520");
    // The size is the file's length of 12345 bytes with a thousands separator, not an amount
    // worked out from width and height.
    EXPECT_EQ(form2.chooser.LabelISize.caption(), "       Size       12,345");
    EXPECT_EQ(form2.chooser.LabelISize.toolTipText(), "bytes");
    EXPECT_TRUE(form2.chooser.File1.enabled());

    // 23400 x 7800 twips: as wide as the frame allows, centred.
    const forms::Image& preview = form2.chooser.Image2;
    EXPECT_TRUE(preview.visible());
    EXPECT_TRUE(preview.stretch());
    // The 3 to 1 shape is kept: 1839 / 3 = 613.
    EXPECT_EQ(preview.width(), forms::Length(1839_tw));
    EXPECT_EQ(preview.height(), forms::Length(613_tw));
    EXPECT_EQ(preview.left(), forms::Length(4160_tw));
    EXPECT_EQ(preview.top(), forms::Length(2614_tw));
    // At 15 twips to a pixel, 1839 twips are 122.6 pixels. The preview therefore holds a reduced
    // copy and not the picture 1560 pixels wide.
    EXPECT_LE(preview.picture()->width().value, 123);
}

TEST_F(OwnPictureChooserTest, FrenchPickNamesTheCardBacks)
{
    services.french = true;
    chooser.openChooser();
    // The target is switched before the pick here, so the message is worded for card backs from
    // the start. The table of target messages further down covers the opposite order.
    ASSERT_TRUE(forms::click(form2.chooser.LblBcksChx[0]));
    pick("photo.jpg");

    EXPECT_EQ(message(), "Choix pour Dos-de-Cartes --> photo.jpg");
    EXPECT_EQ(form2.chooser.LabelWidth.caption(), " Largeur 300");
    EXPECT_EQ(form2.chooser.LabelHeight.caption(), " Hauteur 200");
    EXPECT_EQ(form2.caption(), "Arrière-plans");
}

TEST_F(OwnPictureChooserTest, PictureUnderTenPixelsIsRefusedAndCannotBeApplied)
{
    chooser.openChooser();
    // Kept so that the check after Apply can show the table's picture was not replaced.
    const forms::PicturePtr before = form1.table.ImgBckPic.picture();
    pick("thin.bmp");

    EXPECT_EQ(state.PictureRefused, "ImageNoGood");
    EXPECT_EQ(message(), "This image is too small for a Background");
    // Still previewed.
    EXPECT_TRUE(form2.chooser.Image2.visible());

    ASSERT_TRUE(forms::click(form2.chooser.LblPickFile));
    EXPECT_EQ(message(), "Choose an image for the Background once again Please");
    EXPECT_EQ(form1.table.ImgBckPic.picture(), before);

    // Exactly ten pixels is enough, and a good pick clears the refusal left by the earlier one.
    pick("ten.bmp");
    EXPECT_EQ(state.PictureRefused, "");
}

TEST_F(OwnPictureChooserTest, ApplyBeforeAnyPickAsksForOne)
{
    // As the end of start-up leaves it.
    state.ChooserPickState = "game";
    chooser.openChooser();
    ASSERT_TRUE(forms::click(form2.chooser.LblPickFile));
    EXPECT_EQ(message(), "Choose an image for the Background once again Please");

    // The target changes but there is still no pick, so a second Apply asks again, now naming the
    // card backs.
    ASSERT_TRUE(forms::click(form2.chooser.LblBcksChx[0]));
    ASSERT_TRUE(forms::click(form2.chooser.LblPickFile));
    EXPECT_EQ(message(), "Choose an image for the Card-Backs once again Please");
}

// The message that names the target follows a click on another target's tab: the picked file's
// use, a picture too small for it, the call to choose again. Tabs: 0 Card-Backs, 1 Background,
// 2 the players' areas.
struct TargetMessageRow
{
    // Also becomes the name of the generated test, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    bool french;
    // The file picked before the tabs are clicked; none when empty.
    const char* picked;
    // Apply pressed before the tabs are clicked.
    bool applyFirst;
    // Clicked from left to right. The panel opens on tab 1, so rows go to tab 0 first; {0, 1} then
    // checks that the wording changes back.
    std::vector<int> tabs;
    const char* message;
};

// The rows cover both languages, a good pick, a picture that is too small and a press of Apply
// without a pick. The players' areas share the word "Background" with the table. In the last row
// nothing was picked or applied, so the tab click must leave the opening message alone.
const std::vector<TargetMessageRow> kTargetMessageRows {
    {"PickedFileForCardBacks",
        false,
        "wide.png",
        false,
        {0},
        "wide.png <-- will be used as Card-Backs"},
    {"PickedFileBackToBackground",
        false,
        "wide.png",
        false,
        {0, 1},
        "wide.png <-- will be used as Background"},
    {"PickedFileForThePlayers",
        false,
        "wide.png",
        false,
        {0, 2},
        "wide.png <-- will be used as Background"},
    {"FrenchPickedFileForCardBacks",
        true,
        "photo.jpg",
        false,
        {0},
        "Choix pour Dos-de-Cartes --> photo.jpg"},
    {"FrenchPickedFileBackToBackground",
        true,
        "photo.jpg",
        false,
        {0, 1},
        "Choix pour Arrière-Plan --> photo.jpg"},
    {"TooSmallForACardBack",
        false,
        "thin.bmp",
        false,
        {0},
        "This image is too small for a Card-Back"},
    {"FrenchTooSmallForACardBack",
        true,
        "thin.bmp",
        false,
        {0},
        "Cette image est trop petite pour un Dos-de-Carte"},
    {"ChooseAgainForCardBacks",
        false,
        "",
        true,
        {0},
        "Choose an image for the Card-Backs once again Please"},
    {"ChooseAgainBackToBackground",
        false,
        "",
        true,
        {0, 1},
        "Choose an image for the Background once again Please"},
    {"OpeningMessageStays",
        false,
        "",
        false,
        {0},
        "Use your own image as background or a random game image"},
};

// GoogleTest finds this through the row's namespace and prints the name in failure reports,
// instead of a dump of the struct's bytes.
void PrintTo(const TargetMessageRow& row, std::ostream* out)
{
    *out << row.name;
}

// Adds the row parameter to the existing fixture. WithParamInterface is used because the fixture
// already derives from Test, and TestWithParam would bring in that base a second time.
class ChooserTargetMessageTest : public OwnPictureChooserTest,
                                 public ::testing::WithParamInterface<TargetMessageRow>
{ };

TEST_P(ChooserTargetMessageTest, NamesTheTargetNowChosen)
{
    const TargetMessageRow& row = GetParam();
    services.french = row.french;
    // The pick state that start-up leaves behind, set before opening so that rows without a pick
    // begin with nothing to apply.
    state.ChooserPickState = "game";
    chooser.openChooser();
    if (*row.picked != '\0') {
        pick(row.picked);
    }
    if (row.applyFirst) {
        ASSERT_TRUE(forms::click(form2.chooser.LblPickFile));
    }
    // The text is compared after the last click only, so a row checks where a sequence ends and
    // not the steps between.
    for (const int tab : row.tabs) {
        ASSERT_TRUE(forms::click(form2.chooser.LblBcksChx[tab]));
    }
    EXPECT_EQ(message(), row.message);
}

INSTANTIATE_TEST_SUITE_P(Rows,
    ChooserTargetMessageTest,
    ::testing::ValuesIn(kTargetMessageRows),
    [](const ::testing::TestParamInfo<TargetMessageRow>& info) { return info.param.name; });

TEST_F(OwnPictureChooserTest, TablePictureIsScaledDownThenTiledDownwards)
{
    chooser.openChooser();
    pick("wide.png");
    ASSERT_TRUE(forms::click(form2.chooser.LblPickFile));

    // 1560 x 520 pixels on a 780 x 580 table: halved to 780 x 260, three rows, the last cut.
    ASSERT_EQ(services.tilings, (std::vector<std::pair<int, int>> {{780, 260}}));
    const forms::PicturePtr& table = form1.table.ImgBckPic.picture();
    ASSERT_TRUE(table);
    // The table image, the board image and the shared state all refer to one picture, so the tiled
    // result is not built again for each.
    EXPECT_EQ(table, state.ImgMainUsers);
    EXPECT_EQ(form1.table.ImageBoardBck.picture(), table);
    EXPECT_EQ(table->width().value, 780);
    EXPECT_EQ(table->height().value, 580);
    // The rows start at 0, 260 and 520, and each sampled height falls in a different one. The last
    // row has just 60 of its 260 lines left. Both x positions lie far from the colour seam at 390,
    // where scaling might blend the halves.
    for (const int y : {5, 265, 575}) {
        EXPECT_EQ(pixel(table, 10, y), kLeft) << y;
        EXPECT_EQ(pixel(table, 770, y), kRight) << y;
    }
    EXPECT_TRUE(form2.enabled());
    EXPECT_TRUE(form2.chooser.LblPickFile.enabled());
    EXPECT_TRUE(form2.visible());
}

TEST_F(OwnPictureChooserTest, CardAreasShareTheTiledPicture)
{
    chooser.openChooser();
    ASSERT_TRUE(forms::click(form2.chooser.LblBcksChx[2]));
    EXPECT_EQ(state.ChooserTarget, "Players");
    pick("photo.jpg");
    ASSERT_TRUE(forms::click(form2.chooser.LblPickFile));

    // 300 x 200 pixels tiled unscaled over 572 x 273.
    EXPECT_EQ(services.tilings, (std::vector<std::pair<int, int>> {{300, 200}}));
    const forms::PicturePtr& areas = form1.table.ImgBackPyrCards.picture();
    ASSERT_TRUE(areas);
    EXPECT_EQ(form1.table.ImgBackPCcards.picture(), areas);
    EXPECT_EQ(areas->width().value, 572);
    EXPECT_EQ(areas->height().value, 273);
    // Applying to the players' areas must not touch the table's own picture, which was never set
    // in this test.
    EXPECT_FALSE(form1.table.ImgBckPic.picture());
}

TEST_F(OwnPictureChooserTest, PictureOfTheTargetsSizeIsUsedUnchanged)
{
    // Saved before the chooser opens, so that the file is in the list when pick looks for it.
    savePicture(home() / "exact.png", 780, 580, "PNG");
    chooser.openChooser();
    pick("exact.png");
    ASSERT_TRUE(forms::click(form2.chooser.LblPickFile));

    // A picture that already measures 780 x 580 needs no repeating, so the tiling service must not
    // be called at all.
    EXPECT_TRUE(services.tilings.empty());
    EXPECT_EQ(form1.table.ImgBckPic.picture()->width().value, 780);
    EXPECT_EQ(form1.table.ImgBckPic.picture()->height().value, 580);
}

TEST_F(OwnPictureChooserTest, CardBacksGoEverywhereABackShowsAndIntoTheCribPiles)
{
    // Stands for a card lying face up. Changing the backs must leave it alone, which the check
    // after the loops confirms.
    const forms::PicturePtr face = forms::Picture::fromImage(QImage(92, 130, QImage::Format_RGB32));
    form1.table.ImgPlyrCard[1].setPicture(face);
    chooser.openChooser();
    ASSERT_TRUE(forms::click(form2.chooser.LblBcksChx[0]));
    pick("wide.png");
    ASSERT_TRUE(forms::click(form2.chooser.LblPickFile));

    EXPECT_EQ(state.OwnCardBacksInUse, "Users-CardBacks");
    const forms::PicturePtr& back = form1.options.imgCardBack[0].picture();
    ASSERT_TRUE(back);
    EXPECT_EQ(back, state.ImgMainUsers);
    EXPECT_EQ(back->width().value, 92);
    EXPECT_EQ(back->height().value, 130);
    windows::Form1Table& table = form1.table;
    for (const forms::Image* shown :
        {&table.imgDeckBackCrib, &table.imgDeckBackPlayer, &table.imgDeckBackPC}) {
        EXPECT_EQ(shown->picture(), back) << shown->name();
    }
    // The card images are checked from index 1 up, six in one array and four in each of the hand
    // arrays.
    for (int card = 1; card <= 6; ++card) {
        EXPECT_EQ(table.ImgCompBack[card].picture(), back);
    }
    for (int card = 1; card <= 4; ++card) {
        EXPECT_EQ(table.ImgHandCardPC[card].picture(), back);
        EXPECT_EQ(table.ImgHandCardPlyr[card].picture(), back);
    }
    EXPECT_EQ(table.ImgPlyrCard[1].picture(), face);

    const forms::PicturePtr& four = frmPeriod.bank.ImgCribPix[0].picture();
    const forms::PicturePtr& two = frmPeriod.bank.ImgCribPix2[0].picture();
    ASSERT_TRUE(four && two);
    // The pile is as wide as the offset of its last back plus one card: 38 + 92 = 130 for this one
    // and 12 + 92 = 104 for the smaller one.
    EXPECT_EQ(four->width().value, 130);
    EXPECT_EQ(four->height().value, 130);
    EXPECT_EQ(two->width().value, 104);
    EXPECT_EQ(two->height().value, 130);
    // The last back of each pile lies at 38 and 12 pixels; its right half shows at the far end.
    EXPECT_EQ(pixel(four, 129, 60), kRight);
    // Column 103 less the offset of 12 is column 91, the last one of a card 92 pixels wide. In the
    // larger pile 129 - 38 gives the same column.
    EXPECT_EQ(pixel(two, 103, 60), kRight);
    // Both crib images on the table show the larger pile, not the smaller one.
    EXPECT_EQ(table.ImgCribPyr.picture(), four);
    EXPECT_EQ(table.ImgCribPC.picture(), four);
}

TEST_F(OwnPictureChooserTest, FileThatDoesNotDecodeIsRefusedAndChangesNothing)
{
    chooser.openChooser();
    pick("broken.jpg");
    // The header reads; the preview does not load and stays hidden without a word.
    EXPECT_EQ(state.ChooserPickState, "drive");
    // The width comes from the header alone, since the rest of the file is filler. A pick can thus
    // succeed for a file that fails later, when Apply has to decode it.
    EXPECT_EQ(form2.chooser.LabelWidth.caption(), "   Width   768");
    EXPECT_FALSE(form2.chooser.Image2.visible());

    ASSERT_TRUE(forms::click(form2.chooser.LblPickFile));

    EXPECT_EQ(message(), "This image cannot be loaded, please choose another one");
    EXPECT_FALSE(form1.table.ImgBckPic.picture());
    EXPECT_FALSE(state.ImgMainUsers);
    // A failed load must still leave the panel and both parts of the Apply button usable, or the
    // user could not choose another file as the message asks.
    EXPECT_TRUE(form2.enabled());
    EXPECT_TRUE(form2.chooser.LblPickFile.enabled());
    EXPECT_TRUE(form2.chooser.ImgPickFile.enabled());
}

TEST_F(OwnPictureChooserTest, ApplyWithNoFileChosenAsksAgain)
{
    chooser.openChooser();
    pick("photo.jpg");
    // Changing the folder replaces the file list, so the earlier pick no longer has a selected
    // file behind it.
    ASSERT_TRUE(form2.chooser.Dir1.setPath((home() / "sub").string()).ok());

    ASSERT_TRUE(forms::click(form2.chooser.LblPickFile));

    // Without the closing "Please" this is a different text from the one shown when there is no
    // valid pick, so the check tells the two cases apart.
    EXPECT_EQ(message(), "Choose an image for the Background once again");
    EXPECT_TRUE(services.tilings.empty());
}

TEST_F(OwnPictureChooserTest, UnreadableFileAsksAgainAndNoLeavesNothingToApply)
{
    chooser.openChooser();
    pick("photo.jpg");
    // The good pick before this one gives the labels known values, which shows later that the
    // failed read did not overwrite them.
    pick("empty.gif");

    MessageBox* box = question();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->caption(), "Error");
    EXPECT_EQ(box->text(), "That File is not ready! Try again?");
    // The file list is locked while the question is open, so no other file can be picked until it
    // is answered.
    EXPECT_FALSE(form2.chooser.File1.enabled());

    // The file is still empty, so trying again fails and raises a new question. The box has to be
    // fetched again rather than reused after its answer.
    box->answer(MessageAnswer::Yes);
    box = question();
    ASSERT_NE(box, nullptr);
    box->answer(MessageAnswer::No);

    EXPECT_EQ(question(), nullptr);
    EXPECT_TRUE(form2.chooser.File1.enabled());
    // The labels still show photo.jpg's width, yet Apply then finds nothing to use. Giving up on a
    // file also drops the pick made before it.
    EXPECT_EQ(form2.chooser.LabelWidth.caption(), "   Width   300");
    ASSERT_TRUE(forms::click(form2.chooser.LblPickFile));
    EXPECT_EQ(message(), "Choose an image for the Background once again Please");
    EXPECT_TRUE(services.tilings.empty());
}

TEST_F(OwnPictureChooserTest, CardBacksTabDoesNothingDuringAGame)
{
    // Set before opening, because the first tab gets its caption and tooltip at that point. During
    // a game it reads "Backgrounds" and shows no card size.
    services.noGameRunning = false;
    chooser.openChooser();
    EXPECT_EQ(form2.chooser.LblBcksChx[0].caption(), "Backgrounds");
    EXPECT_EQ(form2.chooser.LblBcksChx[0].toolTipText(), "");

    ASSERT_TRUE(forms::click(form2.chooser.LblBcksChx[0]));

    // The click itself is accepted, but neither the target nor the bold tab moves.
    EXPECT_EQ(state.ChooserTarget, "Main");
    EXPECT_FALSE(form2.chooser.LblBcksChx[0].font().bold);
    EXPECT_TRUE(form2.chooser.LblBcksChx[1].font().bold);
}

TEST_F(OwnPictureChooserTest, CloseHandsTheGameBackToTheMainWindow)
{
    chooser.openChooser();
    ASSERT_TRUE(forms::moveMouse(form2.chooser.ImgHidePuzz));
    EXPECT_EQ(form2.chooser.ImgHidePuzz.picture(), form1.layout.ImgXoutB.picture());

    ASSERT_TRUE(forms::click(form2.chooser.ImgHidePuzz));

    EXPECT_FALSE(form2.visible());
    EXPECT_FALSE(form2.chooser.FramePuzzleOps.visible());
    EXPECT_EQ(desktop.modalWindow(), nullptr);
    EXPECT_TRUE(form1.enabled());
    // Closing puts the normal picture back, since the mouse was over the button when it was
    // clicked and the other look would otherwise remain for the next opening.
    EXPECT_EQ(form2.chooser.ImgHidePuzz.picture(), form1.layout.ImgXoutA.picture());
}

TEST_F(OwnPictureChooserTest, AutomaticButtonAsksForRandomBackgroundsWithThePanelDisabled)
{
    std::vector<bool> panelEnabled;
    std::vector<std::string> requests;
    // The panel's state and the request text are copied during the call, because they may have
    // changed by the time the click returns. Re-enabling the panel here is also what lets the test
    // click Apply afterwards.
    services.onBackgrounds = [&] {
        panelEnabled.push_back(form2.enabled());
        requests.push_back(state.AutomaticBackgroundRequest);
        // The backgrounds procedure hands the panel back when it is done.
        form2.setEnabled(true);
    };
    chooser.openChooser();
    pick("photo.jpg");

    ASSERT_TRUE(forms::click(form2.chooser.LblPickDone));

    EXPECT_EQ(services.backgroundDraws, 1);
    EXPECT_EQ(panelEnabled, std::vector<bool> {false});
    EXPECT_EQ(requests, std::vector<std::string> {"Random-Background"});
    // Asking for a random background cancels the earlier pick of photo.jpg, so Apply asks for an
    // image again.
    EXPECT_EQ(state.ChooserPickState, "game");
    ASSERT_TRUE(forms::click(form2.chooser.LblPickFile));
    EXPECT_EQ(message(), "Choose an image for the Background once again Please");
}

TEST_F(OwnPictureChooserTest, ButtonsTurnBoldUnderTheMouse)
{
    chooser.openChooser();
    ASSERT_TRUE(forms::moveMouse(form2.chooser.LblPickFile));
    EXPECT_TRUE(form2.chooser.LblPickFile.font().bold);
    EXPECT_FALSE(form2.chooser.LblPickDone.font().bold);
    ASSERT_TRUE(forms::moveMouse(form2.chooser.LblPickDone));
    EXPECT_FALSE(form2.chooser.LblPickFile.font().bold);
    EXPECT_TRUE(form2.chooser.LblPickDone.font().bold);
    // Moving onto the backdrop, which is no button, must clear the bold font from whichever button
    // had it.
    ASSERT_TRUE(forms::moveMouse(form2.chooser.ImgVaImageBck));
    EXPECT_FALSE(form2.chooser.LblPickDone.font().bold);
}

TEST_F(OwnPictureChooserTest, FolderListOpensFoldersAndTheFileListFollows)
{
    chooser.openChooser();
    windows::Form2Chooser& panel = form2.chooser;
    // The folder list places subfolders right after the open folder, and the home folder has just
    // one. The assertion below guards that assumption before the entry is used.
    const int sub = panel.Dir1.openFolderIndex() + 1;
    ASSERT_EQ(panel.Dir1.pathOf(sub), (home() / "sub").string());
    // Selecting the entry does not open it; the double click does, and the file list then follows
    // to the new folder.
    panel.Dir1.setListIndex(sub);
    panel.Dir1.performDoubleClick();

    EXPECT_EQ(panel.File1.items(), std::vector<std::string> {"inside.png"});
    EXPECT_EQ(panel.File1.path(), (home() / "sub").string());
}

TEST_F(OwnPictureChooserTest, VanishedFolderFallsBackToTheNearestOneLeft)
{
    chooser.openChooser();
    ASSERT_TRUE(form2.chooser.Dir1.setPath((home() / "sub").string()).ok());
    ASSERT_TRUE(forms::click(form2.chooser.ImgHidePuzz));
    // The folder is deleted while the chooser is closed, so the next opening meets a remembered
    // path that no longer exists. Its nearest remaining parent is the home folder with its six
    // pictures.
    std::filesystem::remove_all(home() / "sub");

    chooser.openChooser();

    EXPECT_EQ(form2.chooser.Dir1.path(), home().string());
    EXPECT_EQ(form2.chooser.File1.items().size(), 6U);
}

TEST_F(OwnPictureChooserTest, DriveThatIsNotReadyAsksAndNoGoesBackToTheLastFolder)
{
    chooser.openChooser();
    // A path inside the temporary folder that is never created, so it fails on any machine and a
    // retry fails as well.
    const std::string missing = (folder.path() / "no-such-volume").string();
    (void)form2.chooser.Drive1.setDrive(missing);

    MessageBox* box = question();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->caption(), "Error");
    EXPECT_EQ(box->text(), "The drive " + missing + " is not ready! Try again?");
    // Yes tries the same drive again and raises the question anew. No then has to restore the
    // drive, the folder and the file list together.
    box->answer(MessageAnswer::Yes);
    box = question();
    ASSERT_NE(box, nullptr);
    box->answer(MessageAnswer::No);

    EXPECT_EQ(question(), nullptr);
    EXPECT_EQ(form2.chooser.Drive1.drive(), "/");
    EXPECT_EQ(form2.chooser.Dir1.path(), home().string());
    EXPECT_EQ(form2.chooser.File1.items().size(), 6U);
}

} // namespace
} // namespace corvandel::pictures
