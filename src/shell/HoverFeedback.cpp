// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/HoverFeedback.h"

#include "forms/ControlArray.h"
#include "shell/HoverLooks.h"
#include "shell/ScreenServices.h"
#include "shell/StartupServices.h"
#include "windows/Form1.h"
#include "windows/FrmPeriod.h"

#include <utility>

namespace corvandel::shell {

namespace {

using HoverEffect = HoverFeedback::Effect;
using HoverKind = HoverFeedback::Kind;

// Gives controls their look under the mouse from a table of rows, each pairing a control with the
// effects to apply when the mouse moves over it. The constructor fills the table and then hangs
// one handler per row on its control; apply carries out the effects in order. No handler is set
// for the mouse leaving a control, so a look is undone by the rows of other controls the mouse
// reaches next. Whoever adds a bold, hovered or glowing look must therefore add its undoing to
// those rows too.
HoverEffect boldEffect(forms::Label& label)
{
    return {HoverKind::Bold, &label, {}};
}

HoverEffect plainEffect(forms::Label& label)
{
    return {HoverKind::Plain, &label, {}};
}

HoverEffect restEffect(forms::Image& box)
{
    return {HoverKind::Rest, &box, {}};
}

HoverEffect hoverEffect(forms::Image& box)
{
    return {HoverKind::Hover, &box, {}};
}

HoverEffect hideMenuEffect()
{
    return {HoverKind::HideMenu, nullptr, {}};
}

HoverEffect startGlowEffect(std::string_view GlowTarget)
{
    return {HoverKind::StartGlow, nullptr, GlowTarget};
}

HoverEffect stopGlowEffect(forms::Image& still)
{
    return {HoverKind::StopGlow, &still, {}};
}

HoverEffect plainTermsEffect()
{
    return {HoverKind::PlainTermsOptions, nullptr, {}};
}

template <typename T> std::vector<forms::Control*> arrayElements(forms::ControlArray<T>& array)
{
    std::vector<forms::Control*> all;
    // Both bounds come from the array, so arrays that start at 0 and arrays that start at 1 are
    // walked whole.
    for (int index = array.firstIndex(); index <= array.lastIndex(); ++index) {
        all.push_back(&array[index]);
    }
    return all;
}

} // namespace

HoverFeedback::HoverFeedback(windows::Form1& form1,
    const windows::FrmPeriod& frmPeriod,
    const StartupLayout& layout,
    ButtonGlow& glow)
    : m_form1(form1)
    , m_frmPeriod(frmPeriod)
    , m_layout(layout)
    , m_glow(glow)
{
    buildGameWindowRows();
    buildTableRows();
    buildStartWindowRows();
    // The handlers keep the address of each row's effects, so they are hung only once the three
    // builders are done: a later add could move the rows in memory and leave those addresses
    // dangling.
    for (const Row& row : m_rows) {
        row.control->onMouseMove = [this, effects = &row.effects](const forms::MouseEvent&) {
            for (const HoverEffect& effect : *effects) {
                apply(effect);
            }
        };
    }
    m_form1.layout.ImgCloseWndwMin.onClick = [this] { m_form1.minimize(); };
}

HoverFeedback::~HoverFeedback()
{
    // The handlers point at this object and into its rows, so none may stay on a control after
    // both are gone.
    for (const Row& row : m_rows) {
        row.control->onMouseMove = nullptr;
    }
    m_form1.layout.ImgCloseWndwMin.onClick = nullptr;
}

std::vector<HoverFeedback::Effect> HoverFeedback::effectsOf(const forms::Control& control) const
{
    // The first row of a control answers here, while onMouseMove keeps the last handler hung, so a
    // control should have only one row.
    for (const Row& row : m_rows) {
        if (row.control == &control) {
            return row.effects;
        }
    }
    return {};
}

void HoverFeedback::buildGameWindowRows()
{
    windows::Form1Options& o = m_form1.options;
    windows::Form1Layout& bars = m_form1.layout;
    windows::Form1Table& t = m_form1.table;
    windows::Form1Start& s = m_form1.start;

    add(o.LblMainOps, {boldEffect(o.LblMainOps)});
    add(o.LblBoardColor,
        {boldEffect(o.LblBoardColor),
            plainEffect(o.LblSetColor),
            plainEffect(o.LblShowCribOptions)});
    add(o.LblSetColor, {boldEffect(o.LblSetColor), plainEffect(o.LblBoardColor)});
    add(o.LblShowCribOptions,
        {boldEffect(o.LblShowCribOptions),
            plainEffect(o.LblBoardColor),
            plainEffect(o.LblInstruct)});
    // A menu label turns itself bold and its neighbours plain: moving from here to LblHighScores
    // runs that label's row, which bolds it and makes this one plain again.
    add(o.LblInstruct,
        {boldEffect(o.LblInstruct),
            plainEffect(o.LblShowCribOptions),
            plainEffect(o.LblHighScores)});
    add(o.LblHighScores,
        {boldEffect(o.LblHighScores), plainEffect(o.LblInstruct), plainEffect(o.LblMusic)});
    add(o.LblMusic,
        {boldEffect(o.LblMusic), plainEffect(o.LblHighScores), plainEffect(o.LblAboutPix)});
    add(o.LblAboutPix,
        {boldEffect(o.LblAboutPix), plainEffect(o.LblMusic), plainEffect(o.LblCancelGame)});
    add(o.LblCancelGame, {boldEffect(o.LblCancelGame), plainEffect(o.LblAboutPix)});
    add(o.FrameOptions, {restEffect(s.ImgCloseWndw), restEffect(o.ImgHideOptions)});
    add(bars.ImgIcoTtl2, {plainEffect(o.LblMainOps)});
    // This title and ImgLeft2 below undo several labels at once, as the mouse may have left the
    // menu from any of them, and then hide the menu itself.
    add(t.LblPeriodTtl2,
        {plainEffect(o.LblMainOps),
            restEffect(bars.ImgCloseWndw2),
            restEffect(bars.ImgCloseWndwMin),
            plainEffect(o.LblSetColor),
            plainEffect(o.LblBoardColor),
            plainEffect(o.LblShowCribOptions),
            plainEffect(o.LblInstruct),
            plainEffect(o.LblHighScores),
            plainEffect(o.LblAboutPix),
            plainEffect(o.LblCancelGame),
            hideMenuEffect()});
    add(bars.ImgLeft2,
        {plainEffect(o.LblMainOps),
            plainEffect(o.LblSetColor),
            plainEffect(o.LblBoardColor),
            plainEffect(o.LblShowCribOptions),
            plainEffect(o.LblInstruct),
            plainEffect(o.LblHighScores),
            plainEffect(o.LblAboutPix),
            plainEffect(o.LblCancelGame),
            hideMenuEffect()});
    add(bars.ImgTop2, {restEffect(bars.ImgCloseWndw2), restEffect(bars.ImgCloseWndwMin)});
    // The pointers are cast to the base type because the loop's braced list needs one type for its
    // elements.
    for (forms::Control* side : {static_cast<forms::Control*>(&bars.ImgRight2),
             static_cast<forms::Control*>(&t.ImageBoard1)}) {
        add(*side,
            {restEffect(bars.ImgCloseWndw2),
                restEffect(o.ImgHideCribOptions),
                restEffect(bars.ImgCloseWndwMin)});
    }
    add(bars.ImgCloseWndw2, {hoverEffect(bars.ImgCloseWndw2)});
    add(bars.ImgCloseWndwMin, {hoverEffect(bars.ImgCloseWndwMin)});
    add(t.PicturePobbin,
        {restEffect(s.ImgCloseWndw),
            restEffect(o.ImgHideOptions),
            plainEffect(o.LblInstruct),
            plainEffect(o.LblMusic)});
}

void HoverFeedback::buildTableRows()
{
    windows::Form1Options& o = m_form1.options;
    windows::Form1Table& t = m_form1.table;

    add(t.FrameBoxes, {hideMenuEffect()});
    add(t.ImgBckPic, {plainEffect(o.LblMainOps), hideMenuEffect()});
    add(t.imgDeckBackPlayer, {hideMenuEffect()});
    add(t.imgDeckBackPC, {hideMenuEffect()});
    for (forms::Control* card : arrayElements(t.ImgCribCard)) {
        add(*card, {plainEffect(t.LblShuffleDeal)});
    }
    // The two labels turn bold through their own rows below, so each of these controls makes both
    // plain, whichever the mouse came from.
    std::vector<forms::Control*> aroundThePlayersButtons = arrayElements(t.ImgPlyrCardPlayed);
    aroundThePlayersButtons.push_back(&t.FramePlayerCards);
    aroundThePlayersButtons.push_back(&t.ImgBackPyrCards);
    for (forms::Control* control : aroundThePlayersButtons) {
        add(*control, {plainEffect(t.LblDiscard), plainEffect(t.LblBrasser)});
    }
    add(t.LblDiscard, {boldEffect(t.LblDiscard)});
    add(t.LblBrasser, {boldEffect(t.LblBrasser)});
    add(t.LblNewGame, {startGlowEffect("NewGame")});
    // Starting a glow takes a word and stopping it takes a picture: LblNewGame starts "NewGame",
    // and these controls stop it with ImgNewGame. LblBegin and ImgBegin pair up in the same way.
    std::vector<forms::Control*> aroundOnceMore = arrayElements(t.ImgCompCardPlayed);
    aroundOnceMore.push_back(&t.ImgBackPCcards);
    aroundOnceMore.push_back(&t.LblPtsTotalPC);
    for (forms::Control* control : aroundOnceMore) {
        add(*control, {stopGlowEffect(t.ImgNewGame)});
    }
    add(o.LblBegin, {startGlowEffect("CribNow")});
    add(o.FrameCribOptions, {stopGlowEffect(o.ImgBegin)});
    add(o.ImgOptionsBack,
        {stopGlowEffect(o.ImgBegin),
            restEffect(o.ImgHideCribOptions),
            plainEffect(o.LblWebOpponent)});
    add(o.ImgHideCribOptions, {hoverEffect(o.ImgHideCribOptions)});
    add(o.LblWebOpponent, {boldEffect(o.LblWebOpponent)});
    std::vector<forms::Control*> choices = arrayElements(o.ImgBoardsPix);
    for (forms::Control* length : arrayElements(o.LblColorNumero)) {
        choices.push_back(length);
    }
    for (forms::Control* control : choices) {
        add(*control, {plainEffect(o.LblWebOpponent)});
    }
    // Written out in place as the only row of its kind; HopPanel uses neither a target nor a word.
    add(t.ImgHilitesBack, {{HoverKind::HopPanel, nullptr, {}}});
}

void HoverFeedback::buildStartWindowRows()
{
    windows::Form1Start& s = m_form1.start;
    windows::Form1Options& o = m_form1.options;

    add(s.LblLtsPlay, {startGlowEffect("OpenNow")});
    // Each of these texts undoes two looks, the glow begun by LblLtsPlay and the italics of the
    // terms options.
    for (forms::Control* text : {static_cast<forms::Control*>(&s.Image1),
             static_cast<forms::Control*>(&s.Lbl1Right),
             static_cast<forms::Control*>(&s.LblRightsNotice)}) {
        add(*text, {stopGlowEffect(s.ImgLtsPlay), plainTermsEffect()});
    }
    add(s.Lbl2Left, {restEffect(s.ImgCloseWndw), stopGlowEffect(s.ImgLtsPlay), plainTermsEffect()});
    add(s.LblPeriodTtl, {restEffect(s.ImgCloseWndw), restEffect(o.ImgHideOptions)});
    add(s.ImgTop, {restEffect(s.ImgCloseWndw), restEffect(o.ImgHideOptions)});
}

void HoverFeedback::add(forms::Control& control, std::vector<Effect> effects)
{
    m_rows.push_back({&control, std::move(effects)});
}

void HoverFeedback::apply(const Effect& effect)
{
    windows::Form1Layout& bars = m_form1.layout;
    switch (effect.kind) {
    case HoverKind::Bold:
        // The cast is unchecked and relies on the builder functions: boldEffect and plainEffect
        // accept only a Label, while restEffect, hoverEffect and stopGlowEffect accept only an
        // Image.
        setBoldWhenDifferent(static_cast<forms::Label&>(*effect.target), true);
        break;
    case HoverKind::Plain:
        setBoldWhenDifferent(static_cast<forms::Label&>(*effect.target), false);
        break;
    case HoverKind::Rest:
    case HoverKind::Hover: {
        // The target alone picks the pair of pictures: ImgCloseWndwMin uses the Xmin pair and
        // every other box the Xout pair, A at rest and B under the mouse.
        const bool minimise = effect.target == &bars.ImgCloseWndwMin;
        const bool hovered = effect.kind == HoverKind::Hover;
        const forms::Image& picture = minimise ? (hovered ? bars.ImgXminB : bars.ImgXminA)
                                               : (hovered ? bars.ImgXoutB : bars.ImgXoutA);
        setPictureWhenDifferent(static_cast<forms::Image&>(*effect.target), picture.picture());
        break;
    }
    case HoverKind::HideMenu:
        // Mouse moves come in streams, so a menu already hidden is not hidden again at each one.
        if (m_form1.options.FrameOptions.visible()) {
            m_form1.options.FrameOptions.setVisible(false);
        }
        break;
    case HoverKind::StartGlow:
        // Glows are started and stopped only while FrmPeriod is loaded; until then these moves
        // leave them alone.
        if (m_frmPeriod.loaded()) {
            m_glow.startGlow(effect.word);
        }
        break;
    case HoverKind::StopGlow:
        if (m_frmPeriod.loaded()) {
            m_glow.stopGlow(static_cast<forms::Image&>(*effect.target));
        }
        break;
    case HoverKind::PlainTermsOptions:
        if (m_form1.start.Frame1.visible()) {
            for (forms::OptionButton* option :
                {&m_form1.start.Option1Agree, &m_form1.start.Option2Disagree}) {
                // The font is copied, changed and set back whole, which keeps its other
                // properties; once it is upright, further moves do not set it again.
                if (option->font().italic) {
                    forms::Font font = option->font();
                    font.italic = false;
                    option->setFont(font);
                }
            }
        }
        break;
    case HoverKind::HopPanel:
        hopPanel();
        break;
    }
}

// In the small layout the score-details panel steps between the top of the board, the middle of
// the play area and the bottom of the board, out of the mouse's way.
void HoverFeedback::hopPanel()
{
    if (m_layout.LargeLayout()) {
        return;
    }
    const windows::Form1Table& t = m_form1.table;
    forms::Frame& panel = m_form1.table.FrameGameHilites;
    const auto halfOf = [](forms::Length length) {
        // Dividing twips by 30 halves the length and turns it into pixels at 15 twips a pixel:
        // 9000 twips give 300 pixels.
        return forms::Length(forms::Pixels::fromDouble(length.twips().value / 30.0));
    };
    // m_HilitesSpot tells where the panel stands before the hop: "1" is the top, "2" the middle
    // and "3" the bottom, after which it returns to "1". With any other value the panel stays put.
    if (m_HilitesSpot == "1") {
        // With a 600-pixel PicturePobbin and a 200-pixel panel this gives 300 - 100 + 20, so 220
        // pixels from the top.
        panel.setTop(halfOf(t.PicturePobbin.height()) - halfOf(panel.height())
            + forms::Length(forms::Pixels {20}));
        m_HilitesSpot = std::string("2");
    } else if (m_HilitesSpot == "2") {
        // Lines up the panel's bottom edge with the board's: a board at 30 and 500 high puts a
        // panel 200 high at 330.
        panel.setTop(t.FrameCribBoard.top() + t.FrameCribBoard.height() - panel.height());
        m_HilitesSpot = std::string("3");
    } else if (m_HilitesSpot == "3") {
        panel.setTop(t.FrameCribBoard.top());
        m_HilitesSpot = std::string("1");
    }
}

} // namespace corvandel::shell
