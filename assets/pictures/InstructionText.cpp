// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstructionText.h"

namespace corvandel::assets {

// Holds the page texts as constant data, one array per language, which the page painter reads by
// index. Titles are drawn as plain text, so an entity such as &ndash; works in the columns but
// would show literally in a title. The columns go through a rich text document, where the line
// breaks inside the strings count as spaces. The bytes are decoded as UTF-8, so this source has to
// stay in that encoding for the accented letters to survive.
const std::array<InstructionPage, 3> kEnglishInstructions {{
    {"How to Play Cribbage - The Deal",
        R"(<h3>The aim</h3>
<p>Two sides race their pegs along the board. The first to score 121 points wins the game
(61 points in the short game). Each side has two pegs that leap-frog: the rear peg jumps ahead
of the front one by the points just scored, so the last score always shows between them.</p>
<h3>Who deals first</h3>
<p>Each side cuts the deck. The lower card deals first; the Ace is the lowest card and the
Jack, Queen and King count as 10. Equal cards cut again. The first dealer's pegs run on the
first track for the whole game, and the deal passes to the other side at every new hand.</p>
<h3>The deal</h3>
<p>The dealer shuffles and deals six cards to each side, one at a time.</p>)",
        R"(<h3>The crib</h3>
<p>Each side throws two of its six cards face down into the crib. The crib belongs to the
dealer and is counted for the dealer after the hands. Give good cards to your own crib and
keep them away from your opponent's.</p>
<h3>The start card</h3>
<p>The non-dealer cuts the rest of the deck and the card at the cut is turned face up: the
start card. In the show it counts as a fifth card with each hand and with the crib.</p>
<h3>His heels</h3>
<p>When the start card is a Jack, the dealer pegs 2 points at once.</p>
<h3>Card values</h3>
<p>Ace 1, two to ten as marked, Jack, Queen and King 10 each. Runs follow the order Ace, 2,
3 ... 10, Jack, Queen, King: the Ace is always low.</p>)"},
    {"How to Play Cribbage - The Play",
        R"(<h3>Laying the cards</h3>
<p>The non-dealer leads. The sides lay their four cards one at a time, face up, and each card
adds its value to the running count. The count may never pass 31.</p>
<h3>Points in the play</h3>
<ul>
<li><b>Fifteen:</b> bring the count to exactly 15 &ndash; 2 points.</li>
<li><b>Thirty-one:</b> bring the count to exactly 31 &ndash; 2 points.</li>
<li><b>Pair:</b> lay a card of the same rank as the card just laid &ndash; 2 points.</li>
<li><b>Three of a kind:</b> 6 points; <b>four of a kind:</b> 12 points.</li>
<li><b>Run:</b> the last three or more cards laid make a sequence, in any order &ndash;
1 point a card (4, 6 then 5 scores 3).</li>
</ul>)",
        R"(<h3>GO</h3>
<p>A side that cannot lay a card without passing 31 says GO. The other side goes on laying
every card that still fits. The side that laid the last card before the count starts again
pegs 1 point for the GO, or 2 when the count is exactly 31.</p>
<h3>A new count</h3>
<p>After a GO or a 31 the count starts again from zero and the other side leads. Pairs and
runs never carry over from one count to the next.</p>
<h3>The last card</h3>
<p>The very last card of the play scores 1 point, or 2 when it makes 31.</p>
<h3>A tip</h3>
<p>Try not to leave a count of 5 or 21: any ten-card gives your opponent 15 or 31.</p>)"},
    {"How to Play Cribbage - The Show",
        R"(<h3>The show</h3>
<p>After the play each hand is counted with the start card: first the non-dealer's hand, then
the dealer's hand, then the dealer's crib. A side that reaches the winning score wins at once,
which is why the non-dealer counts first.</p>
<h3>Points in a hand</h3>
<ul>
<li><b>Fifteens:</b> every different set of cards adding up to 15 &ndash; 2 points each.</li>
<li><b>Pairs:</b> 2 points a pair; three of a kind is three pairs (6), four of a kind six
pairs (12).</li>
<li><b>Runs:</b> 1 point a card for every run of three or more.</li>
<li><b>Flush:</b> the four cards of the hand in one suit &ndash; 4 points, 5 when the start
card is of that suit too.</li>
<li><b>His nobs:</b> the Jack of the start card's suit &ndash; 1 point.</li>
</ul>)",
        R"(<h3>The crib</h3>
<p>The crib counts like a hand, but its flush scores only when the four crib cards and the
start card are all of one suit: 5 points.</p>
<h3>An example</h3>
<p>4, 5, 6 and a Jack with a 5 as start card: four fifteens (8), a pair of fives (2) and two
runs of 4-5-6 (6) make 16 points.</p>
<h3>Skunk</h3>
<p>With the skunk rule on (games of 121 only), a win over a side that has not reached 91
points is a skunk worth 2 wins; below 61 points it is worth 3 wins.</p>
<h3>Marathon</h3>
<p>A marathon is a match of 2 to 10 games: the first side to reach the chosen number of wins,
skunks included, takes the marathon.</p>
<h3>The short game</h3>
<p>In a game of 61 the pegs go once round the board, two holes a point, and there is no
skunk.</p>)"},
}};

// Follows the English array page by page and column by column, since the same index gives the same
// digit in both languages. The numbers in the rules (121, 61, 91, the point values) appear in both
// arrays, so a rule change has to be made twice. For skunks the limits read as follows: a loser on
// 91 gives a plain win, on 90 or 61 a win worth 2, and on 60 a win worth 3. Longer French wording
// may simply settle at a smaller text size, as each column is fitted separately. The included
// header's extern declaration is what lets other sources link to these const arrays.
const std::array<InstructionPage, 3> kFrenchInstructions {{
    {"Comment Jouer au Cribbage - La Donne",
        R"(<h3>Le but</h3>
<p>Deux camps font avancer leurs fiches sur le tableau. Le premier à marquer 121 points gagne
la partie (61 points dans la partie courte). Chaque camp a deux fiches qui se dépassent l'une
l'autre : la fiche arrière saute devant l'autre du nombre de points marqués, si bien que le
dernier score se lit toujours entre elles.</p>
<h3>Qui donne le premier</h3>
<p>Chaque camp coupe le paquet. La carte la plus basse donne la première ; l'As est la plus
basse et le Valet, la Dame et le Roi valent 10. À égalité, on coupe à nouveau. Les fiches du
premier donneur suivent la première piste toute la partie, et la donne passe à l'autre camp à
chaque nouvelle main.</p>
<h3>La donne</h3>
<p>Le donneur brasse et distribue six cartes à chaque camp, une à la fois.</p>)",
        R"(<h3>Le crib</h3>
<p>Chaque camp jette deux de ses six cartes, face cachée, dans le crib. Le crib appartient au
donneur et compte pour lui après les mains. Donnez de bonnes cartes à votre propre crib et
gardez-les loin de celui de l'adversaire.</p>
<h3>La carte de départ</h3>
<p>Le non-donneur coupe le reste du paquet et la carte de la coupe est retournée : c'est la
carte de départ. Au décompte, elle compte comme cinquième carte de chaque main et du crib.</p>
<h3>Ses talons</h3>
<p>Quand la carte de départ est un Valet, le donneur marque aussitôt 2 points.</p>
<h3>Valeur des cartes</h3>
<p>As 1, deux à dix selon leur chiffre, Valet, Dame et Roi 10 chacun. Les suites suivent
l'ordre As, 2, 3 ... 10, Valet, Dame, Roi : l'As est toujours bas.</p>)"},
    {"Comment Jouer au Cribbage - Le Jeu",
        R"(<h3>Poser les cartes</h3>
<p>Le non-donneur commence. Les camps posent leurs quatre cartes une à une, face visible, et
chaque carte ajoute sa valeur au total courant. Le total ne peut jamais dépasser 31.</p>
<h3>Points pendant le jeu</h3>
<ul>
<li><b>Quinze :</b> amener le total à 15 exactement &ndash; 2 points.</li>
<li><b>Trente et un :</b> amener le total à 31 exactement &ndash; 2 points.</li>
<li><b>Paire :</b> poser une carte de même rang que la précédente &ndash; 2 points.</li>
<li><b>Brelan :</b> 6 points ; <b>carré :</b> 12 points.</li>
<li><b>Suite :</b> les trois dernières cartes posées ou plus forment une suite, dans
n'importe quel ordre &ndash; 1 point par carte (4, 6 puis 5 rapporte 3).</li>
</ul>)",
        R"(<h3>GO</h3>
<p>Le camp qui ne peut poser aucune carte sans dépasser 31 dit GO. L'autre camp continue de
poser toutes les cartes qui passent encore. Le camp qui a posé la dernière carte avant que le
total ne reparte marque 1 point pour le GO, ou 2 si le total fait exactement 31.</p>
<h3>Un nouveau total</h3>
<p>Après un GO ou un 31, le total repart de zéro et l'autre camp commence. Paires et suites ne
passent jamais d'un total au suivant.</p>
<h3>La dernière carte</h3>
<p>La toute dernière carte du jeu rapporte 1 point, ou 2 si elle fait 31.</p>
<h3>Un conseil</h3>
<p>Évitez de laisser un total de 5 ou de 21 : une carte de dix donne 15 ou 31 à l'adversaire.</p>)"},
    {"Comment Jouer au Cribbage - Le Décompte",
        R"(<h3>Le décompte</h3>
<p>Après le jeu, chaque main est comptée avec la carte de départ : d'abord la main du
non-donneur, puis celle du donneur, puis le crib du donneur. Un camp qui atteint le score
gagnant gagne aussitôt ; voilà pourquoi le non-donneur compte en premier.</p>
<h3>Points d'une main</h3>
<ul>
<li><b>Quinzes :</b> chaque groupe différent de cartes totalisant 15 &ndash; 2 points.</li>
<li><b>Paires :</b> 2 points par paire ; un brelan fait trois paires (6), un carré six paires
(12).</li>
<li><b>Suites :</b> 1 point par carte pour chaque suite de trois cartes ou plus.</li>
<li><b>Couleur :</b> les quatre cartes de la main de la même sorte &ndash; 4 points, 5 si la
carte de départ est aussi de cette sorte.</li>
<li><b>Son nobs :</b> le Valet de la sorte de la carte de départ &ndash; 1 point.</li>
</ul>)",
        R"(<h3>Le crib</h3>
<p>Le crib se compte comme une main, mais sa couleur ne compte que si les quatre cartes du crib
et la carte de départ sont toutes de la même sorte : 5 points.</p>
<h3>Un exemple</h3>
<p>4, 5, 6 et un Valet avec un 5 comme carte de départ : quatre quinzes (8), une paire de cinq
(2) et deux suites 4-5-6 (6) font 16 points.</p>
<h3>Skunk</h3>
<p>Avec la règle du skunk (parties de 121 seulement), gagner contre un camp qui n'a pas atteint
91 points est un skunk qui vaut 2 victoires ; sous 61 points, il vaut 3 victoires.</p>
<h3>Marathon</h3>
<p>Un marathon est un match de 2 à 10 parties : le premier camp qui atteint le nombre de
victoires choisi, skunks compris, remporte le marathon.</p>
<h3>La partie courte</h3>
<p>Dans une partie de 61, les fiches font un seul tour du tableau, deux trous par point, et il
n'y a pas de skunk.</p>)"},
}};

} // namespace corvandel::assets
