// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TransferFailure.h"

#include <gtest/gtest.h>

#include <string>

namespace corvandel::platform {
namespace {

struct WordingRow
{
    const char* name;
    TransferProblem problem;
    const char* detail;
    const char* english;
    const char* french;
};

constexpr WordingRow kWordings[] = {
    {"CompressedNamesItsCompression",
        TransferProblem::Compressed,
        "gzip",
        "the server sends the download compressed (gzip), though asked for it as it is",
        "le serveur envoie le téléchargement compressé (gzip) alors qu'il a été demandé tel quel"},
    {"CompressedWithANameNoPlayerCouldReadLeavesItOut",
        TransferProblem::Compressed,
        "x\x1b[2Jgzip",
        "the server sends the download compressed, though asked for it as it is",
        "le serveur envoie le téléchargement compressé alors qu'il a été demandé tel quel"},
    {"RefusalGivesTheServersWords",
        TransferProblem::Refused,
        "Not Found",
        "Not Found",
        "Not Found"},
    {"RefusalWithoutWords",
        TransferProblem::Refused,
        "",
        "refused by the server",
        "refusé par le serveur"},
    {"RefusalWithWordsTooLongToShow",
        TransferProblem::Refused,
        "Not Found Not Found Not Found Not Found Not Found Not Found Not Found",
        "refused by the server",
        "refusé par le serveur"},
    {"TooSlowGivesTheSlowestRate",
        TransferProblem::TooSlow,
        "1024",
        "the download is slower than 1024 bytes a second",
        "le téléchargement est plus lent que 1024 octets par seconde"},
    {"UnreadableReplyKeepsTheReadersWordsForTheLog",
        TransferProblem::UnreadableReply,
        "reply head too long",
        "the server's reply cannot be read",
        "la réponse du serveur est illisible"},
    {"ServerNotFoundNamesIt",
        TransferProblem::ServerNotFound,
        "www.example.net",
        "the server www.example.net is not found",
        "le serveur www.example.net est introuvable"},
};

class TransferFailureWordingTest : public ::testing::TestWithParam<WordingRow>
{ };

TEST_P(TransferFailureWordingTest, ReadsInTheLanguageOfThePlayer)
{
    const WordingRow& row = GetParam();
    const TransferFailure failure {0, row.problem, row.detail};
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
        const TransferFailure failure {0, TransferProblem(problem), "DETAIL"};
        const std::string english = transferFailureText(failure, false);
        const std::string french = transferFailureText(failure, true);
        EXPECT_FALSE(english.empty()) << problem;
        EXPECT_EQ(english.find("%1"), std::string::npos) << english;
        EXPECT_EQ(french.find("%1"), std::string::npos) << french;
        if (TransferProblem(problem) != TransferProblem::Refused) {
            EXPECT_NE(english, french) << english;
        }
    }
}

} // namespace
} // namespace corvandel::platform
