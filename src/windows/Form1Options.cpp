// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Form1Options.h"

#include "windows/Form1Table.h"

#include <array>
#include <string>
#include <utility>

namespace corvandel::windows {
namespace {

using namespace forms::literals;
using forms::Twips;

// Entry label tops of the menu; each picture lies 45 twips higher.
constexpr std::array<int, 8> kEntryTops {330, 690, 1050, 1410, 1770, 2130, 2490, 2850};

// Gives a label the look shared by the menu and the panel: no ground of its own, and plain Arial 8
// unless the caller passes another font. The font and the caption arrive by value and are moved
// on, so a caller can hand over temporaries.
void designCaption(forms::Label& label,
    forms::Length left,
    forms::Length top,
    forms::Length width,
    forms::Length height,
    std::string caption,
    forms::Font font = forms::Font {"Arial", 8, false})
{
    label.setBackStyle(forms::BackStyle::Transparent);
    label.setFont(std::move(font));
    label.move(left, top, width, height);
    label.setCaption(std::move(caption));
}

// Takes Twips where designCaption takes any Length, because every picture placed here lies inside
// one of the two frames, where twips are the unit.
void designPicture(forms::Image& picture, Twips left, Twips top, Twips width, Twips height)
{
    picture.setStretch(true);
    picture.move(left, top, width, height);
}

} // namespace

// Members are built in the order the header declares them, so each frame must stay declared ahead
// of the controls that name it as their container. The table has to be complete too: its
// PicturePobbin holds the label and both frames, and also supplies the window for the timer. The
// body then lays out the menu first and the crib-options panel after it.
Form1Options::Form1Options(Form1Table& table)
    : LblMainOps(table.PicturePobbin, "LblMainOps")
    , FrameOptions(table.PicturePobbin, "FrameOptions")
    , ShapeRight(FrameOptions, "ShapeRight")
    , Shape2right(FrameOptions, "Shape2right")
    , LabelBckColor2(FrameOptions, "LabelBckColor2")
    , ImgBoardColor(FrameOptions, "ImgBoardColor")
    , ImgSetColor(FrameOptions, "ImgSetColor")
    , ImgShowCribOptions(FrameOptions, "ImgShowCribOptions")
    , ImgInstruct(FrameOptions, "ImgInstruct")
    , ImgHighScores(FrameOptions, "ImgHighScores")
    , ImgMusic(FrameOptions, "ImgMusic")
    , ImgAboutPix(FrameOptions, "ImgAboutPix")
    , ImgCancelGame(FrameOptions, "ImgCancelGame")
    , LblBoardColor(FrameOptions, "LblBoardColor")
    , LblSetColor(FrameOptions, "LblSetColor")
    , LblShowCribOptions(FrameOptions, "LblShowCribOptions")
    , LblInstruct(FrameOptions, "LblInstruct")
    , LblHighScores(FrameOptions, "LblHighScores")
    , LblMusic(FrameOptions, "LblMusic")
    , LblAboutPix(FrameOptions, "LblAboutPix")
    , LblCancelGame(FrameOptions, "LblCancelGame")
    , ImgHideOptions(FrameOptions, "ImgHideOptions")
    , FrameCribOptions(table.PicturePobbin, "FrameCribOptions")
    , ImgOptionsBack(FrameCribOptions, "ImgOptionsBack")
    , LblCribOptionsTtl(FrameCribOptions, "LblCribOptionsTtl")
    , ImgHideCribOptions(FrameCribOptions, "ImgHideCribOptions")
    , LblPaquets(FrameCribOptions, 0, 5, "LblPaquets")
    , LblSpeedGameYN(FrameCribOptions, 0, 2, "LblSpeedGameYN")
    , imgCardBack(FrameCribOptions, 0, 9, "imgCardBack")
    , ImgPegChoix(FrameCribOptions, 1, 8, "ImgPegChoix")
    , ImgBegin(FrameCribOptions, "ImgBegin")
    , LblBegin(FrameCribOptions, "LblBegin")
    , LblSkunk(FrameCribOptions, "LblSkunk")
    , LblSkunkYN(FrameCribOptions, 0, 2, "LblSkunkYN")
    , LblSkunkX(FrameCribOptions, "LblSkunkX")
    , LblMarathon(FrameCribOptions, "LblMarathon")
    , ShapeMarathon(FrameCribOptions, "ShapeMarathon")
    , LblColorNumero(FrameCribOptions, 1, 10, "LblColorNumero")
    , ImgWebOpponent(FrameCribOptions, "ImgWebOpponent")
    , LblWebOpponent(FrameCribOptions, "LblWebOpponent")
    , ImgBoardsPix(FrameCribOptions, 1, 12, "ImgBoardsPix")
    , ImageTest(FrameCribOptions, "ImageTest")
    , TimerDeckChoice(table.PicturePobbin.window(), "TimerDeckChoice")
{
    designCaption(LblMainOps, 24_px, 3_px, 48_px, 15_px, "Options", forms::Font {"Arial", 8, true});
    LblMainOps.setToolTipText("options");

    // The menu, hidden until "Options" opens it; its heights follow the game (see the menu).
    FrameOptions.setBorderStyle(forms::BorderStyle::None);
    // At 15 twips to the pixel this is 1725 by 3015 twips, so the 1720 by 3020 outline of
    // ShapeRight runs along the frame's edge.
    FrameOptions.move(20_px, 20_px, 115_px, 201_px);
    FrameOptions.setVisible(false);
    ShapeRight.setBorderWidth(3);
    ShapeRight.move(0_tw, 0_tw, 1720_tw, 3020_tw);
    Shape2right.setShape(forms::ShapeKind::RoundedRectangle);
    Shape2right.setBorderStyle(forms::LineStyle::Transparent);
    Shape2right.setFillStyle(forms::FillStyle::Solid);
    Shape2right.setBackStyle(forms::BackStyle::Opaque);
    Shape2right.setBackColor(forms::rgb(236, 233, 216));
    Shape2right.setFillColor(forms::rgb(236, 233, 216));
    // The filled panel sits inside that outline with a margin of about 100 twips: it spans 110 to
    // 1630 across and 120 to 2900 down.
    Shape2right.move(110_tw, 120_tw, 1520_tw, 2780_tw);
    designCaption(LabelBckColor2, 180_tw, 240_tw, 1360_tw, 2530_tw, "");
    // These arrays hold pointers to the members, so the loop below styles the real controls.
    // Pictures, labels, captions and kEntryTops are matched by index alone; a new or moved entry
    // must change in all four.
    const std::array<forms::Image*, 8> pictures = menuEntryPictures();
    const std::array<forms::Label*, 8> entries = menuEntries();
    const std::array<const char*, 8> captions {"Backgrounds",
        "Skin Style",
        "Crib Options",
        "Instructions",
        "Statistics",
        "Music",
        "About  Game",
        "Cancel Game"};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // For i = 1 the label top is 690 and the picture top 645. The picture is 270 high and the
        // label 195, so the text lies within the picture's height.
        designPicture(*pictures[i], 255_tw, Twips {kEntryTops[i] - 45}, 1200_tw, 270_tw);
        designCaption(*entries[i], 240_tw, Twips {kEntryTops[i]}, 1215_tw, 195_tw, captions[i]);
        entries[i]->setAlignment(forms::Alignment::Center);
    }
    designPicture(ImgHideOptions, 1520_tw, 40_tw, 165_tw, 165_tw);
    ImgHideOptions.setToolTipText("hide options");

    // The crib-options panel, hidden until the menu's "Crib Options" opens it.
    FrameCribOptions.setBorderStyle(forms::BorderStyle::None);
    FrameCribOptions.setBackColor(forms::rgb(236, 233, 216));
    // The panel is as high as the space between the top and bottom bars, from 20 to 580 pixels.
    FrameCribOptions.move(426_px, 20_px, 183_px, 560_px);
    FrameCribOptions.setVisible(false);
    // The background covers the panel exactly at 15 twips to the pixel: 183 x 15 = 2745 and 560 x
    // 15 = 8400.
    designPicture(ImgOptionsBack, 0_tw, 0_tw, 2745_tw, 8400_tw);
    designCaption(LblCribOptionsTtl,
        360_tw,
        105_tw,
        1935_tw,
        225_tw,
        "Cribbage Game Options",
        forms::Font {"Arial", 9, true});
    designPicture(ImgHideCribOptions, 2480_tw, 120_tw, 165_tw, 165_tw);
    ImgHideCribOptions.setToolTipText("hide options");

    designCaption(LblPaquets[0], 100_tw, 450_tw, 975_tw, 255_tw, "Card Packs:");
    LblPaquets[0].setFontUnderline(true);
    // The packs stand 380 twips apart and are 315 wide, which leaves 65 between neighbours.
    const std::array<int, 4> packLefts {1160, 1540, 1920, 2300};
    for (int pack = 1; pack <= 4; ++pack) {
        // Starts with a single '#' and appends the number, giving "#1" to "#4".
        std::string number(1, '#');
        number += std::to_string(pack);
        designCaption(LblPaquets[pack],
            Twips {packLefts[static_cast<std::size_t>(pack - 1)]},
            465_tw,
            315_tw,
            255_tw,
            std::move(number));
    }
    designCaption(LblSpeedGameYN[0], 180_tw, 800_tw, 1095_tw, 420_tw, "Play a Game of 121 Points");
    designCaption(LblSpeedGameYN[1], 1460_tw, 800_tw, 1095_tw, 420_tw, "Play a Game of 61 Points");
    for (int choice = 0; choice <= 1; ++choice) {
        // The captions are too long for one line of 1095 twips; the height of 420 leaves room for
        // a second one.
        LblSpeedGameYN[choice].setWordWrap(true);
        LblSpeedGameYN[choice].setAlignment(forms::Alignment::Center);
    }

    const std::array<int, 4> backLefts {150, 780, 1410, 2040};
    // Slot 0 has the same place and size as back 1, so the two would cover each other if both were
    // visible.
    designPicture(imgCardBack[0], 150_tw, 1340_tw, 540_tw, 870_tw);
    imgCardBack[0].setVisible(false);
    for (int back = 1; back <= 8; ++back) {
        // Two rows of four: back 6 gives (6 - 1) % 4 = 1, so its left is 780, and being above 4 it
        // goes to the second row at 2300.
        designPicture(imgCardBack[back],
            Twips {backLefts[static_cast<std::size_t>((back - 1) % 4)]},
            back <= 4 ? 1340_tw : 2300_tw,
            540_tw,
            870_tw);
    }
    const std::array<int, 8> pegLefts {300, 580, 860, 1140, 1420, 1700, 1980, 2260};
    // Pegs also count from 1, so peg 8 reads pegLefts[7], which is 2260. The two outer pegs lie 5
    // twips lower than the six between them.
    for (int peg = 1; peg <= 8; ++peg) {
        designPicture(ImgPegChoix[peg],
            Twips {pegLefts[static_cast<std::size_t>(peg - 1)]},
            peg == 1 || peg == 8 ? 3320_tw : 3315_tw,
            180_tw,
            180_tw);
    }

    designPicture(ImgBegin, 860_tw, 3620_tw, 1035_tw, 450_tw);
    // The caption is a control of its own, set inside the button picture: 890 to 1865 across,
    // within the picture's 860 to 1895.
    designCaption(
        LblBegin, 890_tw, 3740_tw, 975_tw, 195_tw, "BEGIN", forms::Font {"Arial", 8, true});
    LblBegin.setAlignment(forms::Alignment::Center);

    designCaption(
        LblSkunk, 465_tw, 4185_tw, 735_tw, 225_tw, "SKUNK:", forms::Font {"Arial", 8, true});
    designCaption(LblSkunkYN[0], 1260_tw, 4185_tw, 480_tw, 225_tw, "YES");
    designCaption(LblSkunkYN[1], 1785_tw, 4185_tw, 480_tw, 225_tw, "NO");
    designCaption(LblSkunkX,
        255_tw,
        4420_tw,
        2175_tw,
        420_tw,
        "If loser has less than 91 points, Winner gets a Double Victory.",
        forms::Font {"Arial", 7, false});
    // The sentence needs more than one line at this width, so wrapping has to be on.
    LblSkunkX.setWordWrap(true);
    LblSkunkX.setAlignment(forms::Alignment::Center);

    designCaption(LblMarathon, 0_tw, 4935_tw, 2685_tw, 195_tw, "Play More Than One Game ?");
    LblMarathon.setAlignment(forms::Alignment::Center);
    LblMarathon.setToolTipText("Marathon");
    ShapeMarathon.setShape(forms::ShapeKind::Circle);
    ShapeMarathon.setBorderWidth(2);
    ShapeMarathon.setBackStyle(forms::BackStyle::Opaque);
    ShapeMarathon.setBackColor(forms::rgb(255, 224, 192));
    ShapeMarathon.setFillStyle(forms::FillStyle::Solid);
    ShapeMarathon.setFillColor(forms::rgb(255, 224, 192));
    // The circle spans 5160 to 5475 down, which takes in the full height of the length numbers at
    // 5235 to 5430.
    ShapeMarathon.move(120_tw, 5160_tw, 315_tw, 315_tw);
    const std::array<int, 10> numberLefts {90, 345, 600, 855, 1125, 1380, 1635, 1905, 2160, 2415};
    // Each label's index is the length it shows, so the slot number can be read as the number of
    // games. Only 10 has two digits, and it gets 225 twips instead of 180.
    for (int length = 1; length <= 10; ++length) {
        designCaption(LblColorNumero[length],
            Twips {numberLefts[static_cast<std::size_t>(length - 1)]},
            5235_tw,
            length == 10 ? 225_tw : 180_tw,
            195_tw,
            std::to_string(length));
        LblColorNumero[length].setAlignment(forms::Alignment::Center);
    }

    designPicture(ImgWebOpponent, 140_tw, 5520_tw, 2480_tw, 220_tw);
    // The label is wider than the picture under it, but their centres nearly agree, at 1387 and
    // 1380 twips, so the centred text sits in the middle of the picture.
    designCaption(LblWebOpponent, 0_tw, 5520_tw, 2775_tw, 220_tw, "Find Internet Opponent");
    LblWebOpponent.setAlignment(forms::Alignment::Center);

    const std::array<int, 6> boardLefts {105, 520, 960, 1380, 1800, 2220};
    for (int board = 1; board <= 12; ++board) {
        // Two rows of six: board 9 gives (9 - 1) % 6 = 2, so its left is 960, in the second row at
        // 7060. The first row ends at 5820 + 1215 = 7035, just above that.
        const int column = (board - 1) % 6;
        designPicture(ImgBoardsPix[board],
            board == 7 ? 100_tw : Twips {boardLefts[static_cast<std::size_t>(column)]},
            board <= 6 ? 5820_tw : 7060_tw,
            405_tw,
            1215_tw);
    }

    // The preview starts at 1690 and BEGIN ends at 1895, so the two overlap at the button's right
    // end.
    designPicture(ImageTest, 1690_tw, 3260_tw, 1380_tw, 1950_tw);
    ImageTest.setVisible(false);
    // The pack's preview card is shown over BEGIN; the button stays on top of it, in sight and
    // taking its click.
    ImgBegin.bringToFront();
    // The label must be raised after the picture; in the opposite order the button's picture would
    // cover its caption.
    LblBegin.bringToFront();
    TimerDeckChoice.setInterval(std::chrono::milliseconds {2500});
    TimerDeckChoice.setEnabled(false);
}

// The order is a contract: the constructor pairs index i with captions[i] and kEntryTops[i], and
// with entry i of menuEntryPictures(). Each call builds a new array, but the pointers lead to this
// object's members and are valid only while it lives.
std::array<forms::Label*, 8> Form1Options::menuEntries()
{
    return {&LblBoardColor,
        &LblSetColor,
        &LblShowCribOptions,
        &LblInstruct,
        &LblHighScores,
        &LblMusic,
        &LblAboutPix,
        &LblCancelGame};
}

// Index i must be the picture behind menuEntries()[i]. Both lists are written out by hand, so an
// entry added to or moved in one has to change in the other.
std::array<forms::Image*, 8> Form1Options::menuEntryPictures()
{
    return {&ImgBoardColor,
        &ImgSetColor,
        &ImgShowCribOptions,
        &ImgInstruct,
        &ImgHighScores,
        &ImgMusic,
        &ImgAboutPix,
        &ImgCancelGame};
}

} // namespace corvandel::windows
