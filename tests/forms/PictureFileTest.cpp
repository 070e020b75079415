// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/PictureFile.h"

#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace corvandel::forms {
namespace {

// Writes small picture files to a temporary folder, then reads their size or decodes them, with
// good files and with ones that must be refused. Each test has its own folder, which is deleted
// together with the fixture. The saved pictures are red on the left and blue on the right, so a
// scaled picture can be checked for its content as well as its size. Failures come back as
// results, so the tests ask ok() before they use a value.
class PictureFileTest : public ::testing::Test
{
protected:
    // A picture of two halves, red on the left and blue on the right.
    std::string save(const char* name, const char* format, int width = 200, int height = 100)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(200, 0, 0));
        for (int y = 0; y < height; ++y) {
            for (int x = width / 2; x < width; ++x) {
                image.setPixelColor(x, y, QColor(0, 0, 200));
            }
        }
        const std::string path = (folder() / name).string();
        // A failed save is reported here, but the path is still returned, so the calling test goes
        // on and may report more.
        EXPECT_TRUE(image.save(QString::fromStdString(path), format));
        return path;
    }

    std::filesystem::path folder() const { return dir.path().toStdString(); }

    QTemporaryDir dir;
};

TEST_F(PictureFileTest, SizeComesFromTheHeader)
{
    const common::Result<Size> size = pictureFileSize(save("wide.png", "PNG"));
    ASSERT_TRUE(size.ok());
    EXPECT_EQ(size.value(), (Size {Pixels {200}, Pixels {100}}));
}

TEST_F(PictureFileTest, DecodesAtTheAskedSize)
{
    const common::Result<PicturePtr> picture =
        decodePictureFile(save("wide.bmp", "BMP"), Pixels {20}, Pixels {10});
    ASSERT_TRUE(picture.ok());
    EXPECT_EQ(picture.value()->width().value, 20);
    EXPECT_EQ(picture.value()->height().value, 10);
    // At 20 pixels wide the colours meet between columns 9 and 10. Columns 2 and 17 lie well away
    // from there, where scaling may mix the two.
    EXPECT_EQ(picture.value()->image().pixelColor(2, 5).red(), 200);
    EXPECT_EQ(picture.value()->image().pixelColor(17, 5).blue(), 200);
}

TEST_F(PictureFileTest, PictureOverTheBudgetIsRefusedUnlessItDecodesScaled)
{
    // 20000 pixels over a budget of 5000: the PNG decoder would decode all of them first.
    const common::Result<PicturePtr> png =
        decodePictureFile(save("big.png", "PNG"), Pixels {20}, Pixels {10}, 5000);
    EXPECT_FALSE(png.ok());

    // The same 20000 pixels pass as a JPEG because that decoder can scale while it decodes; the 20
    // x 10 asked for is only 200 pixels.
    const common::Result<PicturePtr> jpeg =
        decodePictureFile(save("big.jpg", "JPEG"), Pixels {20}, Pixels {10}, 5000);
    ASSERT_TRUE(jpeg.ok());
    EXPECT_EQ(jpeg.value()->width().value, 20);
}

TEST_F(PictureFileTest, AskedSizeOverTheBudgetIsRefused)
{
    EXPECT_FALSE(
        decodePictureFile(save("small.png", "PNG"), Pixels {100}, Pixels {100}, 5000).ok());
}

TEST_F(PictureFileTest, OnlyRegularFilesOfPicturesAreRead)
{
    // A folder whose name ends like a picture's must be refused by what it is, not accepted by its
    // name.
    std::filesystem::create_directory(folder() / "folder.png");
    EXPECT_FALSE(pictureFileSize((folder() / "folder.png").string()).ok());
    EXPECT_FALSE(
        decodePictureFile((folder() / "folder.png").string(), Pixels {1}, Pixels {1}).ok());

    const std::string words = (folder() / "words.gif").string();
    // The unnamed stream is destroyed at the end of this statement, which writes out and closes
    // the file before it is read.
    std::ofstream(words) << "no picture here";
    EXPECT_FALSE(pictureFileSize(words).ok());
    EXPECT_FALSE(decodePictureFile(words, Pixels {1}, Pixels {1}).ok());

    EXPECT_FALSE(pictureFileSize((folder() / "missing.jpg").string()).ok());
}

TEST_F(PictureFileTest, HeaderThatPromisesMoreThanTheFileHoldsDoesNotDecode)
{
    const std::string path = save("cut.png", "PNG");
    // A PNG opens with an 8-byte signature and a 25-byte header chunk, 33 bytes in all. Keeping 60
    // leaves the size readable and cuts off the pixels.
    std::filesystem::resize_file(path, 60);
    EXPECT_FALSE(decodePictureFile(path, Pixels {200}, Pixels {100}).ok());
}

} // namespace
} // namespace corvandel::forms
