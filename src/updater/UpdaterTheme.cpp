// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/UpdaterTheme.h"

#include "forms/Contrast.h"
#include "forms/FrostedGlass.h"
#include "forms/ReadableText.h"
#include "platform/Random.h"
#include "platform/WebSite.h"
#include "updater/UpdaterState.h"
#include "updater/UpdaterTexts.h"
#include "updater/UpdaterThemeRules.h"
#include "windows/Form1.h"
#include "windows/frmUpdate.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace corvandel::updater {

namespace {

// The tubes' bright streaks would run through the texts: the tubes are seen through a frosted
// glass that smooths their streaks away and is deep enough for light text anywhere on it.
constexpr forms::FrostedGlass kTubesGlass {24, 0.05, 0.08};
// The contrast the texts aim at on the middle of their ground, well over the least that small
// text needs: seven to one on the pixels under the letters themselves, which lie a little apart
// from those under the whole line.
constexpr double kAimedContrast = 8.0;

// Where even black or white falls short of the aim, the text goes nine tenths of their way: it
// keeps a touch of its own colour.
constexpr double kShortOfTheEnd = 0.9;

// The colour of `text` taken on, on its own side of `ground`, until it reaches the aimed contrast
// or, where nothing on that side does, nearly as far as that side goes.
void aimHigher(forms::Label& text, const std::optional<forms::Colour>& ground)
{
    // Without a known ground colour there is nothing to measure against, so the text keeps its
    // colour.
    if (!ground) {
        return;
    }
    const forms::Colour shown = text.foreColor();
    // The text stays on the side where it already is: light text goes towards white and dark text
    // towards black. Equal luminance counts as light.
    const bool lighter = forms::relativeLuminance(shown) >= forms::relativeLuminance(*ground);
    const forms::Colour end = lighter ? forms::colours::kWhite : forms::colours::kBlack;
    // The aim is lowered where the end itself cannot reach it. If white gives 5 to 1 on the
    // ground, 0.9 * 5 = 4.5 is needed; if it gives 12, 0.9 * 12 = 10.8 is more than 8, and 8
    // stays.
    const double needed =
        std::min(kAimedContrast, kShortOfTheEnd * forms::contrastRatio(end, *ground));
    if (forms::contrastRatio(shown, *ground) >= needed) {
        return;
    }
    // When no mixture is found the text keeps the colour it had.
    if (const std::optional<forms::Colour> better = forms::mixToRead(shown, end, *ground, needed)) {
        text.setForeColor(*better);
    }
}

forms::Colour colourOf(TextColourSource source, const UpdaterSkin& skin)
{
    switch (source) {
    case TextColourSource::SkinTextColour:
        return skin.SkinTextColour;
    case TextColourSource::SkinAccentColour:
        return skin.SkinAccentColour;
    case TextColourSource::SkinPanelColour:
        return skin.SkinPanelColour;
    case TextColourSource::TubeFrameColour:
        return skin.TubeFrameColour;
    case TextColourSource::White:
        return forms::colours::kWhite;
    case TextColourSource::Design:
        break;
    }
    // Reached by `Design`, which leaves the switch, and by any value without a case of its own.
    return windows::frmUpdate::kDesignTextColour;
}

} // namespace

// No handler here reports the mouse leaving a control. Instead the surfaces around the button stop
// its glow when the mouse moves over them, and the backdrop and title put the plain close box
// back. A new control beside either may need the same handler.
UpdaterTheme::UpdaterTheme(Context context, UpdaterOpening& opening, UpdaterDesignPictures design)
    : m_context(context)
    , m_opening(opening)
    , m_design(std::move(design))
{
    windows::frmUpdate& form = m_context.form;
    form.LblUpdater.onMouseMove = [this](const forms::MouseEvent&) {
        // Mouse moves come in streams; the test keeps a running glow from being started again.
        if (!m_context.look.buttonGlowRunning()) {
            m_context.look.startUpdaterGlow();
        }
    };
    form.ImgBack1.onMouseMove = [this](const forms::MouseEvent&) { stopGlow(); };
    form.LabelX1.onMouseMove = [this](const forms::MouseEvent&) { stopGlow(); };
    form.ImgBack.onMouseMove = [this](const forms::MouseEvent&) {
        stopGlow();
        showCloseBox(
            mainWindowPicture(m_context.form1.layout.ImgXoutA.picture(), m_design.closeBox));
    };
    form.ImgCloseWndw.onMouseMove = [this](const forms::MouseEvent&) {
        showCloseBox(
            mainWindowPicture(m_context.form1.layout.ImgXoutB.picture(), m_design.closeBoxHover));
    };
    form.LblPeriodTtl.onMouseMove = [this](const forms::MouseEvent&) {
        showCloseBox(
            mainWindowPicture(m_context.form1.layout.ImgXoutA.picture(), m_design.closeBox));
    };
}

// The handlers capture `this` and the form may outlive the theme, so they are removed here. The
// list must hold the same controls as the constructor.
UpdaterTheme::~UpdaterTheme()
{
    windows::frmUpdate& form = m_context.form;
    for (forms::Control* control : std::initializer_list<forms::Control*> {&form.LblUpdater,
             &form.ImgBack1,
             &form.LabelX1,
             &form.ImgBack,
             &form.ImgCloseWndw,
             &form.LblPeriodTtl}) {
        control->onMouseMove = nullptr;
    }
}

// The order matters. The design look comes first because the later steps leave it wherever the
// skin has nothing to give. The texts are coloured after the pictures are in place, since their
// colours are measured against the pictures and the backdrop's kind is read from a tag that
// drawBackdrop sets.
void UpdaterTheme::ApplyUpdaterTheme()
{
    restoreDesignLook();
    copySkin();
    drawBackdrop();
    const UpdaterSkin skin = m_context.look.updaterSkin();
    colourTexts(skin);
    drawCardSuit(skin);
    writeTexts();
}

// Also clears what the skin left from an earlier opening, so that a picture missing this time does
// not show the old one.
void UpdaterTheme::restoreDesignLook()
{
    windows::frmUpdate& form = m_context.form;
    form.ImgBack.setPicture(m_design.backdrop);
    form.ImgUpdater.setPicture(m_design.button);
    form.ImgCloseWndw.setPicture(m_design.closeBox);
    form.ImgSmily.setPicture(m_design.cardSuit);
    // These two have no picture of their own in the design and stay empty unless the main window
    // gives one.
    form.ImgRedPyer.setPicture(nullptr);
    form.ImgTop.setPicture(nullptr);
    form.LblPeriodTtl.setForeColor(windows::frmUpdate::kDesignTitleColour);
    form.LblUpdater.setForeColor(windows::frmUpdate::kDesignButtonTextColour);
    form.LblCIV.setForeColor(windows::frmUpdate::kDesignTextColour);
    for (forms::Line* line : {&form.Line1, &form.Line2, &form.Line3, &form.Line4, &form.Line5}) {
        line->setBorderColor(windows::frmUpdate::kDesignLineColour);
    }
}

// Takes the pictures and colours from the controls of the main window. When that is not loaded,
// the design look just restored remains.
void UpdaterTheme::copySkin()
{
    const windows::Form1& form1 = m_context.form1;
    if (!form1.loaded()) {
        return;
    }
    windows::frmUpdate& form = m_context.form;
    // A picture the skin has not made yet leaves the window's own in place.
    const auto copy = [](forms::Image& to, const forms::PicturePtr& picture) {
        if (picture) {
            to.setPicture(picture);
        }
    };
    copy(form.ImgRedPyer, form1.layout.ImgIcoTtl2.picture());
    copy(form.ImgCloseWndw, form1.layout.ImgXoutA.picture());
    copy(form.ImgTop, form1.start.ImgBottom.picture());
    copy(form.ImgUpdater, form1.options.ImgBegin.picture());
    form.LblPeriodTtl.setForeColor(m_context.look.updaterSkin().TitleColour);
    const forms::Colour border = form1.layout.ShapeFramePlyr.borderColor();
    for (forms::Line* line : {&form.Line1, &form.Line2, &form.Line3, &form.Line4, &form.Line5}) {
        line->setBorderColor(border);
    }
    form.LblUpdater.setForeColor(form1.options.LblBegin.foreColor());
}

void UpdaterTheme::drawBackdrop()
{
    windows::frmUpdate& form = m_context.form;
    UpdaterLook& look = m_context.look;
    const int d = m_context.random.roll(6);
    // Left empty when the backdrop window is not loaded, so chooseBackdrop can tell a missing
    // second roll from a number.
    std::optional<int> e;
    if (look.backdropWindowLoaded()) {
        e = m_context.random.roll(4);
    }
    const UpdaterBackdrop backdrop = chooseBackdrop(d, e);
    forms::PicturePtr picture;
    switch (backdrop) {
    case UpdaterBackdrop::TubesHorizontal:
        picture = look.tubesHorizontalBackground();
        break;
    case UpdaterBackdrop::TubesVertical:
        picture = look.tubesVerticalBackground();
        break;
    case UpdaterBackdrop::Velour:
        picture = look.velourBackground();
        break;
    // Marble has no picture yet at this point; colourTexts asks for it once the colour set is
    // known.
    case UpdaterBackdrop::Marble:
    case UpdaterBackdrop::None:
        break;
    }
    // A background that the skin has not built leaves the design's backdrop in place.
    if (picture) {
        form.ImgBack.setPicture(picture);
    }
    // The tag carries the chosen kind over to colourTexts, which compares it with "Tubes",
    // "Velour" and "Marble".
    form.ImgRedPyer.setTag(backdropKindWord(backdrop));
    form.ImgBack1.setPicture(form.ImgBack.picture());
}

// Works in two stages: LblCIV first gets a colour suited to the kind of backdrop, then that colour
// is the starting point for the other texts on the backdrop, each corrected for the ground under
// it. Without the main window the first stage is skipped and the design colour is the start.
void UpdaterTheme::colourTexts(const UpdaterSkin& skin)
{
    windows::frmUpdate& form = m_context.form;
    const bool mainWindow = m_context.form1.loaded();
    const std::string& kind = form.ImgRedPyer.tag();
    const SkinPicks picks {
        skin.CurrentColourSet, skin.TubeVariant, skin.ButtonVariant, skin.SkinTextColour};
    if (mainWindow && kind == "Tubes") {
        const TextColourChoice choice = tubeTextColour(skin.tubeName, picks);
        form.LblCIV.setForeColor(colourOf(choice.source, skin));
        // On such tubes the title and the button's caption start from white too, before the
        // correction at the end.
        if (choice.whiteTitleAndButton) {
            form.LblPeriodTtl.setForeColor(forms::colours::kWhite);
            form.LblUpdater.setForeColor(forms::colours::kWhite);
        }
        // Has to come before the colours are measured, because the glass changes the ground under
        // the texts.
        form.ImgBack.setPicture(forms::behindFrostedGlass(form.ImgBack.picture(), kTubesGlass));
        // ImgBack1 received the plain picture in drawBackdrop and must follow, or the two
        // backdrops would differ.
        form.ImgBack1.setPicture(form.ImgBack.picture());
    } else if (mainWindow && kind == "Velour") {
        form.LblCIV.setForeColor(skin.SkinTextColour);
        const int f = m_context.random.roll(4);
        form.LblCIV.setForeColor(
            colourOf(velourTextColour(skin.velourName, picks, f).source, skin));
    } else if (mainWindow && kind == "Marble") {
        if (const auto code = colourSetCode(skin.CurrentColourSet)) {
            // The code completes the resource name: "BLU" asks for "SCRBCKBLU". Without a code or
            // a picture the backdrop stays as it was.
            if (forms::PicturePtr marble = m_context.look.scoreBoardBackdrop("SCRBCK" + *code)) {
                form.ImgBack.setPicture(std::move(marble));
            }
        }
        form.LblCIV.setForeColor(skin.StatsTextColour);
    }
    // Each text reads on its backdrop: the colour chosen, or the colour nearest to it that does,
    // taken on towards the aimed contrast.
    const forms::Colour text = form.LblCIV.foreColor();
    // Works from a copy of the first colour. LblCIV is itself corrected in the first round, and
    // reading its colour again would pass that correction on to the labels after it.
    const auto readOn = [text](forms::Label& label, const forms::Image& ground) {
        forms::showReadable(label, text, ground);
        aimHigher(label, forms::pictureColourUnder(label, ground));
    };
    for (forms::Label* label :
        {&form.LblCIV, &form.LblADV, &form.LabelX1, &form.LabelX2, &form.LabelX3, &form.LabelX6}) {
        readOn(*label, form.ImgBack);
    }
    // The two status lines are measured on ImgBack1 and the texts above on ImgBack, each on the
    // picture it is drawn over.
    for (forms::Label* label : {&form.LabelEtat1, &form.LabelEtat2}) {
        readOn(*label, form.ImgBack1);
    }
    // The title lies along the bar's channel, the button's caption over its middle.
    const auto readIn = [](forms::Label& label, const forms::PicturePtr& ground, QRectF share) {
        // Here each label starts from its own colour, not from that of LblCIV, and the ground is a
        // given share of the picture instead of the area under the label.
        forms::showReadable(label, label.foreColor(), ground, share);
        aimHigher(label, forms::pictureColourIn(ground, share));
    };
    readIn(form.LblPeriodTtl, form.ImgTop.picture(), forms::kAlongTheMiddle);
    readIn(form.LblUpdater, form.ImgUpdater.picture(), forms::kOverTheMiddle);
}

// A colour set with no faces to roll, or a main window that is not loaded, leaves the design's
// card suit.
void UpdaterTheme::drawCardSuit(const UpdaterSkin& skin)
{
    const int faces = suitDieFaces(skin.CurrentColourSet);
    if (!m_context.form1.loaded() || faces == 0) {
        return;
    }
    // The roll picks one of the suits allowed for the colour set, and suitPictureNumber turns it
    // into the number of a small suit picture.
    const int number = suitPictureNumber(skin.CurrentColourSet, m_context.random.roll(faces));
    if (m_context.look.backdropWindowLoaded()) {
        m_context.form.ImgSmily.setPicture(m_context.look.smallSuitPicture(number));
    }
}

// Run at each opening, so the window takes up a change of language at the next one. Tests on the
// button's caption rely on "Verify" being written here.
void UpdaterTheme::writeTexts()
{
    using namespace forms::literals;
    windows::frmUpdate& form = m_context.form;
    const bool french = m_context.services.LanguageIsFrench();
    const std::string& host = m_context.WebSiteHost;
    form.setCaption(texts::kCaption.in(french));
    form.LblPeriodTtl.setCaption(texts::kTitle.in(french));
    form.LblCIV.setCaption(texts::kOwnVersion.in(french) + m_context.services.ProgramVersion());
    form.LblADV.setCaption(texts::kAvailableVersion.in(french) + texts::kUnknownVersion.in(french));
    form.LabelX1.setCaption(texts::kHeading.in(french));
    form.LblUpdater.setCaption(texts::kVerify.in(french));
    form.LabelX2.setCaption(texts::kPrompt.in(french));
    form.LabelX6.setCaption(texts::kVisitHint.in(french));
    form.ImgCloseWndw.setToolTipText(texts::kClose.in(french));
    // The two languages start with different lines: French shows the checking text with the host
    // alone, English the connected text with the site's whole address.
    form.LabelEtat1.setCaption(french
            ? texts::kCheckingConnection.french + platform::urlHost(host) + texts::kEllipsis
            : texts::kConnectedTo.english + platform::webSiteUrl(host, ""));
    form.LabelEtat2.setCaption(texts::kTransferringNow.in(french));
    // Called once both status lines have their captions, since their fit depends on the text.
    form.fitStatusLines();
    // The language also decides which file is fetched: the French path ends in the .zip and the
    // English one in the .exe.
    m_opening.Soorce = platform::webSiteUrl(host, texts::kUpdatePath.in(french));
    form.sbStatus.setPanelText(1, texts::kNoSize.in(french));
    form.sbStatus.setPanelText(2, texts::kNoSpeed.in(french));
    // The suit stands in the gap of kVisitHint, which begins 40 twips further left in French.
    form.ImgSmily.move(french ? 2040_tw : 2080_tw, 2700_tw);
}

// Does nothing unless a glow runs, because it is called for each mouse move over the surfaces
// around the button. After a glow it puts the button's resting picture back.
void UpdaterTheme::stopGlow()
{
    if (!m_context.look.buttonGlowRunning()) {
        return;
    }
    m_context.look.stopButtonGlow();
    m_context.form.ImgUpdater.setPicture(
        mainWindowPicture(m_context.form1.options.ImgBegin.picture(), m_design.button));
}

void UpdaterTheme::showCloseBox(const forms::PicturePtr& picture)
{
    // Setting the picture already shown is avoided, as the calls come with each mouse move.
    if (m_context.form.ImgCloseWndw.picture() != picture) {
        m_context.form.ImgCloseWndw.setPicture(picture);
    }
}

forms::PicturePtr UpdaterTheme::mainWindowPicture(
    const forms::PicturePtr& picture, const forms::PicturePtr& design) const
{
    // The main window's picture is used when that window is loaded and the picture exists; in the
    // other cases the design's takes its place.
    return m_context.form1.loaded() && picture ? picture : design;
}

} // namespace corvandel::updater
