// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A panel that holds controls, placed in its container's unit; its own controls are always in
// twips. Disabling or hiding it shuts its controls off too.

#include "forms/Colour.h"
#include "forms/Container.h"
#include "forms/Control.h"
#include "forms/Font.h"
#include "forms/Styles.h"

#include <string>

namespace corvandel::forms {

class Frame : public Control, public Container
{
public:
    explicit Frame(Container& container, std::string_view name = {});
    ~Frame() override;

    const std::string& caption() const { return m_caption; }
    Colour backColor() const { return m_backColor; }
    Colour foreColor() const { return m_foreColor; }
    const Font& font() const { return m_font; }
    BorderStyle borderStyle() const { return m_borderStyle; }

    Window& window() override { return Control::window(); }
    const Window& window() const override { return Control::window(); }
    Control* asControl() override { return this; }
    const Control* asControl() const override { return this; }

    void setCaption(std::string caption);
    void setBackColor(Colour colour);
    void setForeColor(Colour colour);
    void setFont(Font font);
    void setBorderStyle(BorderStyle style);

    void paint(QPainter& painter, const QRect& area) const override;
    // Its back colour fills it.
    bool coversItsArea() const override { return true; }

private:
    std::string m_caption;
    Colour m_backColor = colours::kButtonFace;
    Colour m_foreColor = colours::kBlack;
    Font m_font;
    BorderStyle m_borderStyle = BorderStyle::FixedSingle;
};

} // namespace corvandel::forms
