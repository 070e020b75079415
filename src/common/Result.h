// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A value or the text of why there is none: the project's expected-failure return type.

#include <cassert>
#include <string>
#include <system_error>
#include <utility>
#include <variant>

namespace corvandel::common {

struct Error
{
    std::string text;
    std::error_code code; // the system's reason, when it gave one
    bool operator==(const Error&) const = default;
};

template <typename T> class [[nodiscard]] Result
{
public:
    Result(T value)
        : m_state(std::move(value))
    { }
    Result(Error error)
        : m_state(std::move(error))
    { }

    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }
    const T& value() const
    {
        assert(ok());
        return std::get<T>(m_state);
    }
    T& value()
    {
        assert(ok());
        return std::get<T>(m_state);
    }
    const std::string& error() const
    {
        assert(!ok());
        return std::get<Error>(m_state).text;
    }
    const std::error_code& errorCode() const
    {
        assert(!ok());
        return std::get<Error>(m_state).code;
    }

private:
    std::variant<T, Error> m_state;
};

// For operations that return nothing but may fail.
struct Done
{
    bool operator==(const Done&) const = default;
};
using Status = Result<Done>;

inline Status success()
{
    return Done {};
}

inline Error failure(std::string text, std::error_code code = {})
{
    return Error {std::move(text), code};
}

} // namespace corvandel::common
