// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fixed array indexed from 1, as the game numbers hand slots, deck positions and show steps.

#include <array>
#include <cassert>
#include <cstddef>

namespace corvandel::engine {

template <typename T, int N> class OneBased
{
public:
    static constexpr int size() { return N; }

    constexpr T& operator[](int index)
    {
        assert(index >= 1 && index <= N);
        return m_items[static_cast<std::size_t>(index - 1)];
    }
    constexpr const T& operator[](int index) const
    {
        assert(index >= 1 && index <= N);
        return m_items[static_cast<std::size_t>(index - 1)];
    }
    constexpr void fill(const T& value) { m_items.fill(value); }

    constexpr auto begin() { return m_items.begin(); }
    constexpr auto end() { return m_items.end(); }
    constexpr auto begin() const { return m_items.begin(); }
    constexpr auto end() const { return m_items.end(); }

    constexpr bool operator==(const OneBased&) const = default;

private:
    std::array<T, static_cast<std::size_t>(N)> m_items {};
};

} // namespace corvandel::engine
