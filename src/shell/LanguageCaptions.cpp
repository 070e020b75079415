// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/LanguageCaptions.h"

#include "forms/CheckBox.h"
#include "forms/CommandButton.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/OptionButton.h"
#include "platform/Log.h"
#include "shell/ControlLookup.h"
#include "shell/LanguageCaptionTable.h"
#include "shell/ShellState.h"
#include "windows/Form1.h"
#include "windows/Form2.h"

#include <string>

namespace corvandel::shell {

namespace {

// The controls with a caption of their own; false for any other kind.
bool setControlCaption(forms::Control& control, const std::string& text)
{
    // The five kinds share no setCaption through forms::Control, so each is tried by cast. A kind
    // not listed here falls through to false, which applyTable logs.
    if (auto* label = dynamic_cast<forms::Label*>(&control)) {
        label->setCaption(text);
    } else if (auto* option = dynamic_cast<forms::OptionButton*>(&control)) {
        option->setCaption(text);
    } else if (auto* frame = dynamic_cast<forms::Frame*>(&control)) {
        frame->setCaption(text);
    } else if (auto* box = dynamic_cast<forms::CheckBox*>(&control)) {
        box->setCaption(text);
    } else if (auto* button = dynamic_cast<forms::CommandButton*>(&control)) {
        button->setCaption(text);
    } else {
        return false;
    }
    return true;
}

// Picks one of two texts and copies it into an owned string, which the caption setters take.
// English comes first in the arguments, so swapping them would swap the languages.
std::string chosen(bool french, std::string_view English, std::string_view French)
{
    return std::string(french ? French : English);
}

} // namespace

// Only references are kept: the state and both windows must outlive this object. No caption
// changes until ApplyLanguageCaptions is called.
LanguageCaptions::LanguageCaptions(
    const ShellState& state, windows::Form1& form1, windows::Form2& form2)
    : m_state(state)
    , m_form1(form1)
    , m_form2(form2)
{ }

// May be called again after each language change. The table goes first, so the steps after it have
// the last word on any control that both of them set.
void LanguageCaptions::ApplyLanguageCaptions()
{
    const bool french = m_state.LanguageIsFrench;
    applyTable(french);

    windows::Form1Start& start = m_form1.start;
    // The limit is exclusive: a height of 599 takes the small-screen title, 600 the full one.
    if (m_state.StartHeightPx < 600) {
        start.LblPeriodTtl.setCaption(
            chosen(french, captions::kSmallScreenTitleEnglish, captions::kSmallScreenTitleFrench));
    } else {
        start.LblPeriodTtl.setCaption(
            chosen(french, captions::kTitleEnglish, captions::kTitleFrench));
    }
    placeTermsOptions(french);
    m_form1.layout.LblinfoPts.setCaption(captions::gameLength(french, m_state.SpeedGame));
    m_form2.about.LblVersionQ.setCaption(
        std::string(captions::kVersionPrefix) + m_state.ProgramVersion);
    nameTheOtherLanguage(french);
}

void LanguageCaptions::applyTable(bool french)
{
    for (const CaptionRow& row : LanguageCaptionTable()) {
        // Both branches are cast to the common base because the conditional operator needs one
        // type for its two results.
        forms::Window& window = row.window == CaptionWindow::Form1
            ? static_cast<forms::Window&>(m_form1)
            : static_cast<forms::Window&>(m_form2);
        const std::string text = chosen(french, row.English, row.French);
        // A row without a control name carries the window's own title.
        if (row.control.empty()) {
            window.setCaption(text);
            continue;
        }
        // Controls are found by name at run time, so a misspelt or renamed one shows up only as a
        // warning here; the remaining rows are still applied.
        forms::Control* control = findControl(window, row.control);
        if (control == nullptr) {
            platform::logWarning("no control " + std::string(row.control) + " for its caption");
            continue;
        }
        // Every control takes a tooltip, but only the kinds known to setControlCaption take a
        // caption.
        if (row.property == CaptionProperty::ToolTipText) {
            control->setToolTipText(text);
        } else if (!setControlCaption(*control, text)) {
            platform::logWarning(std::string(row.control) + " has no caption");
        }
    }
}

void LanguageCaptions::placeTermsOptions(bool french)
{
    using namespace forms::literals;
    windows::Form1Start& start = m_form1.start;
    // Position and width change together with the text. In French this option spans 240 to 4740
    // twips, in English 160 to 4760.
    start.Option1Agree.setLeft(french ? 240_tw : 160_tw);
    start.Option1Agree.setWidth(french ? 4500_tw : 4600_tw);
    start.Option1Agree.setCaption(chosen(french, captions::kAgreeEnglish, captions::kAgreeFrench));
    start.Option2Disagree.setLeft(french ? 120_tw : 60_tw);
    start.Option2Disagree.setWidth(french ? 4460_tw : 4680_tw);
    start.Option2Disagree.setCaption(
        chosen(french, captions::kDisagreeEnglish, captions::kDisagreeFrench));
}

// The link always names the language not shown; a link that already does is left as it is,
// enabled state included.
void LanguageCaptions::nameTheOtherLanguage(bool french)
{
    forms::Label& link = m_form1.start.LblTranslate;
    // With French chosen, a link still offering French is turned to offer English and enabled. A
    // link holding neither text matches no branch and stays as it is.
    if (french && link.caption() == captions::kLinkToFrench) {
        link.setCaption(std::string(captions::kLinkToEnglish));
        link.setEnabled(true);
    } else if (!french && link.caption() == captions::kLinkToEnglish) {
        link.setCaption(std::string(captions::kLinkToFrench));
        link.setEnabled(true);
    }
}

} // namespace corvandel::shell
