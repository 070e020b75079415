// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GoCaption.h"

#include "forms/Label.h"
#include "forms/ReadableText.h"

#include <utility>

namespace corvandel::engine {

// Sets text and size and makes the label visible before the colour is chosen, because that choice
// looks at the label as shown.
void showGoCaption(forms::Label& label, std::string caption, double sizePoints)
{
    label.setCaption(std::move(caption));
    label.setFontSize(sizePoints);
    label.setVisible(true);
    forms::showReadableWhereShown(label, forms::colours::kBlack);
}

} // namespace corvandel::engine
