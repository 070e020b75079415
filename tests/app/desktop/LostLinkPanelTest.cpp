// SPDX-License-Identifier: GPL-3.0-or-later
// The program on a screen with openbox, in an online game whose opponent's program goes away:
// the lost-link panel stands on top, left unanswered past the move time limit, and then PC
// continue still gives the game window back, where the computer plays on in the opponent's place.
// The opponent is the test itself, listed in the lobby and calling from an address of its own.

#include "GamePlaces.h"
#include "GameProcess.h"
#include "VirtualScreen.h"
#include "online/LobbyRequests.h"
#include "platform/Settings.h"
#include "support/Deadline.h"
#include "support/LobbyServerProcess.h"
#include "support/LoopbackPort.h"
#include "support/PlainSocket.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QRect>
#include <QtEndian>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

namespace corvandel::testing {
namespace {

using namespace std::chrono_literals;

constexpr const char* kOpponentAddress = "127.0.0.2";
constexpr const char* kGameTitle = "Cribbage Corvandel";
constexpr const char* kLobbyTitle = "Online Opponents";
// Each look at the screen runs X tools, which the program needs the processor for.
constexpr auto kLookStep = 250ms;
// Past the move time limit of 30 s.
constexpr auto kPastTheMoveLimit = 35s;
// Where the computer's card shows once it has cut for the deal: the top of its right part, where
// the closed deck alone never stands and the tooltip under the pointer never comes.
constexpr QRect kComputersCutCard(486, 326, 36, 72);
// How much of that place a card face changes at the least; nothing else changes it.
constexpr int kCardFacePixels = 1200;

// True once `holds`, looking every quarter of a second until `deadline` has passed.
bool seenWithin(const std::function<bool()>& holds, std::chrono::milliseconds deadline)
{
    QElapsedTimer clock;
    clock.start();
    while (!holds()) {
        if (clock.elapsed() >= deadline.count()) {
            return false;
        }
        (void)waitUntil([] { return false; }, kLookStep);
    }
    return true;
}

// The screen's pixels, as xwd writes them (a ZPixmap of 32 bits a pixel).
class ScreenShot
{
public:
    static std::optional<ScreenShot> take(const VirtualScreen& screen)
    {
        QProcess xwd;
        xwd.setProcessEnvironment(screen.environment());
        xwd.start("xwd", {"-root", "-silent"});
        if (!xwd.waitForFinished(10000) || xwd.exitCode() != 0) {
            return std::nullopt;
        }
        ScreenShot shot;
        shot.m_bytes = xwd.readAllStandardOutput();
        if (shot.m_bytes.size() < 100 || shot.field(kBitsPerPixel) != 32) {
            return std::nullopt;
        }
        shot.m_pixelsAt = shot.field(kHeaderSize) + shot.field(kColours) * kColourSize;
        return shot;
    }

    // The pixels of `area` whose colour differs clearly from `before`.
    int changedFrom(const ScreenShot& before, const QRect& area) const
    {
        int changed = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                changed += differ(pixel(x, y), before.pixel(x, y)) ? 1 : 0;
            }
        }
        return changed;
    }

private:
    // The header's numbers, each a 32-bit word, most significant byte first.
    static constexpr int kHeaderSize = 0;
    static constexpr int kByteOrder = 7;
    static constexpr int kBitsPerPixel = 11;
    static constexpr int kBytesPerLine = 12;
    static constexpr int kColours = 19;
    static constexpr int kColourSize = 12;

    std::uint32_t field(int index) const
    {
        return qFromBigEndian<std::uint32_t>(m_bytes.constData() + 4 * index);
    }
    static bool differ(std::uint32_t a, std::uint32_t b)
    {
        for (int shift = 0; shift < 24; shift += 8) {
            if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 48) {
                return true;
            }
        }
        return false;
    }
    std::uint32_t pixel(int x, int y) const
    {
        const qsizetype at = m_pixelsAt + qsizetype(y) * field(kBytesPerLine) + qsizetype(x) * 4;
        if (at + 4 > m_bytes.size()) {
            return 0;
        }
        const char* bytes = m_bytes.constData() + at;
        return field(kByteOrder) == 0 ? qFromLittleEndian<std::uint32_t>(bytes)
                                      : qFromBigEndian<std::uint32_t>(bytes);
    }

    QByteArray m_bytes;
    qsizetype m_pixelsAt = 0;
};

class LostLinkPanelTest : public ::testing::Test
{
protected:
    [[nodiscard]] bool onTopAndActive(const std::string& title) const
    {
        const std::vector<XWindow> stacking = screen.clientStacking();
        return !stacking.empty() && screen.title(stacking.back()) == title
            && screen.activeWindow() == stacking.back();
    }

    [[nodiscard]] bool gameWindowCoversTheScreen() const
    {
        const std::vector<XWindow> shown = screen.shownWindowsTitled(kGameTitle);
        return !shown.empty() && screen.geometry(shown.front()).width() == kScreenWidth;
    }

    // The opponent, Bob, lists himself in the lobby; true once the lobby lists Alice to him.
    [[nodiscard]] bool bobFindsAlice() const
    {
        online::ListRequestValues values;
        values.PlayerName = "Bob";
        values.LocalComputerName = "BOBPC";
        values.WinLossText = "0 / 0";
        PlainSocket web(kOpponentAddress, "127.0.0.1", lobby.port());
        const std::optional<PlainReply> reply =
            web.get(online::lobbyUrl("", 1, "", online::ListRequest(values)));
        return reply && reply->body.find("Alice") != std::string::npos;
    }

    VirtualScreen screen {kScreenWidth, kScreenHeight, "openbox"};
    LobbyServerProcess lobby {CORVANDEL_LOBBY_SERVER_PROGRAM, ""};
    std::uint16_t peerPort = freeLoopbackPort();
};

TEST_F(LostLinkPanelTest, PcContinuePastTheMoveLimitLetsTheComputerPlayOn)
{
    ASSERT_EQ(screen.problem(), "") << "the test needs its own screen with a window manager";
    ASSERT_NE(lobby.port(), 0) << lobby.said();
    platform::Settings settings;
    settings.LobbyHost = "http://127.0.0.1:" + std::to_string(lobby.port());
    settings.PeerPort = peerPort;
    settings.LocalAddress = "127.0.0.1";
    GameProcess game(screen, settings);
    ASSERT_EQ(game.problem(), "");

    // Alice agrees to the terms, plays, and goes on the lobby's list.
    ASSERT_TRUE(seenWithin(
        [&] {
            screen.give(kAgreeThenPlay);
            return gameWindowCoversTheScreen();
        },
        180s))
        << "the game window never covered the screen";
    for (const Input& input : {kOptions, kCribOptions, kFindInternetOpponent}) {
        screen.give(input);
    }
    ASSERT_TRUE(seenWithin([&] { return onTopAndActive(kLobbyTitle); }, 20s));
    for (const Input& input : {kLobbyName, kSelectAll}) {
        screen.give(input);
    }
    screen.type("Alice");
    screen.give(kFindOpponent);
    ASSERT_TRUE(seenWithin([&] { return bobFindsAlice(); }, 20s));

    // Bob asks Alice; she accepts, he begins, and the game runs with Alice to cut first.
    PlainSocket bob(kOpponentAddress, "127.0.0.1", peerPort);
    ASSERT_TRUE(bob.open());
    ASSERT_TRUE(seenWithin(
        [&] {
            screen.give(kAccept);
            (void)waitUntil([] { return false; }, 1s);
            EXPECT_TRUE(bob.sendAll("Request|Let Us Begin Game Now"));
            return seenWithin([&] { return onTopAndActive(kGameTitle); }, 4s);
        },
        60s))
        << "the online game never began";
    (void)waitUntil([] { return false; }, 4s);

    // Bob's program goes away while Alice owes her cut, and she leaves the panel unanswered
    // past her move's time limit.
    bob.close();
    ASSERT_TRUE(seenWithin([&] { return onTopAndActive(kLobbyTitle); }, 30s))
        << "the lost-link panel is not on top";
    (void)waitUntil([] { return false; }, kPastTheMoveLimit);
    ASSERT_TRUE(onTopAndActive(kLobbyTitle)) << "the panel still waits for Alice";

    screen.give(kPcContinue);
    ASSERT_TRUE(seenWithin([&] { return onTopAndActive(kGameTitle); }, 20s))
        << "PC continue did not give the game window back";
    const std::optional<ScreenShot> before = ScreenShot::take(screen);
    ASSERT_TRUE(before) << "xwd could not read the screen (scripts/setup installs x11-apps)";
    EXPECT_TRUE(seenWithin(
        [&] {
            const std::optional<ScreenShot> now = ScreenShot::take(screen);
            return now && now->changedFrom(*before, kComputersCutCard) >= kCardFacePixels;
        },
        20s))
        << "the computer did not cut for the deal in the opponent's place";
    EXPECT_TRUE(game.running());
}

} // namespace
} // namespace corvandel::testing
