// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestResources.h"

#include <EmbeddedResources.h>
#include <algorithm>

namespace corvandel::testing {

// Lays a test's changes over the built-in resources: a read checks the hidden names first, then
// the replacements, then the built-in bytes. replace() and hide() each undo the other for a name,
// so the last call wins.
void TestResources::replace(const std::string& name, std::vector<unsigned char> bytes)
{
    m_hidden.erase(name);
    m_replaced[name] = std::move(bytes);
}

void TestResources::hide(const std::string& name)
{
    m_replaced.erase(name);
    m_hidden.insert(name);
}

std::optional<std::span<const unsigned char>> TestResources::ReadResource(
    std::string_view name) const
{
    if (m_hidden.contains(name)) {
        return std::nullopt;
    }
    if (const auto found = m_replaced.find(name); found != m_replaced.end()) {
        // A view of the stored vector, not a copy: replacing or hiding this name later leaves it
        // dangling.
        return std::span<const unsigned char>(found->second);
    }
    return m_builtIn.ReadResource(name);
}

std::string TestResources::nameOf(std::span<const unsigned char> bytes) const
{
    const auto same = [&](std::span<const unsigned char> candidate) {
        return std::ranges::equal(candidate, bytes);
    };
    for (const auto& [name, replaced] : m_replaced) {
        if (same(replaced)) {
            return name;
        }
    }
    for (const std::string_view name : assets::embeddedResourceNames()) {
        // Read through the overlay, so a hidden resource is skipped and a replaced one no longer
        // matches its built-in bytes.
        const auto found = ReadResource(name);
        if (found && same(*found)) {
            return std::string(name);
        }
    }
    return {};
}

} // namespace corvandel::testing
