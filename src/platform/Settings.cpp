// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Settings.h"

#include "common/IpAddress.h"
#include "common/ReadRegularFile.h"
#include "common/ReplaceFile.h"
#include "platform/Log.h"
#include "platform/WebSite.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <span>
#include <sstream>
#include <string_view>
#include <system_error>
#include <utility>

namespace corvandel::platform {
namespace {

// Turns the settings file into a Settings value and back. Loading starts from the defaults and
// hands the text line by line to readLine, which overwrites a field when the key is known and the
// value passes that field's check, and otherwise tells BadLines, so a bad line costs the others
// nothing. Saving checks the fields first and refuses the whole set if one fails. Both directions
// share these key names: after a rename, files already written have that line reported as unknown.
constexpr std::string_view kWebSiteHostKey = "WebSiteHost";
constexpr std::string_view kLobbyHostKey = "LobbyHost";
constexpr std::string_view kLobbyPassValueKey = "LobbyPassValue";
constexpr std::string_view kLocalAddressKey = "LocalAddress";
constexpr std::string_view kPeerPortKey = "PeerPort";
// Far beyond a few short lines, yet bounded: a huge file in its place must not fill memory.
constexpr std::size_t kSettingsFileLimit = 16 * 1024 * 1024;

// Returns a view into the caller's text, not a copy. Taking '\r' as blank lets files with Windows
// line ends read the same: " a b\r" has first 1 and last 3, so substr(1, 3) gives "a b".
std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// "" leaves the lobby on the web site; otherwise a host as the web site host setting takes it.
bool isLobbyHost(std::string_view host)
{
    return host.empty() || isWebSiteHost(host);
}

bool isOneLine(std::string_view text)
{
    return text.find_first_of("\r\n") == std::string_view::npos;
}

// The bad lines of one read of the file, of which the log hears the first few and their count.
class BadLines
{
public:
    explicit BadLines(std::string fileName)
        : m_fileName(std::move(fileName))
        , m_warnings(m_fileName)
    { }

    void noEquals(std::string_view line)
    {
        // Asked before the message is built, so a line that is not admitted costs no quoting or
        // joining.
        if (m_warnings.admit()) {
            logWarning(m_fileName + ": no '=' in the line " + quotedForLog(line));
        }
    }
    // The file's value for `key` is none it takes.
    void badValue(std::string_view key, std::string_view value, const char* isNo)
    {
        if (m_warnings.admit()) {
            logWarning(m_fileName + ": " + std::string(key) + " " + quotedForLog(value) + " is no "
                + isNo);
        }
    }
    void unknownKey(std::string_view key)
    {
        if (m_warnings.admit()) {
            logWarning(m_fileName + ": unknown setting " + quotedForLog(key));
        }
    }
    void finish() { m_warnings.finish(); }

private:
    // Must stay declared before m_warnings, whose initializer reads it: members are built in
    // declaration order.
    std::string m_fileName;
    CappedWarnings m_warnings;
};

// When a key comes twice, the last value that passes its check wins, since a rejected one leaves
// the field as it was.
void readLine(std::string_view line, Settings& settings, BadLines& bad)
{
    line = trimmed(line);
    // Section headings are skipped like comments, so a key counts the same under whichever heading
    // it stands.
    if (line.empty() || line.front() == '#' || line.front() == ';' || line.front() == '[') {
        return;
    }
    // The first '=' splits the line, so a value may hold more of them: "LobbyPassValue=a=b" gives
    // "a=b".
    const auto equals = line.find('=');
    const std::string_view key = trimmed(line.substr(0, equals));
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view() : trimmed(line.substr(equals + 1));
    if (equals == std::string_view::npos) {
        bad.noEquals(line);
    } else if (key == kWebSiteHostKey) {
        if (isWebSiteHost(value)) {
            // The assignment copies the characters, which it must: the view points into the file's
            // bytes, and those go when loadSettings returns.
            settings.WebSiteHost = value;
        } else {
            bad.badValue(key, value, "host name");
        }
    } else if (key == kLobbyHostKey) {
        if (isLobbyHost(value)) {
            settings.LobbyHost = value;
        } else {
            bad.badValue(key, value, "host name");
        }
    } else if (key == kLocalAddressKey) {
        if (value.empty() || common::isIpAddressLiteral(value)) {
            settings.LocalAddress = value;
        } else {
            bad.badValue(key, value, "IP address");
        }
    } else if (key == kLobbyPassValueKey) {
        settings.LobbyPassValue = value;
    } else if (key == kPeerPortKey) {
        unsigned port = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), port);
        // The whole value must be digits within range: "6464x" stops before the end, "70000"
        // parses but exceeds 65535, and an empty value is a parse error. The range check also
        // keeps the cast below from cutting the number short.
        if (error == std::errc() && end == value.data() + value.size() && port >= 1
            && port <= 65535) {
            settings.PeerPort = std::uint16_t(port);
        } else {
            bad.badValue(key, value, "port number");
        }
    } else {
        bad.unknownKey(key);
    }
}

} // namespace

// The reference points into `settings`, so it must not outlive that object.
const std::string& lobbyHost(const Settings& settings)
{
    return settings.LobbyHost.empty() ? settings.WebSiteHost : settings.LobbyHost;
}

Settings loadSettings(const std::filesystem::path& dataFolder)
{
    const std::filesystem::path file = dataFolder / kSettingsFileName;
    Settings settings;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        // A failed write is merely logged: the game still starts with the defaults.
        if (const auto written = saveSettings(dataFolder, settings); !written) {
            logWarning(written.error());
        }
        return settings;
    }
    // A pipe or device in the file's place must not hang the start.
    const auto bytes = common::readRegularFile(file, kSettingsFileLimit);
    if (!bytes) {
        logWarning("cannot read " + file.string() + " as a file; the default settings apply");
        return settings;
    }
    // Lines are read in place: a file of millions of junk lines costs one pass.
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    BadLines bad(file.string());
    for (std::size_t start = 0; start < text.size();) {
        // The last line may lack its '\n': find then gives npos, and min turns that into the end
        // of the text.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        readLine(text.substr(start, end - start), settings, bad);
        start = end + 1;
    }
    bad.finish();
    return settings;
}

common::Status saveSettings(const std::filesystem::path& dataFolder, const Settings& settings)
{
    // Refuses what would not read back the same: a line break in the pass value would start a new
    // line of the file, and blanks around it would be trimmed away.
    if (!isWebSiteHost(settings.WebSiteHost) || !isLobbyHost(settings.LobbyHost)
        || !(settings.LocalAddress.empty() || common::isIpAddressLiteral(settings.LocalAddress))
        || !isOneLine(settings.LobbyPassValue)
        || trimmed(settings.LobbyPassValue) != settings.LobbyPassValue || settings.PeerPort == 0) {
        return common::failure("these settings cannot be stored as they are");
    }
    // The file is composed afresh from the fields, so comments and unknown keys a player added do
    // not survive a save.
    std::ostringstream text;
    text << "# Corvandel Cribbage settings\n"
         << kWebSiteHostKey << '=' << settings.WebSiteHost << '\n'
         << kLobbyHostKey << '=' << settings.LobbyHost << '\n'
         << kLobbyPassValueKey << '=' << settings.LobbyPassValue << '\n'
         << kPeerPortKey << '=' << settings.PeerPort << '\n'
         << kLocalAddressKey << '=' << settings.LocalAddress << '\n';

    // As the statistics record: a new file, flushed to the disk, renamed over the old one.
    const std::string contents = text.str();
    return common::replaceFile(dataFolder / kSettingsFileName,
        std::span(reinterpret_cast<const std::uint8_t*>(contents.data()), contents.size()));
}

} // namespace corvandel::platform
