// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frmUpdate.h"

#include <algorithm>
#include <chrono>

namespace corvandel::windows {

namespace {

// Lays out the updater window in twips and switches its download panel in and out of sight. The
// constructor gives each control its place and style once, then ends in `restoreDesign`, which
// sets the state that changes in use and can be called again. That in turn hides the download
// panel and has `fitStatusLines` divide the room of its two status lines. The fitting reads the
// captions as they stand, so it has to be called again after either one changes.
constexpr forms::Colour kTitleBarGround = forms::rgb(24, 48, 96);
constexpr forms::Length kDownloadPanelTop = forms::Twips {2160};
// Below the window, where the panel cannot be seen.
constexpr forms::Length kOutOfSight = forms::Twips {5000};
// The lines of text that may run long keep clear of the window's side rules, as the status line
// does.
constexpr forms::Length kLineLeft = forms::Twips {120};
// From 120 the line ends at 4695, which is 75 short of the right-hand rule at 4770.
constexpr forms::Length kLineWidth = forms::Twips {4575};
// The download panel's status lines: one line each, and the room they share above the progress
// bar.
constexpr forms::Length kStatusLineHeight = forms::Twips {240};
constexpr forms::Length kStatusLinesTop = forms::Twips {60};
constexpr forms::Length kStatusLinesGap = forms::Twips {40};
// This stops 20 above the progress bar, whose top is at 660; moving the bar means changing this
// too.
constexpr forms::Length kStatusLinesBottom = forms::Twips {640};

// The text colour is set here as well, so a label with a colour of its own must get it after this
// call.
void styleUpdaterLabel(forms::Label& label, forms::Font font)
{
    label.setFont(std::move(font));
    label.setAlignment(forms::Alignment::Center);
    label.setBackStyle(forms::BackStyle::Transparent);
    label.setForeColor(frmUpdate::kDesignTextColour);
    label.setWordWrap(true);
}

// A line whose text the check or the download writes, which may run long.
void styleMessageLine(forms::Label& label, forms::Font font)
{
    styleUpdaterLabel(label, std::move(font));
    // Only labels with changing messages get this; the other labels keep the type size they are
    // given.
    label.setShrinkToFit(true);
}

forms::Font arialFont(double points, bool bold)
{
    return forms::Font {"Arial", points, bold, false, false};
}

forms::Font timesFont(double points)
{
    return forms::Font {"Times New Roman", points, false, false, false};
}

forms::Font sansSerifBold()
{
    return forms::Font {"MS Sans Serif", 8.25, true, false, false};
}

} // namespace

// Members are built in the order of their declaration, and a control takes its container as an
// argument. The containers must therefore stay declared before their contents: `FrameUpdate`
// before `PicTopBrdr`, and that before `ImgTop`.
frmUpdate::frmUpdate(forms::Desktop& desktop)
    : forms::Window(desktop, "frmUpdate", forms::ScaleMode::Twips)
    , FrameUpdate(*this, "FrameUpdate")
    , ImgBack(FrameUpdate, "ImgBack")
    , PicTopBrdr(FrameUpdate, "PicTopBrdr")
    , ImgTop(PicTopBrdr, "ImgTop")
    , ImgRedPyer(PicTopBrdr, "ImgRedPyer")
    , LblPeriodTtl(PicTopBrdr, "LblPeriodTtl")
    , ImgCloseWndw(PicTopBrdr, "ImgCloseWndw")
    , LblCIV(FrameUpdate, "LblCIV")
    , LblADV(FrameUpdate, "LblADV")
    , LabelX1(FrameUpdate, "LabelX1")
    , ImgUpdater(FrameUpdate, "ImgUpdater")
    , LblUpdater(FrameUpdate, "LblUpdater")
    , LabelX2(FrameUpdate, "LabelX2")
    , LabelX3(FrameUpdate, "LabelX3")
    , LabelX6(FrameUpdate, "LabelX6")
    , ImgSmily(FrameUpdate, "ImgSmily")
    , Line1(FrameUpdate, "Line1")
    , Line2(FrameUpdate, "Line2")
    , Line3(FrameUpdate, "Line3")
    , FrameDownLoad(FrameUpdate, "FrameDownLoad")
    , ImgBack1(FrameDownLoad, "ImgBack1")
    , LabelEtat1(FrameDownLoad, "LabelEtat1")
    , LabelEtat2(FrameDownLoad, "LabelEtat2")
    , ProgressBar(FrameDownLoad, "ProgressBar")
    , sbStatus(FrameDownLoad, 4, "sbStatus")
    , Line4(FrameDownLoad, "Line4")
    , Line5(FrameDownLoad, "Line5")
    , Line6(FrameDownLoad, "Line6")
    , TimerDownload(*this, "TimerDownload")
    , TimerCNT(*this, "TimerCNT")
{
    using namespace forms::literals;
    using namespace std::chrono_literals;

    setWidth(4800_tw);
    setHeight(3370_tw);
    setShowInTaskbar(false);

    // The panel reaches past the window; that part is never seen.
    FrameUpdate.move(0_tw, 0_tw, 5280_tw, 3840_tw);
    FrameUpdate.setBorderStyle(forms::BorderStyle::None);
    ImgBack.setStretch(true);
    ImgBack.move(0_tw, -400_tw, 4875_tw, 4875_tw);

    PicTopBrdr.move(0_tw, 0_tw, 4830_tw, 300_tw);
    PicTopBrdr.setBorderStyle(forms::BorderStyle::None);
    PicTopBrdr.setBackColor(kTitleBarGround);
    ImgTop.setStretch(true);
    ImgTop.move(0_tw, 0_tw, 4830_tw, 300_tw);
    ImgRedPyer.setStretch(true);
    ImgRedPyer.move(30_tw, 20_tw, 255_tw, 255_tw);
    LblPeriodTtl.move(320_tw, 45_tw, 4200_tw, 255_tw);
    styleUpdaterLabel(LblPeriodTtl, sansSerifBold());
    // This follows the styling call, which would otherwise put the common text colour back.
    LblPeriodTtl.setForeColor(kDesignTitleColour);
    ImgCloseWndw.setStretch(true);
    ImgCloseWndw.move(4600_tw, 40_tw, 165_tw, 165_tw);

    LblCIV.move(460_tw, 440_tw, 1600_tw, 480_tw);
    styleUpdaterLabel(LblCIV, arialFont(9, true));
    LblADV.move(2640_tw, 440_tw, 1740_tw, 480_tw);
    styleUpdaterLabel(LblADV, arialFont(9, true));
    LabelX1.move(880_tw, 1000_tw, 2920_tw, 465_tw);
    styleMessageLine(LabelX1, timesFont(9.75));
    ImgUpdater.setStretch(true);
    ImgUpdater.move(1680_tw, 1560_tw, 1335_tw, 495_tw);
    // The label lies 60 inside the button picture at both sides: 1740 to 2955 within 1680 to 3015.
    LblUpdater.move(1740_tw, 1700_tw, 1215_tw, 280_tw);
    styleUpdaterLabel(LblUpdater, sansSerifBold());
    LblUpdater.setForeColor(kDesignButtonTextColour);
    LabelX2.move(kLineLeft, 2160_tw, kLineWidth, 225_tw);
    styleMessageLine(LabelX2, timesFont(9.75));
    LabelX3.move(kLineLeft, 2480_tw, kLineWidth, 255_tw);
    styleMessageLine(LabelX3, arialFont(9, true));
    // The place of this picture is missing here because `restoreDesign` sets it on every call.
    ImgSmily.setStretch(true);
    LabelX6.move(120_tw, 2860_tw, 4575_tw, 255_tw);
    styleUpdaterLabel(LabelX6, arialFont(9, false));
    for (forms::Line* line : {&Line1, &Line2, &Line3, &Line4, &Line5}) {
        line->setBorderWidth(5);
        line->setBorderColor(kDesignLineColour);
    }
    Line1.setEnds(20_tw, 0_tw, 20_tw, 3840_tw);
    Line2.setEnds(4770_tw, -120_tw, 4770_tw, 3720_tw);
    Line3.setEnds(0_tw, 3330_tw, 5280_tw, 3330_tw);

    FrameDownLoad.setBorderStyle(forms::BorderStyle::None);
    FrameDownLoad.move(0_tw, kOutOfSight, 4800_tw, 1220_tw);
    ImgBack1.setStretch(true);
    // The same 4875 square as `ImgBack`, so a picture is stretched to the same scale in both
    // panels.
    ImgBack1.move(0_tw, 40_tw, 4875_tw, 4875_tw);
    LabelEtat1.move(kLineLeft, kStatusLinesTop, kLineWidth, kStatusLineHeight);
    styleMessageLine(LabelEtat1, arialFont(9.75, false));
    // Both status lines start at the same place; `fitStatusLines`, reached through `restoreDesign`
    // below, moves this one under the first.
    LabelEtat2.move(kLineLeft, kStatusLinesTop, kLineWidth, kStatusLineHeight);
    styleMessageLine(LabelEtat2, arialFont(9.75, false));
    ProgressBar.move(0_tw, 660_tw, 4800_tw, 255_tw);
    ProgressBar.setRange(0, 100);
    sbStatus.move(0_tw, 900_tw, 4800_tw, 285_tw);
    // The size, the share and the time have what they need; the amounts with the speed, the
    // longest text, have the rest.
    sbStatus.setPanelWidth(1, 1080_tw);
    // Panels 1, 3 and 4 take 1080 + 570 + 690 = 2340 of the bar's 4800, which leaves 2460 for
    // panel 2.
    sbStatus.setPanelWidth(3, 570_tw);
    sbStatus.setPanelWidth(4, 690_tw);
    Line4.setEnds(20_tw, 0_tw, 20_tw, 1220_tw);
    Line5.setEnds(4770_tw, 0_tw, 4770_tw, 1220_tw);
    Line6.setBorderWidth(5);
    Line6.setEnds(0_tw, 1180_tw, 4800_tw, 1180_tw);

    TimerDownload.setInterval(1000ms);
    TimerCNT.setInterval(1000ms);
    // This comes last, since it moves and measures controls that must already have their fonts and
    // widths.
    restoreDesign();
}

// The timers are stopped before anything else is reset. Fonts, and the places of all but the
// smiling picture and the download panel's parts, stay as the constructor set them.
void frmUpdate::restoreDesign()
{
    using namespace forms::literals;

    TimerDownload.setEnabled(false);
    TimerCNT.setEnabled(false);

    LblADV.setCaption({});
    LblUpdater.setEnabled(true);
    LblUpdater.setVisible(true);
    LblUpdater.setToolTipText({});
    LabelX3.setVisible(false);
    LabelX3.setCaption({});
    LabelX6.setVisible(false);
    ImgSmily.setToolTipText({});
    ImgSmily.move(2080_tw, 2700_tw, 600_tw, 600_tw);
    ImgRedPyer.setTag({});

    hideDownloadPanel();
    LabelEtat1.setCaption({});
    LabelEtat2.setCaption({});
    LabelEtat2.setTag({});
    // The captions are emptied first, so both lines return to their plain height of 240.
    fitStatusLines();
    ProgressBar.setValue(0);
    // Panels are numbered from 1, so the count itself is the last valid index.
    for (int panel = 1; panel <= sbStatus.panelCount(); ++panel) {
        sbStatus.setPanelText(panel, {});
    }
}

// The panel is put in place before it is made visible. From 2160 it reaches 3380, just past the
// window's height of 3370.
void frmUpdate::showDownloadPanel()
{
    using namespace forms::literals;

    FrameDownLoad.move(0_tw, kDownloadPanelTop, 4800_tw, 1220_tw);
    FrameDownLoad.setVisible(true);
}

// The panel is both made invisible and moved to 5000, well below the window's lower edge at 3370.
void frmUpdate::hideDownloadPanel()
{
    FrameDownLoad.setVisible(false);
    FrameDownLoad.setTop(kOutOfSight);
}

// Measures both captions at falling type sizes, then sets only the labels' heights and the second
// one's place. No font is changed here.
void frmUpdate::fitStatusLines()
{
    constexpr double kStepPoints = 0.25;
    // The room is 640 - 60 - 40 = 540, so two plain lines of 240 fit with 60 to spare.
    const int room = (kStatusLinesBottom - kStatusLinesTop - kStatusLinesGap).twips().value;
    const auto heightAt = [](const forms::Label& line, double points) {
        return line.captionHeight(points).twips().value;
    };
    // The largest type, both lines alike, in which the two captions fit the room.
    double points = LabelEtat1.font().sizePoints;
    bool shrunk = false;
    // The next size is tested before the step is taken, so no step goes below the smallest type.
    // Steps of a quarter point are exact in binary, so repeated subtraction does not drift.
    while (points - kStepPoints >= forms::Label::kSmallestFitPoints
        && heightAt(LabelEtat1, points) + heightAt(LabelEtat2, points) > room) {
        points -= kStepPoints;
        shrunk = true;
    }
    int first = heightAt(LabelEtat1, points);
    int second = heightAt(LabelEtat2, points);
    // The minimum of 240 applies only at full size; after shrinking it could claim room that the
    // other caption needs. It also keeps the sum below from being zero when both captions are
    // empty.
    if (!shrunk) {
        first = std::max(first, kStatusLineHeight.twips().value);
        second = std::max(second, kStatusLineHeight.twips().value);
    }
    // Past the smallest type, each keeps its share of the room.
    const double share = std::min(1.0, double(room) / (first + second));
    // If the captions still need 600 and 300 at the smallest type, the share is 540 / 900 = 0.6
    // and they get 360 and 180. The cast rounds down, so the two never exceed the room.
    const forms::Length firstHeight = forms::Twips {static_cast<int>(first * share)};
    const forms::Length secondHeight = forms::Twips {static_cast<int>(second * share)};
    LabelEtat1.setHeight(firstHeight);
    // The second line's top depends on the first one's height: with two plain lines it is 60 + 240
    // + 40 = 340, and the line ends at 580.
    LabelEtat2.move(
        kLineLeft, kStatusLinesTop + firstHeight + kStatusLinesGap, kLineWidth, secondHeight);
}

} // namespace corvandel::windows
