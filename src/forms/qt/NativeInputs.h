// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Native Qt inputs for the controls that take typing or list choices (text boxes, rich text and
// the file, folder and drive lists), kept in step with the model both ways.

class QWidget;

namespace corvandel::forms {
class Control;
}

namespace corvandel::forms::qt {

// Whether the control is shown by a native input.
bool hasNativeInput(const Control& control);
// A new native input for the control, Qt-parented to parent, that passes the user's edits and
// choices to the model.
QWidget* createNativeInput(Control& control, QWidget* parent);
// Cuts every tie from a native input to its control, for a control that is going away.
void detachNativeInput(QWidget& native);
// Text, items, choice, font, colours, place, visibility and enabled state from the model.
void syncNativeInput(const Control& control, QWidget& native);

} // namespace corvandel::forms::qt
