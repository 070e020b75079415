// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A bar that fills from the left as a value goes from its minimum to its maximum.

#include "forms/Control.h"

namespace corvandel::forms {

class ProgressBar : public Control
{
public:
    explicit ProgressBar(Container& container, std::string_view name = {});

    int min() const { return m_min; }
    int max() const { return m_max; }
    int value() const { return m_value; }

    // The range keeps min below max; the value is held inside it.
    void setRange(int min, int max);
    void setValue(int value);

    void paint(QPainter& painter, const QRect& area) const override;

private:
    int m_min = 0;
    int m_max = 100;
    int m_value = 0;
};

} // namespace corvandel::forms
