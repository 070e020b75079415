// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the receiving side of the peer link with the game table behind it. The first byte
// chooses the end ('C' the Client, else the Server) and the second the table's chance; every
// following line arrives as one piece on that end of a running online game, the clock and the
// player moving on between pieces. Whatever arrives, the table must keep its invariants: hands of
// distinct cards, a crib of four, a count of at most 31, scores within the target, and a main
// window never left locked with nothing pending.
//
// A lost link is answered with PC continue, so the table goes on offline. A table is costly to
// build, so each end's table serves a run of inputs: before each input its game is cancelled, its
// link closed and its words and records forgotten, and it starts afresh.

#include "rig/OnlineRig.h"

#include <QGuiApplication>
#include <QtGlobal>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using corvandel::online::LinkRole;
using corvandel::testing::OnlineRig;
using std::chrono::milliseconds;

// Between two pieces: the time a peer's next message may take.
constexpr int kStepsBetweenPieces = 1;
constexpr int kStepsAtTheEnd = 4;
constexpr milliseconds kStep {750};
// A table serves this many inputs before it is built anew.
constexpr int kInputsPerTable = 200;

void ignoreMessages(QtMsgType, const QMessageLogContext&, const QString&) { }

void check(const OnlineRig& rig)
{
    const std::vector<std::string> broken = rig.brokenInvariants();
    if (!broken.empty()) {
        std::fprintf(stderr, "invariant broken: %s\n", broken.front().c_str());
        std::abort();
    }
}

void moveOn(OnlineRig& rig, int steps)
{
    for (int step = 0; step < steps; ++step) {
        rig.playerActs();
        rig.advance(kStep);
        check(rig);
    }
}

// Ends whatever the last input left running and starts a new online game.
void startAfresh(OnlineRig& rig, unsigned seed)
{
    if (!rig.state().NoGameRunning) {
        rig.engine.LblCancelGame_Click();
    }
    rig.online.closeLinkQuietly();
    for (const LinkRole end : {LinkRole::Client, LinkRole::Server}) {
        if (rig.online.link().state(end) != corvandel::platform::PeerSocketState::Closed) {
            rig.online.link().close(end, corvandel::online::CloseKind::Quiet);
        }
    }
    corvandel::windows::Form1Online& timers = rig.form1.online;
    for (corvandel::forms::Timer* timer : {&timers.TimerConfirmSent,
             &timers.TimerNeedData,
             &timers.Timer2PyrLimit,
             &timers.TimerPeerWatch,
             &timers.TimerReadClient,
             &timers.TimerReadServer}) {
        timer->setEnabled(false);
    }
    rig.mailbox = corvandel::engine::OnlineMailbox {};
    rig.lobby.openings.clear();
    rig.lobby.panels.clear();
    rig.lobby.agreements.clear();
    rig.lobby.connectionRequests.clear();
    rig.sound.sounds.clear();
    rig.layout.pulses.clear();
    rig.pictures.pictureRequests.clear();
    rig.pictures.glowsStopped.clear();
    rig.pictures.digitSets.clear();
    // After a lost link the player lets the computer go on, as the lobby's panel offers.
    rig.lobby.onOpening = [&rig] {
        if (rig.mailbox.LinkState.starts_with("Connection-Lost-Tell-")) {
            rig.desktop.post([&rig] {
                rig.mailbox.LinkState.clear();
                rig.online.PC_Take_Over();
            });
        }
    };
    rig.random.reseed(seed);
    rig.form1.setEnabled(true);
    rig.connect();
    rig.beginOnlineGame();
}

struct Tables
{
    std::array<std::unique_ptr<OnlineRig>, 2> rigs;
    std::array<int, 2> inputsServed {};

    OnlineRig& forEnd(LinkRole role)
    {
        const std::size_t index = role == LinkRole::Client ? 0 : 1;
        if (!rigs[index] || inputsServed[index] >= kInputsPerTable) {
            rigs[index].reset();
            rigs[index] = std::make_unique<OnlineRig>(1, role);
            inputsServed[index] = 0;
        }
        ++inputsServed[index];
        return *rigs[index];
    }
};

Tables& tables()
{
    static Tables kept;
    return kept;
}

} // namespace

// Each input allocates and frees much: a smaller quarantine of freed memory and no filling of
// new blocks keep a run fast; use-after-free of recent blocks and overflows are still caught.
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=64:max_malloc_fill_size=0";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(ignoreMessages);
    // The one application object of the process, for the pictures and fonts of the table.
    static QGuiApplication application(*argc, *argv);
    // The kept tables hold memory from one input to the next, which the check for leaks after
    // each input would stop to look at every time; leaks are still looked for at the end.
    static std::vector<char*> arguments(*argv, *argv + *argc);
    static std::string noLeakCheckPerInput = "-detect_leaks=0";
    arguments.insert(arguments.begin() + 1, noLeakCheckPerInput.data());
    arguments.push_back(nullptr);
    *argv = arguments.data();
    *argc = static_cast<int>(arguments.size()) - 1;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) {
        return 0;
    }
    const LinkRole role = data[0] == 'C' ? LinkRole::Client : LinkRole::Server;
    OnlineRig& rig = tables().forEnd(role);
    startAfresh(rig, static_cast<unsigned>(data[1]));
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
        rig.arrive(std::string(bytes.substr(at, end - at)));
        check(rig);
        moveOn(rig, kStepsBetweenPieces);
        at = end + 1;
    }
    moveOn(rig, kStepsAtTheEnd);
    return 0;
}
