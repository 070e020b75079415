// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text of the updater window in both languages.

#include <string>

namespace corvandel::updater {

// Holds each text of the window as an English and French pair, from which the caller picks with
// in() at the moment of writing. The texts are constants without state. The button's captions have
// a second role: the updater compares the caption shown with both languages of a pair to decide
// what a click does. Texts that end in spaces are completed by the caller with a version, a host
// or an address.
struct Bilingual
{
    const char* english;
    const char* french;

    [[nodiscard]] std::string in(bool LanguageIsFrench) const
    {
        // The chosen text is copied into a new string, so neither pointer may be null.
        return LanguageIsFrench ? french : english;
    }
};

namespace texts {

// The window's texts as each opening writes them.
inline constexpr Bilingual kCaption {"Update Cribbage", "Mise à Jour Rideror"};
inline constexpr Bilingual kTitle {
    "Corvandel Cribbage Game  -  Update", "Corvandel Jeu de Rideror  -  Mise à Jour"};
// The closing spaces part the words from the version number appended to them.
inline constexpr Bilingual kOwnVersion {"Your Game is Version  ", "Version que vous détenez  "};
inline constexpr Bilingual kAvailableVersion {
    "Available Download  Version  ", "Version disponible maintenant  "};
// Stands in place of the site's version until a check of this opening has read one.
inline constexpr Bilingual kUnknownVersion {"???", "???"};
inline constexpr Bilingual kHeading {"Check available update for Corvandel Cribbage Game",
    "Vérifier une mise-à-jour pour le Rideror Corvandel"};
inline constexpr Bilingual kPrompt {"If available you will then be prompted to download it.",
    "Si disponible vous serez alors avisé de la télécharger."};
// The run of spaces leaves a gap in the sentence, and writeTexts moves the card suit to a
// different place for each language. Changing the wording means looking at that position too.
inline constexpr Bilingual kVisitHint {
    "  Click on the card suit                to go visit the site now.",
    "   Cliquer l'image pour                aller visiter le site web."};
inline constexpr Bilingual kClose {"close", "fermer"};
inline constexpr Bilingual kTransferringNow {"Transfering file CorvandelCribbage.exe now...",
    "Voir dossier MiseaJour, Rideror-Corvandel.zip"};
// Shown in the status bar's panel 1 before a transfer, with a decimal comma in both languages.
inline constexpr Bilingual kNoSize {"0,00 MB", "0,00 MO"};
inline constexpr Bilingual kNoSpeed {"speed  KB/s", "vitesse KO/s"};

// The button's captions.
inline constexpr Bilingual kVerify {"Verify", "Vérifier"};
// The four captions from "Verify" to "Restart" select the button's action, so no two of them may
// share a word in either language.
inline constexpr Bilingual kDownload {"Download", "Télécharger"};
inline constexpr Bilingual kStop {"Stop", "Arrêt"};
inline constexpr Bilingual kRestart {"Restart", "Recommencer"};
// Matches none of the button's actions, so a click on it changes nothing.
inline constexpr Bilingual kFinished {"Finished", "Terminé"};

// The check.
inline constexpr Bilingual kCheckingConnection {
    "Checking connection with ", "Vérifiant la liaison à "};
inline constexpr const char* kEllipsis = " . . .";
// Shown when the page cannot be read after a download was completed in this run.
inline constexpr Bilingual kNotConnected {"This machine is not connected to the Internet !",
    "Cet appareil n'est pas relié à l'internet !"};
inline constexpr Bilingual kVerifyWithSite {
    "verify with the site", "vérifier sur le site maintenant"};
// Becomes the button's tooltip after a failed check, while kProblem goes to the status text.
inline constexpr Bilingual kFailure {"Failure", "Échoué"};
inline constexpr Bilingual kProblem {
    "There was a problem with the task try again !", "Un problème est survenu essayer encore !"};
// Takes the place of an offer when a check succeeds after a completed download.
inline constexpr Bilingual kInstallReminder {
    "Close game - Install newer version to replace older one",
    "Fermer le jeu, Installer le nouveau pour remplacer l'ancien"};
inline constexpr Bilingual kNoUpdate {
    "There is no available update at this time !", "Aucune mise-à-jour disponible en ce moment !"};
// The same result shown again without reading the page.
inline constexpr Bilingual kNoUpdateAgain {"There is no available update at this time !",
    "Aucune mise-à-jour de disponible en ce moment !"};
inline constexpr Bilingual kUpdateAvailable {
    "YES. There is an update available now", "OUI - Mise-à-Jour disponible maintenant"};
// Replaces kUpdateAvailable when the folder cannot be made, and the button is then disabled.
inline constexpr Bilingual kFolderNotMade {
    "The Updates folder cannot be created !", "Le dossier MiseaJour ne peut pas être créé !"};

// The download.
inline constexpr Bilingual kUpdatesFolder {"Updates", "MiseaJour"};
// The file names are written out again in kUpdatePath and in several messages, so a new name must
// be changed in all of them.
inline constexpr Bilingual kUpdateFile {"CorvandelCribbage.exe", "Rideror-Corvandel.zip"};
// Appended to the site's host to form the transfer's address; the last part equals kUpdateFile in
// the same language.
inline constexpr Bilingual kUpdatePath {
    "/ZEZadoziva/CorvandelCribbage.exe", "/ZEZadoziva/Rideror-Corvandel.zip"};
inline constexpr Bilingual kConnectedTo {"Connected to  ", "Relié à  "};
inline constexpr Bilingual kReceiving {"Transfering file CorvandelCribbage.exe now...",
    "Transfert de Rideror-Corvandel.zip en cours..."};
inline constexpr Bilingual kComplete {"File transfer successful. Download complete.",
    "Transfert de fichier par téléchargement réussi."};
inline constexpr Bilingual kSeeUpdatesFolder {"See Updates folder for CorvandelCribbage.exe",
    "Voir dossier MiseaJour, Rideror-Corvandel.zip"};
inline constexpr Bilingual kInstallHeading {
    "Close game then Install the newer one in same place as older version",
    "Fermer le jeu - Installer nouveau jeu dans le même dossier que l'ancien"};
inline constexpr Bilingual kInterrupted {
    "Download interrupted and incomplete...", "Téléchargement interrompu et incomplet..."};
inline constexpr Bilingual kDownloadFromSite {"Click here to download the update from website",
    "Click ici pour voir site web et télécharger mise-à-jour"};
inline constexpr Bilingual kError {"Error: ", "Erreur: "};
inline constexpr Bilingual kNotSuccessful {"transfer of CorvandelCribbage.exe not successful",
    "Le transfert de Rideror-Corvandel.zip a échoué"};

// The pages opened in the browser.
inline constexpr const char* kContributionPage = "/Cribbage-Contribution.php";
// Each language has its own page, opened by a click on the status line after an interrupted
// transfer.
inline constexpr Bilingual kSoftwarePage {
    "/Software_show.php?soft_num=4113", "/Software_show.php?soft_num=4114"};
// The version page.
inline constexpr const char* kVersionPage = "/ZEZadoziva/QVCGVN.html";

} // namespace texts
} // namespace corvandel::updater
