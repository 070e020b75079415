// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesktopBrowser.h"

#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <gtest/gtest.h>

#include <vector>

namespace corvandel::platform {
namespace {

// Checks which addresses count as web pages and which of them reach the desktop's browser. One
// table serves both checks: the parameterised test asks isWebAddress about one row at a time, and
// the fixture's test sends the whole table through one DesktopBrowser. Handlers registered with
// QDesktopServices collect the opened addresses in a list.
struct BrowserRow
{
    const char* name;
    const char* url;
    bool isWeb;
};

// The order matters: the web rows must appear in the same order in the list that the
// DesktopBrowser test expects, so a new web row needs an entry there too.
constexpr BrowserRow kBrowserRows[] = {
    {"HttpPage", "http://corvandel-cribbage.example/index.php", true},
    {"HttpsPageWithQuery", "https://example.org/Software_show.php?soft_num=4113", true},
    {"UpperCaseScheme", "HTTP://example.org/", true},
    {"HostWithPort", "http://127.0.0.1:8080/x", true},
    {"LocalFile", "file:///etc/passwd", false},
    {"Script", "javascript:alert(1)", false},
    {"Mail", "mailto:player@example.org", false},
    {"Ftp", "ftp://example.org/file", false},
    {"ProgramPath", "/usr/bin/xterm", false},
    {"RelativeAddress", "index.php", false},
    {"NoHost", "http:///index.php", false},
    {"Empty", "", false},
    {"SpaceInHost", "http://exa mple.org/", false},
};

class WebAddressTest : public ::testing::TestWithParam<BrowserRow>
{ };

TEST_P(WebAddressTest, OnlyHttpAndHttpsWithAHostAreWebAddresses)
{
    EXPECT_EQ(isWebAddress(GetParam().url), GetParam().isWeb);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WebAddressTest, ::testing::ValuesIn(kBrowserRows), [](const auto& info) {
        return std::string(info.param.name);
    });

// Stands in for the desktop's browser, so the test opens none.
class OpenedPages : public QObject
{
    Q_OBJECT
public:
    std::vector<std::string> urls;

public slots:
    void open(const QUrl& url) { urls.push_back(url.toString().toStdString()); }
};

class DesktopBrowserTest : public ::testing::Test
{
protected:
    DesktopBrowserTest()
    {
        // Schemes that must be refused get a handler too, so one opened by mistake is recorded
        // here instead of starting a program.
        for (const char* scheme : {"http", "https", "file", "ftp", "mailto", "javascript"}) {
            QDesktopServices::setUrlHandler(scheme, &pages, "open");
        }
    }
    ~DesktopBrowserTest() override
    {
        // Qt keeps a pointer to pages, so the handlers go in the destructor's body, before the
        // members are destroyed.
        for (const char* scheme : {"http", "https", "file", "ftp", "mailto", "javascript"}) {
            QDesktopServices::unsetUrlHandler(scheme);
        }
    }

    OpenedPages pages;
    DesktopBrowser browser;
};

TEST_F(DesktopBrowserTest, OpensWebPagesAndRefusesEverythingElse)
{
    for (const BrowserRow& row : kBrowserRows) {
        EXPECT_EQ(bool(browser.openWebPage(row.url)), row.isWeb) << row.url;
    }
    EXPECT_EQ(pages.urls,
        (std::vector<std::string> {"http://corvandel-cribbage.example/index.php",
            "https://example.org/Software_show.php?soft_num=4113",
            "http://example.org/",
            "http://127.0.0.1:8080/x"}));
}

} // namespace
} // namespace corvandel::platform

#include "BrowserTest.moc"
