// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/FormClientLobby.h"

#include "forms/Window.h"

#include <chrono>

namespace corvandel::windows {
namespace {

using namespace forms::literals;
using forms::Twips;

// "MS Serif" 8.25 is a small bitmap face; its scalable stand-in holds the same texts in these
// boxes only a size smaller.
const forms::Font kSmallSerif {"MS Serif", 7, false};
// Until a skin colours them.
constexpr forms::Colour kLobbyRowText = forms::rgb(40, 40, 64);
// Used for the request panel's outline as well as its texts.
constexpr forms::Colour kPanelText = forms::rgb(24, 32, 96);
constexpr forms::Colour kPanelBack = forms::rgb(240, 236, 220);

// Gives a label its font, alignment and place, all in twips, with a transparent background. Text
// colour and visibility are not touched, so callers set them separately.
void placeLobbyLabel(forms::Label& label,
    int left,
    int top,
    int width,
    int height,
    forms::Font font,
    forms::Alignment alignment = forms::Alignment::Left)
{
    label.setBackStyle(forms::BackStyle::Transparent);
    // `font` is the function's own copy, so moving from it leaves the caller's font intact; the
    // constructor relies on this when it passes `head`, `row` and `button` several times.
    label.setFont(std::move(font));
    label.setAlignment(alignment);
    label.move(Twips {left}, Twips {top}, Twips {width}, Twips {height});
}

// Stretching comes with the placing, so a picture fills the given box whatever its own size.
void placeLobbyPicture(forms::Image& picture, int left, int top, int width, int height)
{
    picture.setStretch(true);
    picture.move(Twips {left}, Twips {top}, Twips {width}, Twips {height});
}

// Places an entry box in the name row. Top, width and height are fixed, so the two boxes differ
// just in `left`. The box starts hidden and takes at most 16 characters.
void placeLobbyBox(forms::TextBox& box, int left)
{
    box.setFont(forms::Font {"Arial", 9, false});
    box.setAlignment(forms::Alignment::Center);
    box.setForeColor(forms::rgb(35, 133, 199));
    box.setMaxLength(16);
    box.move(Twips {left}, 3700_tw, 2175_tw, 240_tw);
    box.setVisible(false);
}

} // namespace

// Lays out the lobby in one pass: the opponents' table, the name row, the hints and online button,
// then the request panel and timers. `FrameOpponents` is the parent of the lobby controls and of
// `FrameRequest`, which in turn is the parent of the panel's controls. Both frames must stay
// declared ahead of their children, since members are built in declaration order.
FormClientLobby::FormClientLobby(forms::Window& window)
    : FrameOpponents(window, "FrameOpponents")
    , ImgFrameOppoBck(FrameOpponents, "ImgFrameOppoBck")
    , ImgOppoBoardBck(FrameOpponents, "ImgOppoBoardBck")
    , ImgHideOpponents(FrameOpponents, "ImgHideOpponents")
    , LblPickOpponent(FrameOpponents, 0, 11, "LblPickOpponent")
    , LblGameType(FrameOpponents, 0, 11, "LblGameType")
    , LblWinsLosses(FrameOpponents, 0, 11, "LblWinsLosses")
    , LblARS(FrameOpponents, 1, 10, "LblARS")
    , LblNamePlyr(FrameOpponents, "LblNamePlyr")
    , TxtNamePlyr(FrameOpponents, "TxtNamePlyr")
    , LblGroupName(FrameOpponents, "LblGroupName")
    , TxtGroupName(FrameOpponents, "TxtGroupName")
    , LblNetInfo(FrameOpponents, "LblNetInfo")
    , LblNetWarning(FrameOpponents, "LblNetWarning")
    , LblGroupeInfo(FrameOpponents, "LblGroupeInfo")
    , ImgGoOnline(FrameOpponents, "ImgGoOnline")
    , LblGoOnline(FrameOpponents, "LblGoOnline")
    , LblAviser(FrameOpponents, "LblAviser")
    , Check1Aviser(FrameOpponents, "Check1Aviser")
    , FrameRequest(FrameOpponents, "FrameRequest")
    , ShapeRequest(FrameRequest, "ShapeRequest")
    , LblRqstop(FrameRequest, "LblRqstop")
    , LblRqstmid(FrameRequest, "LblRqstmid")
    , LblRqstName(FrameRequest, "LblRqstName")
    , LblRqstType(FrameRequest, "LblRqstType")
    , LblRqstWins(FrameRequest, "LblRqstWins")
    , LblConfirmation(FrameRequest, "LblConfirmation")
    , ImgRequestYes(FrameRequest, "ImgRequestYes")
    , ImgRequestNo(FrameRequest, "ImgRequestNo")
    , ImgBeginNow(FrameRequest, "ImgBeginNow")
    , LblRequestYes(FrameRequest, "LblRequestYes")
    , LblRequestNo(FrameRequest, "LblRequestNo")
    , LblBeginNow(FrameRequest, "LblBeginNow")
    , LblAnnulerGame(FrameRequest, "LblAnnulerGame")
    , LblOrdiCont(FrameRequest, "LblOrdiCont")
    , TimerMessageVar(window, "TimerMessageVar")
    , TimerBeginGameServer(window, "TimerBeginGameServer")
{
    FrameOpponents.setBorderStyle(forms::BorderStyle::None);
    FrameOpponents.setBackColor(forms::colours::kBlack);
    FrameOpponents.move(0_tw, 0_tw, 5540_tw, 5540_tw);
    placeLobbyPicture(ImgFrameOppoBck, 0, 0, 5535, 5535);
    placeLobbyPicture(ImgOppoBoardBck, 140, 500, 5280, 4980);
    placeLobbyPicture(ImgHideOpponents, 5170, 210, 165, 165);

    const forms::Font head {"Times New Roman", 11.25, true, false, true};
    // Index 0 of these three arrays is the heading row; `LblARS` starts at 1 and has no heading.
    placeLobbyLabel(LblPickOpponent[0], 120, 220, 2160, 285, head);
    placeLobbyLabel(LblGameType[0], 2220, 220, 1335, 285, head, forms::Alignment::Center);
    placeLobbyLabel(LblWinsLosses[0], 3600, 220, 1455, 285, head, forms::Alignment::Center);
    // Covers heading and rows together, white for index 0 and the row colour for 1 to 10.
    for (int k = 0; k <= 10; ++k) {
        LblPickOpponent[k].setForeColor(k == 0 ? forms::colours::kWhite : kLobbyRowText);
        LblGameType[k].setForeColor(k == 0 ? forms::colours::kWhite : kLobbyRowText);
        LblWinsLosses[k].setForeColor(k == 0 ? forms::colours::kWhite : kLobbyRowText);
    }
    const forms::Font row {"Arial", 9, false};
    for (int k = 1; k <= 10; ++k) {
        // Row 1 starts at 600 and row 10 at 3300. With a height of 255 the last row ends at 3555,
        // clear of the name row at 3700.
        const int top = 300 + 300 * k;
        placeLobbyLabel(LblPickOpponent[k], 120, top, 2160, 255, row, forms::Alignment::Center);
        placeLobbyLabel(LblGameType[k], 2280, top, 1215, 255, row, forms::Alignment::Center);
        placeLobbyLabel(LblWinsLosses[k], 3600, top, 1215, 255, row, forms::Alignment::Center);
        placeLobbyLabel(LblARS[k],
            4920,
            top,
            375,
            255,
            forms::Font {"Arial", 9, true},
            forms::Alignment::Center);
        LblARS[k].setForeColor(kStatusLetterColour);
    }

    placeLobbyLabel(LblNamePlyr,
        380,
        3700,
        2175,
        240,
        forms::Font {"Arial", 9, false},
        forms::Alignment::Center);
    // The box takes exactly the rectangle of `LblNamePlyr`, so one can stand in for the other
    // without moving anything. `TxtGroupName` and `LblGroupName` are paired the same way.
    placeLobbyBox(TxtNamePlyr, 380);
    placeLobbyLabel(LblGroupName,
        2980,
        3700,
        2175,
        240,
        forms::Font {"Arial", 9, false},
        forms::Alignment::Center);
    placeLobbyBox(TxtGroupName, 2980);
    LblNamePlyr.setForeColor(kLobbyRowText);
    LblGroupName.setForeColor(kLobbyRowText);

    placeLobbyLabel(LblNetInfo, 195, 4020, 5180, 225, kSmallSerif, forms::Alignment::Center);
    LblNetInfo.setForeColor(kHintColour);
    // This text and `LblGroupeInfo` stand on either side of the online button and wrap within 1815
    // twips, which keeps them off it: the left one ends at 2055 and the button starts at 2100.
    placeLobbyLabel(LblNetWarning, 240, 4340, 1815, 615, kSmallSerif);
    LblNetWarning.setWordWrap(true);
    LblNetWarning.setForeColor(kHintColour);
    placeLobbyLabel(LblGroupeInfo, 3480, 4340, 1815, 615, kSmallSerif);
    LblGroupeInfo.setWordWrap(true);
    LblGroupeInfo.setForeColor(kHintColour);
    placeLobbyPicture(ImgGoOnline, 2100, 4400, 1335, 495);
    // The label lies within the button picture, 60 twips in from either side, and being
    // transparent it lets the picture show around the text.
    placeLobbyLabel(LblGoOnline,
        2160,
        4540,
        1215,
        285,
        forms::Font {"Arial", 8.25, false},
        forms::Alignment::Center);
    placeLobbyLabel(LblAviser, 240, 5060, 4695, 255, kSmallSerif);
    LblAviser.setForeColor(kHintColour);
    Check1Aviser.setBackColor(forms::rgb(248, 246, 238));
    // Starts at 5040, just past the end of `LblAviser` at 240 + 4695 = 4935.
    Check1Aviser.move(5040_tw, 5040_tw, 220_tw, 255_tw);

    FrameRequest.setBorderStyle(forms::BorderStyle::None);
    FrameRequest.setBackColor(kPanelBack);
    // When shown, the panel lies over the lower part of the table: it starts within row 5 and ends
    // at 1985 + 1570 = 3555, level with the bottom of row 10. From here on, positions count from
    // the panel's own corner.
    FrameRequest.move(200_tw, 1985_tw, 5160_tw, 1570_tw);
    FrameRequest.setVisible(false);
    ShapeRequest.setBorderWidth(2);
    ShapeRequest.setBorderColor(kPanelText);
    ShapeRequest.move(0_tw, 0_tw, 5175_tw, 1575_tw);
    placeLobbyLabel(
        LblRqstop, 120, 30, 4935, 255, forms::Font {"MS Sans Serif", 8.25, true, false, true});
    placeLobbyLabel(LblRqstmid, 0, 360, 5160, 255, forms::Font {"MS Sans Serif", 8.25, true});
    placeLobbyLabel(LblRqstName,
        0,
        700,
        2160,
        285,
        forms::Font {"MS Sans Serif", 8.25, false},
        forms::Alignment::Center);
    placeLobbyLabel(LblRqstType,
        2140,
        700,
        1215,
        285,
        forms::Font {"MS Sans Serif", 8.25, false},
        forms::Alignment::Center);
    placeLobbyLabel(LblRqstWins,
        3720,
        700,
        1215,
        285,
        forms::Font {"MS Sans Serif", 8.25, false},
        forms::Alignment::Center);
    placeLobbyLabel(LblConfirmation,
        0,
        1350,
        5120,
        255,
        forms::Font {"MS Sans Serif", 8.25, false},
        forms::Alignment::Center);
    // One loop colours the panel's texts because `placeLobbyLabel` sets no colour. The button
    // labels get theirs further down.
    for (forms::Label* label :
        {&LblRqstop, &LblRqstmid, &LblRqstName, &LblRqstType, &LblRqstWins, &LblConfirmation}) {
        label->setForeColor(kPanelText);
    }
    // Sits directly below the buttons, which end at 1080 + 270 = 1350, and stays hidden at first.
    LblConfirmation.setVisible(false);
    // The panel has two button layouts: a left and right pair, or one in the middle. The middle
    // button spans 1920 to 3120 and overlaps both others, which end at 2200 and start at 2960, so
    // the layouts must not be shown together.
    placeLobbyPicture(ImgRequestYes, 1000, 1080, 1200, 270);
    placeLobbyPicture(ImgRequestNo, 2960, 1080, 1200, 270);
    placeLobbyPicture(ImgBeginNow, 1920, 1080, 1200, 270);
    const forms::Font button {"Arial", 8.25, false};
    placeLobbyLabel(LblRequestYes, 1000, 1110, 1215, 195, button, forms::Alignment::Center);
    placeLobbyLabel(LblRequestNo, 2960, 1110, 1215, 195, button, forms::Alignment::Center);
    placeLobbyLabel(LblBeginNow, 1920, 1110, 1215, 195, button, forms::Alignment::Center);
    // Shares its rectangle with `LblBeginNow`, as `LblOrdiCont` does with `LblRequestNo`. The
    // labels are transparent, so showing both of a pair would print one text over the other.
    placeLobbyLabel(LblAnnulerGame, 1920, 1110, 1215, 195, button, forms::Alignment::Center);
    placeLobbyLabel(LblOrdiCont, 2960, 1110, 1215, 195, button, forms::Alignment::Center);
    // The list type is spelled out because images and labels are mixed, and a bare braced list
    // needs elements of one type. All the buttons start hidden, so neither layout is preset.
    for (forms::Control* control : std::initializer_list<forms::Control*> {&ImgRequestYes,
             &ImgRequestNo,
             &ImgBeginNow,
             &LblRequestYes,
             &LblRequestNo,
             &LblBeginNow,
             &LblAnnulerGame,
             &LblOrdiCont}) {
        control->setVisible(false);
    }
    for (forms::Label* label :
        {&LblRequestYes, &LblRequestNo, &LblBeginNow, &LblAnnulerGame, &LblOrdiCont}) {
        label->setForeColor(kPanelText);
    }

    // Both timers belong to the window, not to a frame, and are left disabled. Setting the
    // intervals of 5 and 2 seconds here means that code which starts them has only to enable them.
    TimerMessageVar.setInterval(std::chrono::milliseconds(5000));
    TimerMessageVar.setEnabled(false);
    TimerBeginGameServer.setInterval(std::chrono::milliseconds(2000));
    TimerBeginGameServer.setEnabled(false);
}

} // namespace corvandel::windows
