// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TransferFailure.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace corvandel::platform {
namespace {

// One row of kWordings: a problem and its sentence in each language. The views point at string
// literals, so a row owns no text and stays valid for the whole run.
struct Wording
{
    TransferProblem problem;
    // "%1" stands for the detail, "%2" for the standard reason of the number.
    std::string_view english;
    // Must hold the same slots as the English text, or a French player would miss the detail or
    // the reason.
    std::string_view french;
};

// transferFailureText() finds a row by its problem, so the order of the rows is free, but each
// value of TransferProblem needs one: a new value must get its row here together with its place in
// the enum. If a problem had two rows, the first would win. Refused is "%2" alone, so its whole
// text is the reason of the status. The array's length follows from the rows.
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
    Wording {TransferProblem::TimedOut,
        "the server did not answer in time",
        "le serveur n'a pas répondu à temps"},
    Wording {TransferProblem::SecureConnectionFailed,
        "the secure connection to the server failed",
        "la connexion sécurisée au serveur a échoué"},
    Wording {TransferProblem::CertificateUntrusted,
        "the server's certificate is not from a trusted authority",
        "le certificat du serveur ne vient pas d'une autorité de confiance"},
    Wording {TransferProblem::CertificateWrongName,
        "the server's certificate is for another name",
        "le certificat du serveur est pour un autre nom"},
    Wording {TransferProblem::CertificateOutOfDate,
        "the server's certificate has expired or is not valid yet",
        "le certificat du serveur a expiré ou n'est pas encore valide"},
    Wording {TransferProblem::ProxyRefused,
        "the proxy refuses the connection",
        "le proxy refuse la connexion"},
    Wording {
        TransferProblem::ProxyNotFound, "the proxy %1 is not found", "le proxy %1 est introuvable"},
    Wording {TransferProblem::ProxyDenied,
        "the proxy does not let the request through (%2)",
        "le proxy ne laisse pas passer la requête (%2)"},
    Wording {TransferProblem::NetworkFailed, "network error", "erreur de réseau"},
    Wording {TransferProblem::UnreadableReply,
        "the server's reply cannot be read",
        "la réponse du serveur est illisible"},
    Wording {TransferProblem::RedirectNotAllowed,
        "the server redirects to an address that is not allowed",
        "le serveur redirige vers une adresse non permise"},
    Wording {TransferProblem::TooManyRedirects,
        "the server redirects too many times",
        "le serveur redirige trop de fois"},
    Wording {TransferProblem::Refused, "%2", "%2"},
    Wording {TransferProblem::Compressed,
        "the server sends the download compressed, though asked for it as it is",
        "le serveur envoie le téléchargement compressé alors qu'il a été demandé tel quel"},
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

// A number with its reason in both languages. kReasons and kClassReasons share the type, so
// statusReason() can keep a row of either one in the same variable and finish the same way for
// both.
struct Reason
{
    // The full status in kReasons (404), only its hundreds in kClassReasons (4).
    int status;
    std::string_view english;
    std::string_view french;
};

// The statuses with a reason of their own. 200 is not among them: it falls through to its class
// and reads "Success Without Content", which fits a report about a transfer that brought no file.
// A status added here takes precedence over its class, and the order of the rows does not matter
// to the search.
constexpr std::array kReasons {
    Reason {204, "No Content", "Aucun contenu"},
    Reason {205, "Reset Content", "Contenu réinitialisé"},
    Reason {300, "Multiple Choices", "Choix multiples"},
    Reason {301, "Moved Permanently", "Déplacé définitivement"},
    Reason {302, "Found", "Déplacé temporairement"},
    Reason {303, "See Other", "Voir ailleurs"},
    Reason {304, "Not Modified", "Non modifié"},
    Reason {305, "Use Proxy", "Passer par le proxy"},
    Reason {307, "Temporary Redirect", "Redirection temporaire"},
    Reason {308, "Permanent Redirect", "Redirection permanente"},
    Reason {400, "Bad Request", "Requête incorrecte"},
    Reason {401, "Unauthorized", "Authentification requise"},
    Reason {402, "Payment Required", "Paiement requis"},
    Reason {403, "Forbidden", "Accès interdit"},
    Reason {404, "Not Found", "Introuvable"},
    Reason {405, "Method Not Allowed", "Méthode non autorisée"},
    Reason {406, "Not Acceptable", "Non acceptable"},
    Reason {407, "Proxy Authentication Required", "Authentification par le proxy requise"},
    Reason {408, "Request Timeout", "Délai de la requête dépassé"},
    Reason {409, "Conflict", "Conflit"},
    Reason {410, "Gone", "Disparu"},
    Reason {411, "Length Required", "Longueur requise"},
    Reason {412, "Precondition Failed", "Précondition non remplie"},
    Reason {413, "Content Too Large", "Contenu trop volumineux"},
    Reason {414, "URI Too Long", "Adresse trop longue"},
    Reason {415, "Unsupported Media Type", "Type de contenu non pris en charge"},
    Reason {416, "Range Not Satisfiable", "Plage non satisfaisable"},
    Reason {417, "Expectation Failed", "Attente non satisfaite"},
    Reason {421, "Misdirected Request", "Requête mal dirigée"},
    Reason {422, "Unprocessable Content", "Contenu impossible à traiter"},
    Reason {425, "Too Early", "Trop tôt"},
    Reason {426, "Upgrade Required", "Mise à niveau requise"},
    Reason {428, "Precondition Required", "Précondition requise"},
    Reason {429, "Too Many Requests", "Trop de requêtes"},
    Reason {431, "Request Header Fields Too Large", "En-têtes de la requête trop grands"},
    Reason {451, "Unavailable For Legal Reasons", "Indisponible pour raisons légales"},
    Reason {500, "Internal Server Error", "Erreur interne du serveur"},
    Reason {501, "Not Implemented", "Non implémenté"},
    Reason {502, "Bad Gateway", "Mauvaise passerelle"},
    Reason {503, "Service Unavailable", "Service indisponible"},
    Reason {504, "Gateway Timeout", "Délai de la passerelle dépassé"},
    Reason {505, "HTTP Version Not Supported", "Version HTTP non prise en charge"},
    Reason {507, "Insufficient Storage", "Espace insuffisant"},
    Reason {508, "Loop Detected", "Boucle détectée"},
    Reason {511, "Network Authentication Required", "Authentification réseau requise"},
};

// A status of no row, by its hundreds.
constexpr std::array kClassReasons {
    Reason {1, "Informational Reply", "Réponse d'information"},
    Reason {2, "Success Without Content", "Succès sans contenu"},
    Reason {3, "Redirection Without Address", "Redirection sans adresse"},
    Reason {4, "Client Error", "Erreur du client"},
    Reason {5, "Server Error", "Erreur du serveur"},
};

// Puts the value in place of the slot's first occurrence, whatever their lengths: "cannot write
// %1" with "save.dat" becomes "cannot write save.dat". An empty value just removes the slot, and a
// text without the slot stays as it is.
void fill(std::string& text, std::string_view slot, const std::string& value)
{
    if (const std::size_t at = text.find(slot); at != std::string::npos) {
        text.replace(at, slot.size(), value);
    }
}

} // namespace

// Goes from the exact status to its class and then to a fixed text, so any number gets an answer:
// 404 has a row and gives "Not Found", 418 has none and gives the "Client Error" of class 4, and
// 999 has not even a class and gives "Unknown Status".
std::string statusReason(int status, bool LanguageIsFrench)
{
    auto reason = std::ranges::find(kReasons, status, &Reason::status);
    if (reason == kReasons.end()) {
        // Integer division drops the last two digits: 599 gives 5, "Server Error". A number below
        // 100 gives 0 or less, which has no row either.
        reason = std::ranges::find(kClassReasons, status / 100, &Reason::status);
        if (reason == kClassReasons.end()) {
            return LanguageIsFrench ? "Statut inconnu" : "Unknown Status";
        }
    }
    // Either table's row ends here. The view is copied into a string that the caller owns.
    return std::string(LanguageIsFrench ? reason->french : reason->english);
}

// Picks the sentence by the problem and the language, then fills in the detail and the reason of
// the number. ProxyDenied with 407 reads "the proxy does not let the request through (Proxy
// Authentication Required)"; AnnouncedTooLarge with the detail "5000000" reads "the download is
// too large (5000000 bytes announced)". logDetail is not read here, so logging it is left to
// others.
std::string transferFailureText(const TransferFailure& failure, bool LanguageIsFrench)
{
    // Dereferenced without a test: this relies on kWordings having a row for every
    // TransferProblem.
    const Wording& wording = *std::ranges::find(kWordings, failure.problem, &Wording::problem);
    std::string text(LanguageIsFrench ? wording.french : wording.english);
    fill(text, "%1", failure.detail);
    fill(text, "%2", statusReason(failure.number, LanguageIsFrench));
    return text;
}

} // namespace corvandel::platform
