// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/StartPanel.h"

#include "platform/Machine.h"
#include "shell/LanguageCaptionTable.h"
#include "shell/LanguageCaptions.h"
#include "shell/ShellState.h"
#include "shell/Shutdown.h"
#include "shell/StartupServices.h"
#include "windows/Form1.h"

#include <string>

namespace corvandel::shell {

namespace {

// Mouse moves come in a stream, so the font is set only when the slant really changes. It is
// copied first so that its other settings stay as they are.
template <typename T> void setItalic(T& control, bool italic)
{
    if (control.font().italic != italic) {
        forms::Font font = control.font();
        font.italic = italic;
        control.setFont(font);
    }
}

void setBold(forms::Label& label, bool bold)
{
    if (label.font().bold != bold) {
        label.setFontBold(bold);
    }
}

} // namespace

StartPanel::StartPanel(ShellState& state,
    windows::Form1& form1,
    const platform::Machine& machine,
    StartupLayout& layout,
    LanguageCaptions& captions,
    Shutdown& shutdown)
    : m_state(state)
    , m_form1(form1)
    , m_machine(machine)
    , m_layout(layout)
    , m_captions(captions)
    , m_shutdown(shutdown)
{
    // The handlers capture this object, so each one set here needs its matching line in the
    // destructor, or a control could call a panel that no longer exists.
    windows::Form1Start& start = m_form1.start;
    start.Option1Agree.onClick = [this] { agree(); };
    start.Option2Disagree.onClick = [this] { m_shutdown.QuitAll(); };
    start.ImgCloseWndw.onClick = [this] {
        // Input to the window goes off before the quit, so no further click can reach it
        // meanwhile.
        m_form1.setEnabled(false);
        m_shutdown.QuitAll();
    };
    start.LblTranslate.onClick = [this] { switchLanguage(); };
    start.Option1Agree.onMouseMove = [this](const forms::MouseEvent&) { hoverAgree(); };
    start.Option2Disagree.onMouseMove = [this](const forms::MouseEvent&) { hoverDisagree(); };
    start.LblTranslate.onMouseMove = [this](const forms::MouseEvent&) { hoverLanguageLink(); };
    start.Image2.onMouseMove = [this](const forms::MouseEvent&) { hoverPanelBackground(); };
    start.ImgCloseWndw.onMouseMove = [this](const forms::MouseEvent&) { hoverCloseBox(); };
}

StartPanel::~StartPanel()
{
    windows::Form1Start& start = m_form1.start;
    start.Option1Agree.onClick = nullptr;
    start.Option2Disagree.onClick = nullptr;
    start.ImgCloseWndw.onClick = nullptr;
    start.LblTranslate.onClick = nullptr;
    start.Option1Agree.onMouseMove = nullptr;
    start.Option2Disagree.onMouseMove = nullptr;
    start.LblTranslate.onMouseMove = nullptr;
    start.Image2.onMouseMove = nullptr;
    start.ImgCloseWndw.onMouseMove = nullptr;
}

void StartPanel::agree()
{
    using namespace forms::literals;
    windows::Form1Start& start = m_form1.start;
    m_layout.setMainWindowMode("Agree");
    // A height of 600 or more is kept and not measured again. With 480 stored and a screen that is
    // now 768 high, 768 is stored and the method goes on. At 599 it asks for a larger screen and
    // leaves the terms showing, so the player can try again.
    if (m_state.StartHeightPx < 600) {
        // The screen may have grown since the start: each try measures it again.
        const int height = m_machine.screenSize().heightPx;
        m_state.StartHeightPx = height;
        if (height < 600) {
            start.LblPeriodTtl.setCaption(m_state.LanguageIsFrench
                    ? "Faire Redimension d'Écran 8oo x 600 minimum"
                    : "Resize your Screen size 8oo x 600 minimum");
            return;
        }
    }
    if (start.Frame1.visible()) {
        start.Frame1.setVisible(false);
    }
    // The label lies inside the button picture: the picture spans 188 to 219 and the label 195 to
    // 213, which leaves 7 pixels above and 6 below.
    start.ImgLtsPlay.move(122_px, 188_px);
    start.ImgLtsPlay.setHeight(31_px);
    start.LblLtsPlay.move(126_px, 195_px);
    start.LblLtsPlay.setHeight(18_px);
    start.ImgLtsPlay.setVisible(true);
    start.LblLtsPlay.setVisible(true);
    // This is 300 twips less than the height growStartWindow gives, now that the terms are hidden.
    m_form1.setHeight(3460_tw);
}

void StartPanel::switchLanguage()
{
    forms::Label& link = m_form1.start.LblTranslate;
    link.setEnabled(false);
    // The link's own caption tells which language it offers, so it is read before
    // ApplyLanguageCaptions runs. Any other caption leaves the language as it is.
    if (link.caption() == captions::kLinkToFrench) {
        m_state.LanguageIsFrench = true;
    } else if (link.caption() == captions::kLinkToEnglish) {
        m_state.LanguageIsFrench = false;
    }
    m_captions.ApplyLanguageCaptions();
}

void StartPanel::hoverAgree()
{
    windows::Form1Start& start = m_form1.start;
    // The other option goes upright first, so after the call only the one under the pointer is
    // slanted.
    setItalic(start.Option2Disagree, false);
    setItalic(start.Option1Agree, true);
}

void StartPanel::hoverDisagree()
{
    windows::Form1Start& start = m_form1.start;
    setBold(start.LblTranslate, false);
    setItalic(start.Option1Agree, false);
    setItalic(start.Option2Disagree, true);
}

void StartPanel::hoverLanguageLink()
{
    windows::Form1Start& start = m_form1.start;
    setBold(start.LblTranslate, true);
    setItalic(start.Option2Disagree, false);
}

void StartPanel::hoverPanelBackground()
{
    windows::Form1Start& start = m_form1.start;
    // Once agree has hidden Frame1, there are no terms options to put back to rest.
    if (!start.Frame1.visible()) {
        return;
    }
    setBold(start.LblTranslate, false);
    setItalic(start.Option1Agree, false);
    setItalic(start.Option2Disagree, false);
}

void StartPanel::hoverCloseBox()
{
    forms::Image& box = m_form1.start.ImgCloseWndw;
    const forms::PicturePtr& hover = m_form1.layout.ImgXoutB.picture();
    // Comparing the pictures first means the change is made once, not at every move over the box.
    if (box.picture() != hover) {
        box.setPicture(hover);
    }
}

} // namespace corvandel::shell
