// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/NewMatch.h"

#include "engine/CutForDeal.h"
#include "engine/TableContext.h"
#include "engine/TableDisplay.h"
#include "engine/TablePlaces.h"
#include "windows/Form1Table.h"

#include <array>
#include <string_view>

namespace corvandel::engine {
namespace {

using forms::Twips;

// The fanned deck's picture for each card back 1..8.
constexpr std::array<std::string_view, 8> kFannedDecks {"CUTCARDSBLU",
    "CUTCARDSGRN",
    "CUTCARDSORNG",
    "CUTCARDSPINK",
    "CUTCARDSPPL",
    "CUTCARDSRED",
    "CUTCARDSSKY",
    "CUTCARDSYLW"};

// The count digits of the colour set "White", by card back 0..8.
constexpr std::array<std::string_view, 9> kWhiteDigitsByCardBack {"NUMBSWHT",
    "NUMBSBLU",
    "NUMBSGRN",
    "NUMBSRNG",
    "NUMBSPNK",
    "NUMBSPPL",
    "NUMBSRED",
    "NUMBSWHT",
    "NUMBSGLD"};

// The bounds come from the control array itself, so the loop does not depend on whether its slots
// start at 0 or 1.
void clearToolTips(forms::ControlArray<forms::Image>& images)
{
    for (int index = images.firstIndex(); index <= images.lastIndex(); ++index) {
        images[index].setToolTipText({});
    }
}

// The card numbers that a pack change left on the face slots are forgotten.
void clearCardNumberTags(windows::Form1Table& table)
{
    // The loop runs over pointers so that the tags of the form's own images are cleared, not those
    // of copies. A new array of face slots must be added here, or its old tags outlive the game.
    for (auto* images : {&table.ImgPlyrCard,
             &table.ImgCompCard,
             &table.ImgCribCard,
             &table.ImgHandCardPC,
             &table.ImgCompCardPlayed,
             &table.ImgHandCardPlyr,
             &table.ImgPlyrCardPlayed}) {
        for (int index = images->firstIndex(); index <= images->lastIndex(); ++index) {
            (*images)[index].setTag({});
        }
    }
    // The three deck backs are single images rather than control arrays, so they need a loop of
    // their own.
    for (forms::Image* pile :
        {&table.imgDeckBackPC, &table.imgDeckBackCrib, &table.imgDeckBackPlayer}) {
        pile->setTag({});
    }
}

} // namespace

// Both arguments are kept as references, so the table context and the cut must outlive this
// object.
NewMatch::NewMatch(TableContext& context, CutForDeal& cutForDeal)
    : m_context(context)
    , m_cutForDeal(cutForDeal)
{ }

void NewMatch::LblBegin_Click()
{
    TableContext& c = m_context;
    windows::Form1Table& table = c.table;
    c.services.options.lockGameOptions();
    c.setMainWindowEnabled(false);
    c.services.options.hideCribOptions();
    if (c.online.LinkState == "New-Game") {
        c.online.LinkState.clear();
    }
    // resetState switches the time limit off only when offline, so the value set here survives the
    // reset that follows. The 30 matches the limit announced by the label in resetTable.
    if (c.isOnline()) {
        c.online.MoveTimeLimitOn = true;
        c.online.MoveTimeLimit = 30;
    }
    if (!c.services.layout.LargeLayout()) {
        table.FrameGameHilites.setVisible(true);
    }
    c.services.pictures.stopButtonGlow("CribNow");
    centreDeckFrameLeft(c);
    c.sound("KXBHP");
    // The fanned deck follows the card back in use; the user's own back fanned out stays, put
    // there when that back was chosen, so that the deck shows one back.
    const int cardBack = c.services.pictures.CardBackIndex();
    // Only backs 1..8 have a fanned picture. For an index outside that range the whole block is
    // skipped, so the fanned deck's shape keeps its colours as well as its picture.
    if (cardBack >= 1 && cardBack <= 8) {
        const forms::Colour panel = c.services.pictures.SkinPanelColour();
        table.ShapeCutCards.setBorderColor(panel);
        table.ShapeCutCards.setFillColor(panel);
        if (!c.services.pictures.OwnCardBacksInUse()) {
            // The table starts at back 1, hence the subtraction: back 3 reads entry 2,
            // "CUTCARDSORNG". The range test above keeps the index within 0..7.
            c.services.pictures.LoadResourcePicture(
                "CutCards-pic", kFannedDecks[static_cast<std::size_t>(cardBack - 1)]);
        }
    }
    // The pack must be loaded before StartNewMatch, because that call ends by handing over to the
    // cut.
    loadChosenCardPack();
    StartNewMatch();
}

// Follows the same last two steps as BEGIN, pack first and then the new match, but leaves the
// options, the time limit and the fanned deck as they are.
void NewMatch::LblNewGame_Click()
{
    TableContext& c = m_context;
    c.table.LblNewGame.setVisible(false);
    c.table.ImgNewGame.setVisible(false);
    c.table.FramePCCards.setEnabled(false);
    c.services.pictures.stopButtonGlow("NewGame");
    // As BEGIN does: a pack chosen since the last game must reach the table before it is dealt.
    loadChosenCardPack();
    StartNewMatch();
}

// Compares the name of the chosen pack with that of the loaded one and returns at once when they
// agree, so calling it before each game costs nothing when the pack has not changed.
void NewMatch::loadChosenCardPack()
{
    TableContext& c = m_context;
    if (c.services.pictures.CardPackName() == c.services.pictures.LoadedPackName()) {
        return;
    }
    // The message goes up before the load starts, since the load is what the player has to wait
    // for.
    c.prompt(c.text("Loading New Deck of Cards - One Moment Please",
                 "Chargement du Nouveau Paquet de Cartes - Un Instant S.V.P."),
        "KeepMSG");
    c.services.pictures.LoadCardPack();
}

// The cut comes last because whatever it sets or shows would be wiped by the two resets.
void NewMatch::StartNewMatch()
{
    resetState();
    resetTable();
    m_cutForDeal.PrepareCutForDeal();
}

// Resets field by field, so a field of EngineState that is not named here keeps its value from the
// last game. A new field that belongs to one game must be added; one inside PlayState is covered
// by the fresh value assigned below.
void NewMatch::resetState()
{
    TableContext& c = m_context;
    EngineState& s = c.state;
    // With both peg holes of a side at 0, PegBoard::NewPointsNow knows that neither peg has left
    // the start and moves the first one.
    s.PlayerPeg1Hole = s.PlayerPeg2Hole = s.ComputerPeg1Hole = s.ComputerPeg2Hole = 0;
    s.ComputerCutPosition = s.PlayerCutPosition = 0;
    c.online.ServerDiscards = {};
    c.online.ClientDiscards = {};
    s.CribRanks.fill(0);
    s.PlayerThrow1 = s.PlayerThrow2 = 0;
    s.PlayerFirstCribSlot = 1;
    s.HandsDealt = false;
    s.OpponentDiscardsTaken = false;
    // The cards of a received deck stay in their array, but its fresh flag drops, so it no longer
    // counts as waiting to be dealt or cut.
    c.online.forgetReceived();
    c.online.PendingPlayerAction.clear();
    if (!c.isOnline()) {
        c.online.MoveTimeLimitOn = false;
    }
    // NewPointsNow sets this flag when a side reaches the target, and PegThePlay ends the game
    // when it sees it. Left true, the first play of the new game would end it.
    s.NoGameRunning = false;
    s.GamePhase = GamePhase::None;
    s.PlayerScore = s.ComputerScore = 0;
    s.DealTick = 0;
    s.PlayerHandPts = s.PlayerCribPts = s.ComputerHandPts = s.ComputerCribPts = 0;
    s.PlayerBestCount = s.ComputerBestCount = 0;
    s.StartCardRank = s.StartCardValue = 0;
    s.StartCardSuit.clear();
    s.StartCardName.clear();
    // A winner left over here would make NewPointsNow show the winner label at the first points of
    // the new game.
    s.FirstDealer = s.Winner = common::Side::None;
    s.PlayStage = PlayStage::None;
    s.PlayTurn = PlayTurn::None;
    s.DealPending = false;
    s.ComputerGoShown = false;
    s.ShowOrder.fill(CountedHand::None);
    s.ShowStep = 0;
    // The whole play state: the sequence, the count, the last card, the card counters and slots,
    // the last player, the next to play, and the flags of the count.
    s.play = PlayState {};
    s.ComboIndex = 0;
    s.ComboScores.fill(0);
    // Wins carry over to the next game only while marathon mode is on and the marathon is
    // undecided. In the other cases the counters restart and both marathon pictures go.
    if (!c.services.settings.MarathonOn() || s.MarathonFinished) {
        s.PlayerMarathonWins = s.ComputerMarathonWins = 0;
        s.MarathonFinished = false;
        c.table.ImgGWP.setVisible(false);
        c.table.ImgGWC.setVisible(false);
    }
    // Style of the show's total pictures.
    const int style = c.die(6);
    // A roll of 1 or 2 gives the first style, 3 or 4 the second, and a higher roll the third.
    s.TotalPictureStyle = style <= 2 ? "PixFrank" : (style <= 4 ? "PixArial" : "PixTimes");
}

void NewMatch::resetTable()
{
    TableContext& c = m_context;
    windows::Form1Table& table = c.table;
    if (c.isOnline()) {
        table.LblOnBoardPC.setCaption(c.text("OPP", "ADV"));
        table.LblOnBoardPyr.setCaption(c.text("PYR", "JR"));
        table.Lbl2PyrLimit.setCaption(c.text("Play within 30 Seconds", "Jouer en 30 Secondes"));
        table.Lbl2PyrLimit.setVisible(true);
    } else {
        table.Lbl2PyrLimit.setVisible(false);
        table.LblOnBoardPC.setCaption(c.text("PC", "ORD"));
        table.LblOnBoardPyr.setCaption(c.text("PYR", "JR"));
    }

    table.LblWinner.setVisible(false);
    // Width and colours are put back as well as visibility, so that a change made while showing
    // the totals does not carry into the new game.
    for (forms::Label* total : {&table.LblPtsTotalPyr, &table.LblPtsTotalPC}) {
        total->setVisible(false);
        total->setWidth(Twips {3900});
        total->setBackColor(table.FrameGameHilites.backColor());
        total->setForeColor(table.LblAnnounceName.foreColor());
    }
    for (forms::Image* picture : {&table.ImgWinPC,
             &table.ImgWinPlyr,
             &table.ImgPtsTotalPC,
             &table.ImgPtsTotalPyr,
             &table.ImgPts311,
             &table.ImgPts312}) {
        picture->setVisible(false);
    }
    table.LblOnBoardPtsPC.setCaption("0");
    table.LblOnBoardPtsPyr.setCaption("0");

    table.ImgBackPyrCards.setToolTipText({});
    table.LblShuffleDeal.setToolTipText({});
    clearToolTips(table.ImgPlyrCard);
    clearToolTips(table.ImgHandCardPlyr);
    clearCardNumberTags(table);

    // Styles up to 6 use pegs, 7 and 8 use bulbs and thermometers, and higher ones use the two
    // bars. Only the markers of the style in use are hidden.
    const int board = c.services.settings.BoardStyle();
    if (board <= 6) {
        for (forms::Image* peg :
            {&table.ImgPeg1Com, &table.ImgPeg2Com, &table.ImgPeg1Player, &table.ImgPeg2Player}) {
            peg->setVisible(false);
        }
    } else if (board <= 8) {
        for (forms::Image* mark :
            {&table.ImgBulbPC, &table.ImgBulbPlyr, &table.ImgThermoPC, &table.ImgThermoPlyr}) {
            mark->setVisible(false);
        }
    } else {
        table.Labe29Two.setVisible(false);
        table.Label29Nine.setVisible(false);
    }

    table.LblAnnounceName.setCaption(c.text("New Game", "Nouveau Match"));
    table.LblAnnouncePts.setCaption({});
    resetShowLabels(c);
    // This greeting lasts until points are first reported, when PegBoard writes the scores into
    // the same label.
    table.LblPeriodTtl2.setCaption(
        c.text("Corvandel Cribbage - Vanquish Your Opponent with the Highest Matching Cards to Win",
            "Rideror de Corvandel - Combinez les Meilleurs Séquences de Cartes pour Vaincre "
            "l'Adversaire"));

    layOutHandFrames(c);

    for (forms::Image* pile : {&table.ImgDeckComputer,
             &table.imgDeckBackPC,
             &table.ImgDeckPlayer,
             &table.imgDeckBackPlayer}) {
        pile->setVisible(false);
    }
    table.ImgBackPCcards.move(Twips {0}, Twips {0}, Twips {8580}, Twips {4095});
    table.ImgBackPyrCards.move(Twips {0}, Twips {0}, Twips {8580}, Twips {4095});
    // This width is in pixels while the moves around it are in twips; the two units must not be
    // swapped.
    table.FrameDeck.setWidth(forms::Pixels {106});

    showCardBacks(c);

    table.LblGOPC.move(Twips {7240}, Twips {2835});
    table.LblGOPlyr.move(Twips {7240}, Twips {780});

    table.ImgPlyrCardPlayed.hideAll();
    table.ImgHandCardPlyr.hideAll();
    table.ImgCompCardPlayed.hideAll();
    table.ImgHandCardPC.hideAll();
    table.ImgPlyrCard.hideAll();
    table.ImgCompBack.hideAll();
    table.ImgCompCard.hideAll();
    table.ImgCribPyr.setVisible(false);
    table.ImgCribPC.setVisible(false);

    chooseCountDigitSet();
}

// Starts from the white digits, so a colour set with no branch below still gets a valid name.
void NewMatch::chooseCountDigitSet()
{
    TableContext& c = m_context;
    const std::string colourSet = c.services.pictures.CurrentColourSet();
    std::string_view set = "NUMBSWHT";
    if (colourSet == "Blue") {
        set = "NUMBSBLU";
    } else if (colourSet == "Gold") {
        set = "NUMBSGLD";
    } else if (colourSet == "Green") {
        set = "NUMBSGRN";
    } else if (colourSet == "Orange") {
        // Orange varies between games: a roll up to 4 takes the orange digits, a higher one the
        // red.
        set = c.die(6) <= 4 ? "NUMBSRNG" : "NUMBSRED";
    } else if (colourSet == "Pink") {
        set = "NUMBSPNK";
    } else if (colourSet == "Purple") {
        set = "NUMBSPPL";
    } else if (colourSet == "White") {
        const int cardBack = c.services.pictures.CardBackIndex();
        // This table starts at back 0, so the index is used without subtracting: back 3 gives
        // "NUMBSRNG". An index outside 0..8 keeps the white digits.
        if (cardBack >= 0 && cardBack <= 8) {
            set = kWhiteDigitsByCardBack[static_cast<std::size_t>(cardBack)];
        }
    }
    c.services.pictures.useCountDigitSet(set);
}

} // namespace corvandel::engine
