// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The query of a lobby request: key=value pairs joined by "&", decoded as a web form's are.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvandel::lobbyserver {

struct QueryField
{
    std::string key;
    std::string value;
    bool operator==(const QueryField&) const = default;
};

class LobbyQuery
{
public:
    // The fields in the order they came, "%XX" and "+" decoded; nullopt for a broken escape or
    // a key or value that is no UTF-8.
    [[nodiscard]] static std::optional<LobbyQuery> parse(std::string_view query);

    [[nodiscard]] const std::vector<QueryField>& fields() const { return m_fields; }
    // The value of the first field named `key`.
    [[nodiscard]] std::optional<std::string> value(std::string_view key) const;

private:
    std::vector<QueryField> m_fields;
};

} // namespace corvandel::lobbyserver
