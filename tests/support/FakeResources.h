// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Resources that a test puts in by name.

#include "platform/Resources.h"

#include <map>
#include <string>
#include <vector>

namespace corvandel::testing {

class FakeResources final : public platform::Resources
{
public:
    void add(const std::string& name, std::vector<unsigned char> bytes);
    void remove(const std::string& name);

    [[nodiscard]] std::optional<std::span<const unsigned char>> ReadResource(
        std::string_view name) const override;

private:
    std::map<std::string, std::vector<unsigned char>, std::less<>> m_resources;
};

} // namespace corvandel::testing
