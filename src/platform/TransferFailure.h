// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a web transfer ended without its page or file: a number (an HTTP status, the error number
// Qt's network classes give for the same failure, or a file error's), the kind of problem, and
// the part of its text that varies. The text is worded here in either language, so that a French
// player reads it in French, and only in the game's own words: a server's reason phrase, Qt's
// error strings and the system's error messages go to the log alone.

#include <string>

namespace corvandel::platform {

enum class TransferProblem
{
    // Before or around the reply.
    ConnectionRefused,
    ServerNotFound, // the detail names the server
    ConnectionClosed, // closed before any byte of a reply came
    TimedOut,
    SecureConnectionFailed,
    CertificateUntrusted,
    CertificateWrongName,
    CertificateOutOfDate,
    ProxyRefused, // the proxy's address refuses the connection
    ProxyNotFound, // the detail names the proxy
    ProxyDenied, // the number is the proxy's HTTP status
    NetworkFailed,
    UnreadableReply,
    RedirectNotAllowed,
    TooManyRedirects,

    // The reply's head.
    Refused, // the number is the HTTP status, which brings no file
    Compressed,
    Unframed,
    AnnouncedTooLarge, // the detail is the length announced

    // While the body comes.
    LargerThanCap, // the detail is the cap
    Stalled,
    TooSlow, // the detail is the slowest rate kept up
    TooLong,

    // The address and the files.
    NotAWebAddress, // the detail is the address
    CannotMakeFolder, // the detail is the folder
    CannotWrite, // the detail is the file
    CannotName, // the detail is the file
};

struct TransferFailure
{
    int number = 0;
    TransferProblem problem = TransferProblem::NetworkFailed;
    // The game's own words or figures for the text's blank.
    std::string detail;
    // What else the log keeps: the system's or the server's words, never shown to the player.
    std::string logDetail;
    bool operator==(const TransferFailure&) const = default;
};

// The failure's text in English, or in French.
[[nodiscard]] std::string transferFailureText(
    const TransferFailure& failure, bool LanguageIsFrench);

// The standard reason for an HTTP status ("Not Found", French "Introuvable"), or for its class
// when the status is none of the usual ones.
[[nodiscard]] std::string statusReason(int status, bool LanguageIsFrench);

} // namespace corvandel::platform
