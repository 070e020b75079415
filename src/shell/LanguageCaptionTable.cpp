// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/LanguageCaptionTable.h"

namespace corvandel::shell {

namespace {

using enum CaptionWindow;
using enum CaptionProperty;

// The legal notice opens with 52 blanks: its first line lies under the "Warning !" heading.
constexpr CaptionRow kRows[] = {
    {Form1, "", Caption, "Cribbage Corvandel", "Rideror Corvandel"},
    {Form1,
        "LblPeriodTtl2",
        Caption,
        "Corvandel Cribbage - Vanquish Your Opponent with the Highest Matching Cards to Win",
        "Rideror de Corvandel - Combinez les Meilleurs Séquences de Cartes pour Vaincre "
        "l'Adversaire"},
    {Form1, "ImgCloseWndw", ToolTipText, "Exit Game", "Quitter Jeu"},
    {Form1, "ImgCloseWndw2", ToolTipText, "Exit Game", "Quitter Jeu"},
    {Form1, "ImgCloseWndwMin", ToolTipText, "minimize", "minimizer"},
    {Form1, "LblSetColor", Caption, "Skin Style", "Les  Décors"},
    {Form1, "LblBoardColor", Caption, "Backgrounds", "Arrière-Plans"},
    {Form1, "LblShowCribOptions", Caption, "Crib Options", "Options Crib"},
    {Form1, "LblInstruct", Caption, "Instructions", "Instructions"},
    {Form1, "LblHighScores", Caption, "Statistics", "Statistiques"},
    {Form1, "LblMusic", Caption, "Music", "Musique"},
    {Form1, "LblAboutPix", Caption, "About  Game", "Jeu À-Propos"},
    {Form1, "LblCancelGame", Caption, "Cancel Game", "Annuler Match"},
    {Form1, "ImgHideOptions", ToolTipText, "hide options", "cacher options"},
    {Form1, "LblMainOps", Caption, "Options", "Options"},
    {Form1, "LblMainOps", ToolTipText, "options", "options"},
    {Form1, "LblCribOptionsTtl", Caption, "Cribbage Game Options", "Options de Jeu Rideror"},
    {Form1, "LblSpeedGameYN(0)", Caption, "Play a Game of 121 Points", "Jouer Match de 121 Points"},
    {Form1, "LblSpeedGameYN(1)", Caption, "Play a Game of 61 Points", "Jouer Match de 61 Points"},
    {Form1, "LblSkunkYN(0)", Caption, "YES", "OUI"},
    {Form1, "LblSkunkYN(1)", Caption, "NO", "NON"},
    {Form1,
        "LblSkunkX",
        Caption,
        "If loser has less than 91 points, Winner gets a Double Victory.",
        "Perds avec moins de 91 points, Gagnant obtient Double Victoire."},
    {Form1, "LblMarathon", Caption, "Play More Than One Game ?", "Jouer Plus D'une Partie ?"},
    {Form1, "LblMarathon", ToolTipText, "Marathon", "Marathon"},
    {Form1, "LblPaquets(0)", Caption, "Card Packs:", "Carte Pqts :"},
    {Form1, "LblPaquets(1)", Caption, "#1", "#1"},
    {Form1, "LblPaquets(2)", Caption, "#2", "#2"},
    {Form1, "LblPaquets(3)", Caption, "#3", "#3"},
    {Form1, "LblPaquets(4)", Caption, "#4", "#4"},
    {Form1, "LblSkunk", Caption, "SKUNK:", "SKUNK:"},
    {Form1, "LblWebOpponent", Caption, "Find Internet Opponent", "Trouver Adversaire Internet"},
    {Form1, "LblBegin", Caption, "BEGIN", "Débuter"},
    {Form1, "ImgHideCribOptions", ToolTipText, "hide options", "cacher options"},
    {Form1,
        "Lbl1Right",
        Caption,
        "Cribbage is played with a standard 52 card pack, no jokers. The first to obtain 121 or 61 "
        "points wins. Each player gets 6 cards but must discard 2. These 4 discards will become "
        "the dealers Crib. Make 15's and Runs of 3 plus with your 4 cards for points. Players use "
        "1 card in turn to reach a max value of 31 until all hand cards are used.",
        "Le Rideror est joué avec 52 cartes sans jokers. Le premier joueur à atteindre 121 ou 61 "
        "points gagne. Le brasseur remets 6 cartes aux joueurs et 2 doivent être jetés. Ces 4 "
        "cartes deviendront le Crib du Brasseur. Faites des 15 et des séquences de 3 + avec vos "
        "cartes pour des points. On jouent une carte par tour pour atteindre 31."},
    {Form1, "LblWarning", Caption, "Warning !", "Avertissement !"},
    {Form1,
        "Lbl2Left",
        Caption,
        "                                                    This program is protected by "
        "copyright law. Copying or distributing it, in whole or in part, other than under the "
        "terms of its licence, the GNU General Public License version 3 or later, is an "
        "infringement that will be prosecuted.",
        "                                                    Ce programme est protégé par le droit "
        "d'auteur. Toute copie ou distribution, entière ou partielle, hors des conditions de sa "
        "licence, la Licence Publique Générale GNU version 3 ou ultérieure, est une contrefaçon "
        "qui sera poursuivie."},
    {Form1,
        "LblRightsNotice",
        Caption,
        "Copyright (C) the Corvandel Cribbage developers - GNU GPL v3+",
        "(C) les développeurs du Rideror de Corvandel - GNU GPL v3+"},
    {Form1, "LblRightsNotice", ToolTipText, "", ""},
    {Form1, "LblLtsPlay", Caption, "PLAY", "JOUER"},
    {Form1, "LblShuffleDeal", Caption, "Shuffle", "Brasser"},
    {Form1, "LblBrasser", Caption, "DEAL", "Brasser"},
    {Form1, "LblDiscard", Caption, "Discard", "Discarte"},
    {Form1, "LblPyrSayGo", Caption, "SAY GO", "DIT GO"},
    {Form1, "LblAnnounceName", Caption, "Who Will Deal", "Qui Brassera"},
    {Form1, "LblAnnouncePts", Caption, "Who Will Begin", "Qui Débutera"},
    {Form1, "Lbl15s", Caption, "Fifteens = 0 pts", "Quinzes = 0 pts"},
    {Form1, "Lbl15sCrib", Caption, "Fifteens = 0 pts", "Quinzes = 0 pts"},
    {Form1, "LblPairs", Caption, "Pairs = 0 pts", "Paires = 0 pts"},
    {Form1, "LblPairsCrib", Caption, "Pairs = 0 pts", "Paires = 0 pts"},
    {Form1, "LblRuns", Caption, "Runs = 0 pts", "Suites = 0 pts"},
    {Form1, "LblRunsCrib", Caption, "Runs = 0 pts", "Suites = 0 pts"},
    {Form1, "LblFlush", Caption, "Flush = 0 pts", "Flush = 0 pts"},
    {Form1, "LblFlushCrib", Caption, "Flush = 0 pts", "Flush = 0 pts"},
    {Form1, "LblJack", Caption, "Jack = 0 pts", "Valet = 0 pts"},
    {Form1, "LblJackCrib", Caption, "Jack = 0 pts", "Valet = 0 pts"},
    {Form1,
        "LblMarathonXmsg",
        Caption,
        "Points will be tabulated here",
        "Les pointages seront inscrits ici"},
    {Form1, "LblWinner", Caption, "WINNER", "GAGNANT"},
    {Form1, "LblOnBoardPC", Caption, "PC", "ORD"},
    {Form1, "LblOnBoardPyr", Caption, "PYR", "JR"},
    {Form1, "LblOnBoardPtsPC", Caption, "0", "0"},
    {Form1, "LblOnBoardPtsPyr", Caption, "0", "0"},
    {Form1, "Lbl2PyrLimit", Caption, "Play within 30 Seconds", "Jouer en 30 Secondes"},
    {Form1, "ImgGWP", ToolTipText, "Player Games Won", "Joueur Victoires"},
    {Form1, "ImgGWC", ToolTipText, "Opponent Games Won", "Adversaire Victoires"},
    {Form2, "Label30", Caption, "About Corvandel Cribbage", "À-Propos Rideror Corvandel"},
    {Form2, "LabelGetVer", Caption, "Verify Recent Version", "Voir Version Récente"},
    {Form2,
        "LblAcknowledge",
        Caption,
        captions::kGraphicsCreditsEnglish,
        captions::kGraphicsCreditsFrench},
    {Form2,
        "LblCreditsList",
        Caption,
        captions::kGraphicsCreditsList,
        captions::kGraphicsCreditsList},
    {Form2,
        "LblWebsitehome",
        ToolTipText,
        "more great software here",
        "encore plus de logiciels ici"},
    {Form2, "LblSupport", Caption, "Support this Crib Game", "Soutenir ce Jeu de Crib"},
    {Form2, "Label34", Caption, "(C) 2026 Corvandel Cribbage", "(C) 2026 Rideror de Corvandel"},
    {Form1, "LblCancel", Caption, "Cancel", "Annuler"},
    {Form1, "LblCancel", ToolTipText, "do not exit", "ne pas quitter"},
    {Form2, "ScoreBoardTitle", Caption, "S C O R E - B O A R D", "P  O  I  N  T  A  G  E  S"},
    {Form2, "LblStatsPyr", Caption, "PLAYER - STATS", "JOUEUR - STATS"},
    {Form2, "LblStatsPC", Caption, "OPPONENT - STATS", "ADVERSAIRE - STATS"},
    {Form2, "LblMainHautes", Caption, "High Hands", "Main Hautes"},
    {Form2, "LblMainHautes", ToolTipText, "per game", "par match"},
    {Form2, "LblSkunksPlyr", Caption, "Skunks", "Capots"},
    {Form2, "LblSkunksPC", Caption, "Skunks", "Capots"},
    {Form2, "LblWinsTotalPlyr", Caption, "Victories", "Victoires"},
    {Form2, "LblWinsTotalPC", Caption, "Victories", "Victoires"},
    {Form2, "ImgHideScores", ToolTipText, "hide Scores", "cacher"},
    {Form2, "ImgHideInstruct", ToolTipText, "hide help", "cacher"},
    {Form2, "LblPickFile", Caption, "Apply Image", "Utiliser Image"},
    {Form2, "LblPickFile", ToolTipText, "test image", "tester Image"},
    {Form2, "LblPickDone", Caption, "Automatic", "Automatique"},
    {Form2, "LblPickDone", ToolTipText, "random image", "au hasard"},
    {Form2, "ImgHidePuzz", ToolTipText, "close", "fermer"},
    {Form2, "Image2", ToolTipText, "preview", "aperçu"},
    {Form2,
        "LblChoixPuzPix",
        Caption,
        "Use your own image as background or a random game image",
        "Choisir une image comme arrière-plan ou une automatique"},
    {Form2, "LblBcksChx(0)", Caption, "Backgrounds", "Arrière-Plans"},
    {Form2, "LblBcksChx(1)", Caption, "Main", "Principal"},
    {Form2, "LblBcksChx(2)", Caption, "Players", "Joueurs"},
    {Form2, "LblBcksChx(1)", ToolTipText, "click", "click"},
    {Form2, "LblBcksChx(2)", ToolTipText, "click", "click"},
};

} // namespace

// Hands out a view of the constant table, without copying a row. The table and the literals its
// rows point to last as long as the program, so a caller may keep the span or any text from it. A
// row is identified by window, control and property together: "LblMainOps" has one row for its
// caption and another for its tooltip, so a search by control name alone could stop at the wrong
// one. The name is matched as text, index included, as in "LblPaquets(2)"; renaming a control
// therefore needs the same change in its rows, and the compiler will not point it out.
std::span<const CaptionRow> LanguageCaptionTable()
{
    // The span takes its length from the array, which in turn counts its own rows, so a new row
    // needs no count changed. Within a row, a long text is split into neighbouring literals that
    // the compiler joins, and only the comma ends the English text and starts the French one. Lose
    // that comma and the two languages run together in the English field, while the French field
    // is left empty without a compile error. Accented letters may take more than one byte, so the
    // size of a text is not its number of letters.
    return kRows;
}

// Builds the label from two independent choices, language and length, which is why it is a
// function and not a row with one fixed text per language. English with the speed game gives "Game
// " + "61" + " Points" = "Game 61 Points". Only the first word changes with the language; the
// ending is shared. The lengths 61 and 121 also stand in the table, in the captions of
// "LblSpeedGameYN(1)" and "LblSpeedGameYN(0)" and in the rules text of "Lbl1Right", so a change of
// length has to be made in those places too.
std::string captions::gameLength(bool french, bool speedGame)
{
    // The first word is made a std::string because + cannot join two plain literals; from there
    // each + appends to a string. The brackets around the second choice are needed since ?: binds
    // more loosely than +. The blanks between the parts come from the literals themselves, at the
    // end of "Match " and "Game " and at the start of " Points", so the number carries none.
    return std::string(french ? "Match " : "Game ") + (speedGame ? "61" : "121") + " Points";
}

} // namespace corvandel::shell
