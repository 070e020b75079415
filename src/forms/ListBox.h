// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the file, folder and drive lists share: a list of texts with one chosen line.

#include "forms/Colour.h"
#include "forms/Control.h"
#include "forms/Font.h"

#include <string>
#include <vector>

namespace corvandel::forms {

class ListBox : public Control
{
public:
    ListBox(Container& container, std::string_view name);

    const std::vector<std::string>& items() const { return m_items; }
    // The chosen line, -1 for none.
    int listIndex() const { return m_listIndex; }
    const Font& font() const { return m_font; }
    Colour foreColor() const { return m_foreColor; }
    Colour backColor() const { return m_backColor; }
    bool clicksOnAnyButton() const override { return false; }
    bool takesFocus() const override { return true; }
    // The line under a point of the control, -1 for none.
    int itemAt(Point point) const;

    // Chooses a line (-1 for none) and runs the list's reaction when it changes.
    void setListIndex(int index);
    void setFont(Font font);
    void setForeColor(Colour colour);
    void setBackColor(Colour colour);
    void pressAt(Point point) override;
    void performClick() override;

    void paint(QPainter& painter, const QRect& area) const override;

protected:
    void setItems(std::vector<std::string> items);
    // Chooses a line without the reaction.
    void setListIndexQuietly(int index) { chooseLine(index); }
    // What choosing another line does; by default it runs Click.
    virtual void listIndexChanged();

private:
    // Returns whether the chosen line changed.
    bool chooseLine(int index);

    std::vector<std::string> m_items;
    int m_listIndex = -1;
    Font m_font;
    Colour m_foreColor = colours::kBlack;
    Colour m_backColor = colours::kWhite;
};

} // namespace corvandel::forms
