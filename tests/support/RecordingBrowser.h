// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A browser that remembers the pages opened, refusing what the real one refuses.

#include "platform/Browser.h"

#include <vector>

namespace corvandel::testing {

class RecordingBrowser final : public platform::Browser
{
public:
    [[nodiscard]] const std::vector<std::string>& pagesOpened() const { return m_opened; }
    void setOpenFails(bool fail) { m_openFails = fail; }

    [[nodiscard]] common::Status openWebPage(const std::string& url) override;

private:
    std::vector<std::string> m_opened;
    bool m_openFails = false;
};

} // namespace corvandel::testing
