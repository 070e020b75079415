// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/DataFolderNotice.h"

#include "platform/Machine.h"

#include <array>
#include <cerrno>
#include <string_view>
#include <system_error>

namespace corvandel::shell {
namespace {

// Builds the notices as finished sentences in French or English from a folder and a system error.
// reasonOf words a data folder problem, and both the notice at start and the one about unsaved
// statistics wrap its answer, while the notice about the spare copy names its folder itself.
// English takes the system's own message; French looks the error up in a table and falls back on
// its number.
struct FrenchReason
{
    int error;
    std::string_view text;
};

// The system words its reasons in English; these are all that making a folder, reading a link,
// and creating, writing, flushing, closing and renaming a file can give.
constexpr std::array<FrenchReason, 31> kFrenchReasons {{
    {EACCES, "accès refusé"},
    {EPERM, "opération non permise"},
    {EROFS, "disque en lecture seule"},
    {ENOSPC, "disque plein"},
    {EDQUOT, "quota du disque dépassé"},
    {ENOTDIR, "ce n'est pas un dossier"},
    {EISDIR, "c'est un dossier"},
    {EEXIST, "un fichier porte déjà ce nom"},
    {ENOENT, "dossier introuvable"},
    {EIO, "erreur de lecture ou d'écriture"},
    {ENAMETOOLONG, "nom trop long"},
    {ELOOP, "trop de liens symboliques"},
    {EMLINK, "trop de liens"},
    {ENOTEMPTY, "dossier non vide"},
    {EBUSY, "ressource occupée"},
    {ETXTBSY, "fichier occupé"},
    {EXDEV, "lien entre deux disques impossible"},
    {EFBIG, "fichier trop gros"},
    {EOVERFLOW, "valeur trop grande"},
    {EMFILE, "trop de fichiers ouverts"},
    {ENFILE, "trop de fichiers ouverts dans le système"},
    {ENOMEM, "mémoire insuffisante"},
    {EINVAL, "argument invalide"},
    {EINTR, "appel interrompu"},
    {EAGAIN, "ressource momentanément indisponible"},
    {EBADF, "descripteur de fichier invalide"},
    {ENXIO, "périphérique ou adresse introuvable"},
    {ENODEV, "périphérique introuvable"},
    {EPIPE, "tube rompu"},
    {ESTALE, "fichier réseau périmé"},
    {EOPNOTSUPP, "opération non prise en charge"},
}};

std::string frenchReason(const std::error_code& error)
{
    for (const FrenchReason& reason : kFrenchReasons) {
        // Comparing with a generic condition instead of the bare number lets a code of the system
        // category match its portable errno value, so the table needs only one entry for each
        // reason.
        if (error == std::error_condition(reason.error, std::generic_category())) {
            return std::string(reason.text);
        }
    }
    // An error outside the table is still told by its number, so the reason is not left blank: an
    // unlisted value 200 gives "erreur système 200".
    return "erreur système " + std::to_string(error.value());
}

std::string reasonOf(const platform::DataFolderProblem& problem, bool french)
{
    using Kind = platform::DataFolderProblem::Kind;
    // This reason names neither a folder nor an error, so those two fields are not read for it.
    if (problem.kind == Kind::NoHomeFolder) {
        return french ? "il n'y a pas de dossier personnel" : "there is no home folder";
    }
    const std::string folder = problem.folder.string();
    return french
        ? "le dossier de données " + folder + " ne peut pas servir (" + frenchReason(problem.error)
            + ")"
        : "the data folder " + folder + " cannot be used (" + problem.error.message() + ")";
}

} // namespace

std::string noticeTitle(bool french)
{
    return french ? "Rideror de Corvandel" : "Corvandel Cribbage";
}

std::string dataFolderNotice(const platform::DataFolderProblem& problem, bool french)
{
    // Without this test reasonOf would word None as an unusable folder, since it singles out only
    // NoHomeFolder.
    if (problem.kind == platform::DataFolderProblem::Kind::None) {
        return {};
    }
    return (french ? "Les statistiques et les réglages ne seront pas conservés : "
                   : "Statistics and settings will not be kept: ")
        + reasonOf(problem, french) + ".";
}

std::string statisticsCopyNotSavedNotice(
    const std::filesystem::path& folder, const std::error_code& error, bool french)
{
    // reasonOf does not fit here: its sentence speaks of the data folder, while this one speaks of
    // the folder of the spare copy.
    const std::string where = folder.string();
    return french ? "Les statistiques de cette partie ont été enregistrées, mais pas leur copie de "
                    "secours : le dossier "
            + where + " ne peut pas servir (" + frenchReason(error) + ")."
                  : "The statistics of this game were saved, but not their spare copy: the folder "
            + where + " cannot be used (" + error.message() + ").";
}

std::string statisticsNotSavedNotice(
    const std::filesystem::path& folder, const std::error_code& error, bool french)
{
    // Made up as an Unusable problem so that reasonOf gives the same wording as the notice at
    // start, with the folder and error of the failed save.
    const platform::DataFolderProblem problem {
        platform::DataFolderProblem::Kind::Unusable, folder, error};
    return (french ? "Les statistiques de cette partie n'ont pas pu être enregistrées : "
                   : "The statistics of this game could not be saved: ")
        + reasonOf(problem, french) + ".";
}

} // namespace corvandel::shell
