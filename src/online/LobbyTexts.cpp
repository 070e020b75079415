// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/LobbyTexts.h"

#include <array>

namespace corvandel::online {
namespace {

// Holds the lobby's wording as a table built at compile time, one row for each LobbyText name with
// its English and its French text. A lookup turns the name into its number and takes the row at
// that index, without a search, so the rows must stand in the order in which the header declares
// the names. A check run by the compiler refuses the build when a row is missing or out of place.
// The table is constant, and the views handed out point into string literals, so they stay valid
// for the whole run.
struct TextRow
{
    // The lookup does not read this; it lets the compile-time check compare the row's name with
    // its position.
    LobbyText text;
    std::string_view English;
    std::string_view French;
};

// The size is the number of LostLinkFindOther plus one, so that name has to stay last in the enum:
// a new name goes before it, and its row goes to the same place here. One row too many does not
// compile; one too few leaves a last row with the number 0, which the check below catches.
// LobbyWindow compares the player's name with the name placeholders of this table, but keeps its
// own copies of the two group placeholders in kEveryoneGroups, so a change to those must be made
// in both places.
constexpr std::array<TextRow, kLobbyTextCount> kTexts {{
    {LobbyText::HeadOpponent, "Choose Opponent", "Choisir Adversaire"},
    {LobbyText::HeadGameType, "Game Type", "Type de Jeu"},
    {LobbyText::HeadWonLost, "Won / Lost", "Gagné / Perdu"},
    {LobbyText::Unavailable, "Unavailable", "Non Disponible"},
    {LobbyText::FindOpponent, "Find Opponent", "Adversaires"},
    {LobbyText::HideOpponents, "hide opponents", "Fermer"},
    {LobbyText::PanelHeads,
        "  Opponent Name          Game Type          Won / Lost",
        "   Nom Adversaire        Type de Jeu        Gagné / Perdu"},
    {LobbyText::Accept, "ACCEPT", "ACCEPTER"},
    {LobbyText::Decline, "DECLINE", "DÉCLINER"},
    {LobbyText::PlayNow, "PLAY NOW", "DÉBUTER"},
    {LobbyText::Cancel, "CANCEL", "ANNULER"},
    {LobbyText::PcContinue, "PC continue", "Ordi continu"},
    {LobbyText::NamePlaceholder, "Your Name Here", "Votre Nom Va Ici"},
    {LobbyText::GroupPlaceholder, "Group Name Here", "Nom de Groupe"},
    {LobbyText::GroupTooltip, "Play VS this Group", "Jouer Contre ce Groupe"},
    {LobbyText::GroupHint,
        "Play with this Group Only - or to play with everyone just ignore group or type All",
        "Jouer Contre ce Groupe - ou pour jouer avec tous juste ignorer ou écrivez Tous"},
    {LobbyText::IdleHint,
        "Click button below to find Opponents with whom to play Cribbage with",
        "Click le bouton ci-bas pour trouver des Adversaires avec qui jouer au Rideror"},
    {LobbyText::IdleStatus,
        "To ask an Opponent to play a game of cribbage you simply click on his Name above ",
        "Pour faire une demande de match vous n'aurez qu'à cliquer sur un nom plus haut"},
    {LobbyText::NotifyText,
        "Tell me when an Opponent requests to Play a game of Cribbage with me",
        "Aviser moi quand un Adversaire fait une requête pour jouer avec moi"},
    {LobbyText::HintPickName,
        "Click a name above to ask someone to play a game with you, then wait for a reply",
        "Click sur un nom ci-haut pour faire une demande de match, et attendre sa reponse"},
    {LobbyText::HintRefresh,
        "Click below to refresh opponent list - so others will see and ask you to play cribbage",
        "Click le bouton pour rafraichir la liste - les joueurs pourront vous demander de jouer"},
    {LobbyText::HintListed,
        "You are now listed as wanting an opponent - Click one above or wait to be chosen",
        "Vous etes inscrit dans leur liste - Choisir un adversaire en haut ou attendez"},
    {LobbyText::StatusOpponentsListed,
        "Click an Opponent Name above to Request to play a cribbage game with him.",
        "Click sur un nom Adversaire plus haut pour lui faire une Requete pour un match."},
    {LobbyText::StatusNoOpponents,
        "There are no Opponents to play a game of cribbage in this Group at the moment",
        "Il n'y a pas d'Adversaires pour jouer au cribble dans ce Groupe en ce moment"},
    {LobbyText::HintListedWaiting,
        "You are now listed as Opponent - Wait to be chosen or refresh list with button",
        "Vous etes inscrit dans Adversaires - Attendez d'etre choisi ou pousser bouton"},
    {LobbyText::StatusNotRetrieved,
        "Player Could Not Retrieve Online Opponents - Verify Internet Connection...",
        "Pas Réussi à Récupérer Adversaires - Vérifier Connection Internet..."},
    {LobbyText::StatusLobbyFull,
        "The Lobby is Full - You are not Listed, Refresh the List in a few Minutes",
        "Le Salon est Plein - Vous n'etes pas Inscrit, Rafraichir la Liste dans Quelques Minutes"},
    {LobbyText::NameTooLong,
        "This Name is Longer than 16 Characters - Type a Shorter One",
        "Ce Nom Dépasse 16 Caractères - Taper un Nom plus Court"},
    {LobbyText::NameSeparator,
        "A Name cannot hold # or | - Type it without them",
        "Un Nom ne peut Contenir # ou | - Le Taper sans eux"},
    {LobbyText::NameHidden,
        "This Name holds a Hidden Character (Direction, Line or Tag Mark) - Type it again",
        "Ce Nom Contient un Caractère Caché (Direction, Ligne ou Étiquette) - Le Retaper"},
    {LobbyText::NameMarkAlone,
        "This Name starts with an Accent on Nothing - Type its Letter First",
        "Ce Nom Débute par un Accent sur Rien - Taper sa Lettre d'Abord"},
    {LobbyText::NameShowsNothing,
        "This Name shows Nothing - Type a Name the other Players can Read",
        "Ce Nom ne Montre Rien - Taper un Nom que les Joueurs Peuvent Lire"},
    {LobbyText::SentRequestLetter, "S", "E"},
    {LobbyText::SentRequest, "Sent Request", "Envoyé Requête"},
    {LobbyText::RequestTitleStart, "A Request to Play a ", "Une Requête pour un Match de "},
    {LobbyText::RequestTitleEnd, " Point Game just came in :", " vient d'Arriver :"},
    {LobbyText::ConfirmationReceived,
        "Confirmation Received - Cribbage Game will Begin in a few seconds",
        "Confirmation Reçue - Match Débutera en Quelques Secondes"},
    {LobbyText::LostLinkTitle,
        "The Connection with your Opponent was Lost :",
        "La Connection avec votre Adversaire a été Coupé :"},
    {LobbyText::LostLinkTakeOver,
        "PC will Continue game or Cancel  - Push a button above to confirm !",
        "Ordi Continuera match ou Cancel  - Pousser un bouton pour confirmer !"},
    {LobbyText::LostLinkGameCancelled,
        "This Game is Canceled - Push the button above to confirm !",
        "Le Match est Annulé - Pousser le bouton ci-haut pour confirmer !"},
    {LobbyText::LostLinkNoGame,
        "Connection Error - Push the button above to confirm !",
        "Erreur de Connection - Pousser le bouton ci-haut pour confirmer !"},
    {LobbyText::LobbyTitle, "Online Opponents", "Adversaires Internet"},
    {LobbyText::Game61Points, "Game 61 Points", "Match 61 Points"},
    {LobbyText::Game121Points, "Game 121 Points", "Match 121 Points"},
    {LobbyText::RefusedLetter, "R", "R"},
    {LobbyText::Refused, "Refused", "Refusé"},
    {LobbyText::AcceptedLetter, "A", "A"},
    {LobbyText::Accepted, "Accepted", "Accepté"},
    {LobbyText::RequestRefused,
        "Your Request to Play a Game was Refused :",
        "Votre Requête pour Jouer un Match est Refusé :"},
    {LobbyText::RequestAccepted61,
        "Your Request to Play a 61 Point Game is Accepted :",
        "Requête pour Jouer Match de 61 Points est Accepté :"},
    {LobbyText::RequestAccepted121,
        "Your Request to Play a 121 Point Game is Accepted :",
        "Requête pour Jouer Match de 121 Points est Accepté :"},
    {LobbyText::WaitingForConfirmation,
        "Waiting for Confirmation from Opponent to Begin Cribbage Game",
        "En Attente de Confirmation de l'adversaire pour Débuter Match"},
    {LobbyText::LostLinkFindOther,
        "Click on Cancel to find an other opponent or play against PC !",
        "Cliquer sur Annuler pour jouer avec un autre adversaire ou Ordi !"},
}};

// Compares each row's name with its index. With the rows of Accept (7) and Decline (8) swapped,
// for example, index 7 would hold 8 and the answer would be false.
constexpr bool everyRowInItsPlace()
{
    for (std::size_t i = 0; i < kTexts.size(); ++i) {
        // The enum gives no numbers of its own, so its names count up from 0 just as the array's
        // indexes do. A scoped enum does not convert by itself, hence the cast.
        if (static_cast<std::size_t>(kTexts[i].text) != i) {
            return false;
        }
    }
    return true;
}
// Evaluated by the compiler, so a wrong order stops the build instead of showing the player the
// text of another name.
static_assert(everyRowInItsPlace(), "the rows follow the order of LobbyText");

} // namespace

// Gives a view without a copy; lobbyString makes the std::string that captions take. The language
// is chosen at each call, so a text already on screen keeps its old language until its caption is
// set again, as ceTranslate does.
std::string_view lobbyText(LobbyText text, bool french)
{
    // The index is not checked, so the argument must be one of the declared names. PcContinue, for
    // instance, is 11 and gives the twelfth row: "PC continue" or "Ordi continu".
    const TextRow& row = kTexts[static_cast<std::size_t>(text)];
    return french ? row.French : row.English;
}

} // namespace corvandel::online
