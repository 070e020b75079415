// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RecordingBrowser.h"

namespace corvandel::testing {

// Checks the address before the scripted failure, so a bad address gets its own message; only
// pages that pass both are recorded.
common::Status RecordingBrowser::openWebPage(const std::string& url)
{
    if (!platform::isWebAddress(url)) {
        return common::failure("not a web address: " + url);
    }
    if (m_openFails) {
        return common::failure("no browser, as the test asked");
    }
    m_opened.push_back(url);
    return common::success();
}

} // namespace corvandel::testing
