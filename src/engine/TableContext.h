// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every step of the game table works with: the engine's state, the main window's table,
// the services of the other rooms and the App's chance, with the small actions all steps share.

#include "engine/EngineState.h"
#include "engine/OnlineMailbox.h"
#include "engine/TableServices.h"
#include "forms/Picture.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace corvandel::common {
class RandomSource;
}
namespace corvandel::windows {
class Form1;
struct Form1Table;
} // namespace corvandel::windows

namespace corvandel::engine {

class ComputerOpponent;

// The rooms the table calls, wired by the App.
struct TableServices
{
    TableSound& sound;
    TablePictures& pictures;
    TableLayout& layout;
    TableOptions& options;
    TableNotices& notices;
    TableSettings& settings;
    OnlineLink& link;
    ComputerOpponent& opponent;
};

struct TableContext
{
    TableContext(EngineState& state,
        windows::Form1& form1,
        const TableServices& services,
        OnlineMailbox& online,
        common::RandomSource& random,
        std::filesystem::path dataFolder);

    EngineState& state;
    windows::Form1& form1;
    windows::Form1Table& table;
    TableServices services;
    OnlineMailbox& online;
    common::RandomSource& random;
    // Where the statistics file lives.
    std::filesystem::path dataFolder;

    bool french() const;
    // The text of the current language.
    std::string text(std::string_view english, std::string_view french) const;
    bool isOnline() const { return online.OnlineGame; }
    bool isServer() const { return online.MyRole == "Server"; }
    bool isClient() const { return online.MyRole == "Client"; }
    // Online: this machine's player deals.
    bool dealsHere() const { return online.DealerRole == online.MyRole; }

    void sound(std::string_view name) const;
    // A die of n faces: 1..n.
    int die(int faces) const;
    // A value of a die table, listed for faces 1, 2, 3, ... in order.
    template <std::size_t N> int dieTable(const std::array<int, N>& faces) const
    {
        return faces[static_cast<std::size_t>(die(static_cast<int>(N)) - 1)];
    }
    void setMainWindowEnabled(bool enabled) const;

    // The prompt: the same text in `LblDiscardNfo` and `Lblinfo2`, pulsing; keep is "",
    // "KeepMSG" or "Keep-Sound".
    void prompt(const std::string& text, std::string_view keep) const;
    // The status line's text copied into the prompt, pulsing.
    void promptStatusLine(std::string_view keep) const;
    // Pulses the prompt and the status line with the texts they hold.
    void pulse(std::string_view keep) const;
    void setPulseKeep(std::string_view keep) const;

    // The card back in use: `imgCardBack(CardBackIndex)`, or the user's own picture.
    forms::PicturePtr cardBackPicture() const;
    forms::PicturePtr cardFace(common::CardNumber card) const;

    // Stops every timer of the game and clears the words that would let a step go on, so a game
    // that ended or was cancelled can never run on.
    void stopGameSteps() const;

    // Online: sends a game message after recording it for the resend.
    void sendToPeer(std::string_view linkState, std::string_view subtype) const;
    // Online: the player's owed move is done; stops the move countdown.
    void clearPendingAction() const;
    // Online: the player owes a move now; starts the move countdown.
    void owePlayerAction(std::string_view action) const;
    // Online: whether the link left this word in either inbox.
    bool inboxHolds(std::string_view word) const;
    // Online: takes the word when the link left it, so that the next received message may come.
    bool takeInboxWord(std::string_view word) const;
    // Online: what the peer sent cannot be played here; nothing of it is applied.
    void rejectPeerData(std::string_view reason) const;
};

} // namespace corvandel::engine
