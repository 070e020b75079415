// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built-in resources as the program has them, which a test may hide or replace by name.

#include "platform/BuiltInResources.h"
#include "platform/Resources.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace corvandel::testing {

class TestResources final : public platform::Resources
{
public:
    void replace(const std::string& name, std::vector<unsigned char> bytes);
    // The resource reads as missing from now on.
    void hide(const std::string& name);

    [[nodiscard]] std::optional<std::span<const unsigned char>> ReadResource(
        std::string_view name) const override;
    void releaseReadBytes() const override { m_builtIn.releaseReadBytes(); }

    // The name of the resource whose bytes these are, "" when none has them.
    [[nodiscard]] std::string nameOf(std::span<const unsigned char> bytes) const;

private:
    platform::BuiltInResources m_builtIn;
    std::map<std::string, std::vector<unsigned char>, std::less<>> m_replaced;
    std::set<std::string, std::less<>> m_hidden;
};

} // namespace corvandel::testing
