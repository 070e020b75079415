// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TransferFailure.h"

#include <gtest/gtest.h>

#include <string>

namespace corvandel::platform {
namespace {

struct WordingRow
{
    const char* name;
    int number;
    TransferProblem problem;
    const char* detail;
    // Words the player must never read.
    const char* logDetail;
    const char* english;
    const char* french;
};

constexpr WordingRow kWordings[] = {
    {"CompressedLeavesTheServersCodingToTheLog",
        399,
        TransferProblem::Compressed,
        "",
        "\"gzip\"",
        "the server sends the download compressed, though asked for it as it is",
        "le serveur envoie le téléchargement compressé alors qu'il a été demandé tel quel"},
    {"RefusalGivesTheStandardReasonNotTheServers",
        403,
        TransferProblem::Refused,
        "",
        "Update moved: get it from http://evil.example/fix",
        "Forbidden",
        "Accès interdit"},
    {"NotFound", 404, TransferProblem::Refused, "", "Not Found", "Not Found", "Introuvable"},
    {"NoContent", 204, TransferProblem::Refused, "", "", "No Content", "Aucun contenu"},
    {"UnusualClientErrorGivesItsClass",
        499,
        TransferProblem::Refused,
        "",
        "Whatever",
        "Client Error",
        "Erreur du client"},
    {"UnusualServerErrorGivesItsClass",
        599,
        TransferProblem::Refused,
        "",
        "",
        "Server Error",
        "Erreur du serveur"},
    {"StatusOfNoClass", 999, TransferProblem::Refused, "", "", "Unknown Status", "Statut inconnu"},
    {"ProxyDeniedGivesTheProxysStatusReason",
        407,
        TransferProblem::ProxyDenied,
        "",
        "Proxy denied connection",
        "the proxy does not let the request through (Proxy Authentication Required)",
        "le proxy ne laisse pas passer la requête (Authentification par le proxy requise)"},
    {"UntrustedCertificateLeavesQtsWordsToTheLog",
        6,
        TransferProblem::CertificateUntrusted,
        "",
        "The certificate is self-signed, and untrusted",
        "the server's certificate is not from a trusted authority",
        "le certificat du serveur ne vient pas d'une autorité de confiance"},
    {"NetworkFailureLeavesQtsWordsToTheLog",
        99,
        TransferProblem::NetworkFailed,
        "",
        "Network unreachable",
        "network error",
        "erreur de réseau"},
    {"TooSlowGivesTheSlowestRate",
        4,
        TransferProblem::TooSlow,
        "1024",
        "",
        "the download is slower than 1024 bytes a second",
        "le téléchargement est plus lent que 1024 octets par seconde"},
    {"UnreadableReplyKeepsTheReadersWordsForTheLog",
        399,
        TransferProblem::UnreadableReply,
        "",
        "reply head too long",
        "the server's reply cannot be read",
        "la réponse du serveur est illisible"},
    {"ServerNotFoundNamesIt",
        3,
        TransferProblem::ServerNotFound,
        "www.example.net",
        "Host not found",
        "the server www.example.net is not found",
        "le serveur www.example.net est introuvable"},
    {"UnwritableFileNamesItButNotTheSystemsWords",
        13,
        TransferProblem::CannotWrite,
        "/data/Updates/CorvandelCribbage.exe.part",
        "Permission denied",
        "cannot write /data/Updates/CorvandelCribbage.exe.part",
        "impossible d'écrire /data/Updates/CorvandelCribbage.exe.part"},
};

class TransferFailureWordingTest : public ::testing::TestWithParam<WordingRow>
{ };

TEST_P(TransferFailureWordingTest, ReadsInTheLanguageOfThePlayerInTheGamesOwnWords)
{
    const WordingRow& row = GetParam();
    const TransferFailure failure {row.number, row.problem, row.detail, row.logDetail};
    EXPECT_EQ(transferFailureText(failure, false), row.english);
    EXPECT_EQ(transferFailureText(failure, true), row.french);
}

INSTANTIATE_TEST_SUITE_P(
    Problems, TransferFailureWordingTest, ::testing::ValuesIn(kWordings), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(TransferFailureTest, EveryProblemHasATextInEachLanguageWithItsDetailInPlace)
{
    for (int problem = 0; problem <= int(TransferProblem::CannotName); ++problem) {
        const TransferFailure failure {404, TransferProblem(problem), "DETAIL", "LOGGED"};
        const std::string english = transferFailureText(failure, false);
        const std::string french = transferFailureText(failure, true);
        EXPECT_FALSE(english.empty()) << problem;
        for (const std::string& text : {english, french}) {
            EXPECT_EQ(text.find('%'), std::string::npos) << text;
            EXPECT_EQ(text.find("LOGGED"), std::string::npos) << text;
        }
        EXPECT_NE(english, french) << english;
    }
}

TEST(TransferFailureTest, EveryStatusHasAReasonInEachLanguage)
{
    for (int status = 100; status <= 599; ++status) {
        const std::string english = statusReason(status, false);
        const std::string french = statusReason(status, true);
        EXPECT_FALSE(english.empty()) << status;
        EXPECT_NE(english, french) << status;
    }
}

} // namespace
} // namespace corvandel::platform
