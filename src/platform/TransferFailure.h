// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a web transfer ended without its page or file: a number (an HTTP status, the error number
// Qt's network classes give for the same failure, or a file error's), the kind of problem, and
// the part of its text that varies. The text is worded here in either language, so that a French
// player reads it in French.

#include <string>

namespace corvandel::platform {

enum class TransferProblem
{
    // Before or around the reply.
    ConnectionRefused,
    ServerNotFound, // the detail names the server
    ConnectionClosed,
    SecureConnectionFailed, // the detail is the system's words
    NetworkFailed, // the detail is the system's words
    UnreadableReply, // the detail is the reader's words, for a log
    RedirectNotAllowed,
    TooManyRedirects,

    // The reply's head.
    Refused, // the number is the HTTP status, the detail its reason words
    Compressed, // the detail names the compression
    Unframed,
    AnnouncedTooLarge, // the detail is the length announced

    // While the body comes.
    LargerThanCap, // the detail is the cap
    Stalled,
    TooSlow, // the detail is the slowest rate kept up
    TooLong,

    // The address and the files.
    NotAWebAddress, // the detail is the address
    CannotMakeFolder, // the detail is the folder and the system's words
    CannotWrite, // the detail is the file and the system's words
    CannotName, // the detail is the file and the system's words
};

struct TransferFailure
{
    int number = 0;
    TransferProblem problem = TransferProblem::NetworkFailed;
    std::string detail;
    bool operator==(const TransferFailure&) const = default;
};

// The failure's text in English, or in French.
[[nodiscard]] std::string transferFailureText(
    const TransferFailure& failure, bool LanguageIsFrench);

} // namespace corvandel::platform
