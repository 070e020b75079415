// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakeResources.h"

namespace corvandel::testing {

// Keeps bytes by name; adding a name again replaces its bytes.
void FakeResources::add(const std::string& name, std::vector<unsigned char> bytes)
{
    m_resources[name] = std::move(bytes);
}

void FakeResources::remove(const std::string& name)
{
    m_resources.erase(name);
}

std::optional<std::span<const unsigned char>> FakeResources::ReadResource(
    std::string_view name) const
{
    const auto found = m_resources.find(name);
    if (found == m_resources.end()) {
        return std::nullopt;
    }
    // A view, not a copy: it must not be used after the name is removed or added again. An empty
    // resource gives an empty span, not nullopt.
    return std::span<const unsigned char>(found->second);
}

} // namespace corvandel::testing
