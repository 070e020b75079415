// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TransferFailure.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace corvandel::platform {
namespace {

struct Wording
{
    TransferProblem problem;
    // "%1" stands for the detail.
    std::string_view english;
    std::string_view french;
};

constexpr std::array kWordings {
    Wording {TransferProblem::ConnectionRefused,
        "the server refuses the connection",
        "le serveur refuse la connexion"},
    Wording {TransferProblem::ServerNotFound,
        "the server %1 is not found",
        "le serveur %1 est introuvable"},
    Wording {TransferProblem::ConnectionClosed,
        "the server closed the connection before its reply",
        "le serveur a fermé la connexion avant sa réponse"},
    Wording {TransferProblem::SecureConnectionFailed,
        "the secure connection to the server failed (%1)",
        "la connexion sécurisée au serveur a échoué (%1)"},
    Wording {TransferProblem::NetworkFailed, "network error (%1)", "erreur de réseau (%1)"},
    Wording {TransferProblem::UnreadableReply,
        "the server's reply cannot be read",
        "la réponse du serveur est illisible"},
    Wording {TransferProblem::RedirectNotAllowed,
        "the server redirects to an address that is not allowed",
        "le serveur redirige vers une adresse non permise"},
    Wording {TransferProblem::TooManyRedirects,
        "the server redirects too many times",
        "le serveur redirige trop de fois"},
    Wording {TransferProblem::Refused, "%1", "%1"},
    Wording {TransferProblem::Compressed,
        "the server sends the download compressed (%1), though asked for it as it is",
        "le serveur envoie le téléchargement compressé (%1) alors qu'il a été demandé tel quel"},
    Wording {TransferProblem::Unframed,
        "the server sends the download without its length",
        "le serveur envoie le téléchargement sans sa longueur"},
    Wording {TransferProblem::AnnouncedTooLarge,
        "the download is too large (%1 bytes announced)",
        "le téléchargement est trop gros (%1 octets annoncés)"},
    Wording {TransferProblem::LargerThanCap,
        "the download is larger than %1 bytes",
        "le téléchargement dépasse %1 octets"},
    Wording {TransferProblem::Stalled,
        "nothing came from the server in time",
        "rien n'est venu du serveur à temps"},
    Wording {TransferProblem::TooSlow,
        "the download is slower than %1 bytes a second",
        "le téléchargement est plus lent que %1 octets par seconde"},
    Wording {TransferProblem::TooLong,
        "the download took too long",
        "le téléchargement a pris trop de temps"},
    Wording {TransferProblem::NotAWebAddress, "not a web address: %1", "pas une adresse web : %1"},
    Wording {TransferProblem::CannotMakeFolder,
        "cannot make the folder %1",
        "impossible de créer le dossier %1"},
    Wording {TransferProblem::CannotWrite, "cannot write %1", "impossible d'écrire %1"},
    Wording {TransferProblem::CannotName,
        "cannot name the download %1",
        "impossible de nommer le téléchargement %1"},
};

// The same, for a detail from the server that a player could not read.
constexpr std::array kWordingsWithoutServerWords {
    Wording {TransferProblem::Refused, "refused by the server", "refusé par le serveur"},
    Wording {TransferProblem::Compressed,
        "the server sends the download compressed, though asked for it as it is",
        "le serveur envoie le téléchargement compressé alors qu'il a été demandé tel quel"},
};

// The longest detail from a server shown: its words are its own, and may be long.
constexpr std::size_t kLongestServerWords = 60;

// Printable ASCII words of a sensible length, or nothing.
std::string serverWords(const std::string& words)
{
    const bool printable = std::ranges::all_of(words, [](char c) { return c >= ' ' && c <= '~'; });
    return printable && words.size() <= kLongestServerWords ? words : std::string();
}

} // namespace

std::string transferFailureText(const TransferFailure& failure, bool LanguageIsFrench)
{
    const auto withoutWords =
        std::ranges::find(kWordingsWithoutServerWords, failure.problem, &Wording::problem);
    const bool fromServer = withoutWords != kWordingsWithoutServerWords.end();
    const std::string detail = fromServer ? serverWords(failure.detail) : failure.detail;
    const Wording& wording = fromServer && detail.empty()
        ? *withoutWords
        : *std::ranges::find(kWordings, failure.problem, &Wording::problem);
    std::string text(LanguageIsFrench ? wording.french : wording.english);
    if (const std::size_t slot = text.find("%1"); slot != std::string::npos) {
        text.replace(slot, 2, detail);
    }
    return text;
}

} // namespace corvandel::platform
