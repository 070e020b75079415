// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Controls of one kind under one name, numbered from a given first index (0 or 1). Every access
// checks the index; the array's event handlers receive the element's index.

#include "forms/Container.h"
#include "forms/Mouse.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvandel::forms {

template <typename T> class ControlArray
{
public:
    // Extra arguments go to every element's constructor after the container and the name.
    template <typename... Args>
    ControlArray(
        Container& container, int firstIndex, int count, std::string_view name, const Args&... args)
        : m_firstIndex(firstIndex)
    {
        m_elements.reserve(static_cast<std::size_t>(count));
        for (int index = firstIndex; index < firstIndex + count; ++index) {
            const std::string elementName = std::string(name) + "(" + std::to_string(index) + ")";
            auto element = std::make_unique<T>(container, args..., elementName);
            wire(*element, index);
            m_elements.push_back(std::move(element));
        }
    }
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    int firstIndex() const { return m_firstIndex; }
    int lastIndex() const { return m_firstIndex + count() - 1; }
    int count() const { return static_cast<int>(m_elements.size()); }
    bool contains(int index) const { return index >= m_firstIndex && index <= lastIndex(); }

    // Throws std::out_of_range for an index the array does not hold.
    T& operator[](int index) const
    {
        if (!contains(index)) {
            throw std::out_of_range("no element " + std::to_string(index)
                + " in a control array of " + std::to_string(m_firstIndex) + ".."
                + std::to_string(lastIndex()));
        }
        return *m_elements[static_cast<std::size_t>(index - m_firstIndex)];
    }

    void hideAll()
    {
        for (const auto& element : m_elements) {
            element->setVisible(false);
        }
    }

    // The index of an element, none for a control that is not one of them.
    std::optional<int> indexOf(const Control& control) const
    {
        for (int i = 0; i < count(); ++i) {
            if (m_elements[static_cast<std::size_t>(i)].get() == &control) {
                return m_firstIndex + i;
            }
        }
        return std::nullopt;
    }

    std::function<void(int index)> onClick;
    std::function<void(int index)> onDblClick;
    std::function<void(int index, const MouseEvent&)> onMouseDown;
    std::function<void(int index, const MouseEvent&)> onMouseUp;
    std::function<void(int index, const MouseEvent&)> onMouseMove;

private:
    void wire(T& element, int index)
    {
        element.setIndex(index);
        element.onClick = [this, index] {
            if (onClick) {
                onClick(index);
            }
        };
        element.onDblClick = [this, index] {
            if (onDblClick) {
                onDblClick(index);
            }
        };
        element.onMouseDown = [this, index](const MouseEvent& event) {
            if (onMouseDown) {
                onMouseDown(index, event);
            }
        };
        element.onMouseUp = [this, index](const MouseEvent& event) {
            if (onMouseUp) {
                onMouseUp(index, event);
            }
        };
        element.onMouseMove = [this, index](const MouseEvent& event) {
            if (onMouseMove) {
                onMouseMove(index, event);
            }
        };
    }

    int m_firstIndex;
    std::vector<std::unique_ptr<T>> m_elements;
};

} // namespace corvandel::forms
