// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AboutTexts.h"

#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/ReadableText.h"
#include "windows/Form2.h"

#include <initializer_list>

namespace corvandel::shell {

namespace {

// Chooses text colours by the picture under each text. buttonOf tells the links apart by their
// address, and a label that is neither of the first two counts as the third link.
// showAboutTextsReadable colours the whole box through it, and readableLinkColour also serves a
// single link when its wanted colour changes.
const forms::Image& buttonOf(const windows::Form2About& about, const forms::Label& link)
{
    if (&link == &about.LabelGetVer) {
        return about.ImgUpdater;
    }
    if (&link == &about.LblWebsitehome) {
        return about.ImgUpdater2;
    }
    return about.ImgUpdater3;
}

} // namespace

void showAboutTextsReadable(windows::Form2About& about)
{
    const forms::Image& titleGround = about.ImgAbtTop.picture() ? about.ImgAbtTop : about.ImgNow;
    forms::showReadable(about.Label30, about.Label30.foreColor(), titleGround);
    // Read before the loop, whose first step may change the version label itself; the other texts
    // would then start from the changed colour.
    const forms::Colour rest = about.LblVersionQ.foreColor();
    for (forms::Label* text :
        {&about.LblVersionQ, &about.LblAcknowledge, &about.LblCreditsList, &about.Label34}) {
        forms::showReadable(*text, rest, about.ImgNow);
    }
    for (forms::Label* link : {&about.LabelGetVer, &about.LblWebsitehome, &about.LblSupport}) {
        link->setForeColor(readableLinkColour(about, *link, rest));
    }
}

forms::Colour readableLinkColour(
    const windows::Form2About& about, const forms::Label& link, forms::Colour wanted)
{
    const std::optional<forms::Colour> ground =
        forms::pictureColourUnder(link, buttonOf(about, link));
    // With no colour found under the link there is nothing to compare with, and the wanted colour
    // is used unchanged.
    return ground ? forms::readableColour(wanted, *ground, link.font()) : wanted;
}

} // namespace corvandel::shell
