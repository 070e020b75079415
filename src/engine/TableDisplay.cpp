// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TableDisplay.h"

#include "engine/CardBank.h"
#include "engine/HandCounter.h"
#include "engine/TableContext.h"
#include "forms/Contrast.h"
#include "windows/Form1Table.h"

#include <algorithm>
#include <vector>

namespace corvandel::engine {
namespace {

using forms::Twips;

// Puts the engine's state on the table's controls and turns its raw ranks, suit words and values
// into typed cards. Drawing functions reach the controls through the context's table, while the
// card readers go through cardFrom, which falls back to bank card 1 when the rank or the suit word
// is not valid. The halo and prompt functions instead work on window rectangles, so they depend on
// where cards, digits and texts stand at the moment of the call and must run again after these
// change.
common::Card cardFrom(int rank, const std::string& suitWord)
{
    const std::optional<common::CardRank> cardRank = common::CardRank::from(rank);
    const std::optional<common::Suit> suit = common::suitFromWord(suitWord);
    if (!cardRank || !suit) {
        return cardFromBank(common::CardNumber(1));
    }
    return cardOf(*cardRank, *suit);
}

// A number that is no card value becomes 10, so the callers get a usable value for each slot.
common::CardValue valueOf(int value)
{
    return common::CardValue::from(value).value_or(common::CardValue(10));
}

} // namespace

// Changes pictures only; which backs are seen is left to the visibility set elsewhere. The picture
// is fetched once and shared by all these controls.
void showCardBacks(TableContext& context)
{
    windows::Form1Table& table = context.table;
    const forms::PicturePtr back = context.cardBackPicture();
    table.imgDeckBackCrib.setPicture(back);
    table.imgDeckBackPlayer.setPicture(back);
    table.imgDeckBackPC.setPicture(back);
    for (int slot = 1; slot <= 4; ++slot) {
        table.ImgHandCardPC[slot].setPicture(back);
        table.ImgHandCardPlyr[slot].setPicture(back);
    }
    for (int slot = 1; slot <= 6; ++slot) {
        table.ImgCompBack[slot].setPicture(back);
    }
}

// Does not hide the other side's pile, so hideDeckPiles() has to come first when the deal changes
// sides. A side that is neither player nor computer shows nothing.
void showDeckPile(TableContext& context, common::Side dealer)
{
    windows::Form1Table& table = context.table;
    if (dealer == common::Side::Player) {
        table.ImgDeckPlayer.setVisible(true);
        table.imgDeckBackPlayer.setVisible(true);
    } else if (dealer == common::Side::Computer) {
        table.ImgDeckComputer.setVisible(true);
        table.imgDeckBackPC.setVisible(true);
    }
}

void hideDeckPiles(TableContext& context)
{
    windows::Form1Table& table = context.table;
    for (forms::Image* pile : {&table.ImgDeckComputer,
             &table.imgDeckBackPC,
             &table.ImgDeckPlayer,
             &table.imgDeckBackPlayer}) {
        pile->setVisible(false);
    }
}

// The hand and crib labels get the same zero lines. Flush reads alike in both languages and needs
// no choice.
void resetShowLabels(TableContext& context)
{
    windows::Form1Table& table = context.table;
    const std::string fifteens = context.text("Fifteens = 0 pts", "Quinzes = 0 pts");
    const std::string pairs = context.text("Pairs = 0 pts", "Paires = 0 pts");
    const std::string runs = context.text("Runs = 0 pts", "Suites = 0 pts");
    const std::string flush = "Flush = 0 pts";
    const std::string jack = context.text("Jack = 0 pts", "Valet = 0 pts");
    table.Lbl15s.setCaption(fifteens);
    table.Lbl15sCrib.setCaption(fifteens);
    table.LblPairs.setCaption(pairs);
    table.LblPairsCrib.setCaption(pairs);
    table.LblRuns.setCaption(runs);
    table.LblRunsCrib.setCaption(runs);
    table.LblFlush.setCaption(flush);
    table.LblFlushCrib.setCaption(flush);
    table.LblJack.setCaption(jack);
    table.LblJackCrib.setCaption(jack);
    table.LblMarathonXmsg.setCaption(
        context.text("Points will be tabulated here", "Les pointages seront inscrits ici"));
}

void haloWhereDigitsShow(windows::Form1Table& table)
{
    // Each label is set on every call, with or without a halo, so one left from an earlier
    // position of the digits goes away.
    for (forms::Label* label : table.scoreDetailTexts()) {
        // Tests the bounds of the text and not the whole label, so a digit over its blank part
        // brings no halo.
        const QRect lines = label->textBounds(label->rectInWindow());
        bool crosses = false;
        for (const forms::Image* digit : {&table.ImgPts311, &table.ImgPts312}) {
            crosses = crosses || (digit->visible() && digit->rectInWindow().intersects(lines));
        }
        // The halo contrasts with the letters: those at least as bright as middle grey get black,
        // darker ones white.
        const bool lightLetters = forms::relativeLuminance(label->foreColor())
            >= forms::relativeLuminance(forms::rgb(128, 128, 128));
        label->setHalo(crosses
                ? std::optional(lightLetters ? forms::colours::kBlack : forms::colours::kWhite)
                : std::nullopt);
    }
}

// Gives two rectangles for each card shown, one at the top left and one at the bottom right. A
// card of 80 by 120 pixels at (100, 200) gives 20 by 48 pixels at (100, 200) and at (159, 271),
// because QRect counts its bottom right corner as (179, 319).
std::vector<QRect> playerCardIndices(windows::Form1Table& table)
{
    // A card's rank and suit take about a quarter of its width and two fifths of its height.
    constexpr double kIndexWidth = 0.25;
    constexpr double kIndexHeight = 0.4;
    std::vector<const forms::Image*> cards {&table.imgDeckBackPlayer};
    for (int slot = 1; slot <= 6; ++slot) {
        cards.push_back(&table.ImgPlyrCard[slot]);
    }
    for (int slot = 1; slot <= 4; ++slot) {
        cards.push_back(&table.ImgHandCardPlyr[slot]);
        cards.push_back(&table.ImgPlyrCardPlayed[slot]);
    }
    std::vector<QRect> indices;
    for (const forms::Image* card : cards) {
        if (!card->shown()) {
            continue;
        }
        const QRect place = card->rectInWindow();
        const QSize index(static_cast<int>(place.width() * kIndexWidth),
            static_cast<int>(place.height() * kIndexHeight));
        indices.emplace_back(place.topLeft(), index);
        indices.emplace_back(place.bottomRight() - QPoint(index.width(), index.height()), index);
    }
    return indices;
}

// Searches outward from where the prompt now stands, so the nearest clear place wins and the next
// call starts from there. The card rectangles are gathered once, as only the prompt moves during
// the search.
void placePromptClearOfCards(windows::Form1Table& table)
{
    forms::Label& prompt = table.LblDiscardNfo;
    std::vector<QRect> indices = playerCardIndices(table);
    // Nor over the Discard or DEAL button beside the cards.
    if (table.ImgDiscard.shown()) {
        indices.push_back(table.ImgDiscard.rectInWindow());
    }
    // Reads the plate afresh at each call, since every trial moves the prompt.
    const auto clear = [&] {
        const QRect plate = prompt.plateInWindow();
        return std::ranges::none_of(
            indices, [&plate](const QRect& index) { return index.intersects(plate); });
    };
    if (clear()) {
        return;
    }
    const int standing = prompt.top().pixels().value;
    // The greatest top at which the prompt still fits within the frame's height.
    const int lowest =
        table.FramePlayerCards.height().pixels().value - prompt.height().pixels().value;
    // The extra step lets the search reach a top of -1. Standing at 60 with a lowest of 100,
    // shifts run to 61: upward the last trial is -1, and downward those past 100 are skipped.
    for (int shift = 1; shift <= std::max(standing, lowest - standing) + 1; ++shift) {
        // At equal distance the place above is tried before the one below.
        for (const int top : {standing - shift, standing + shift}) {
            if (top >= -1 && top <= lowest) {
                prompt.setTop(forms::Pixels {top});
                if (clear()) {
                    return;
                }
            }
        }
    }
    // No place was clear, so the prompt returns to where it stood instead of staying at the last
    // trial.
    prompt.setTop(forms::Pixels {standing});
}

// A count of 0 or less matches neither branch and leaves the pictures, places and visibility as
// they were. The tens are taken as one digit, so the count must stay below 100.
void showCountDigits(TableContext& context, int count)
{
    windows::Form1Table& table = context.table;
    TablePictures& pictures = context.services.pictures;
    // The play's count stands in front of everything, whole.
    table.ImgPts311.setOpacity(1.0);
    table.ImgPts312.setOpacity(1.0);
    if (count >= 1 && count <= 9) {
        table.ImgPts311.setPicture(pictures.countDigit(count));
        // A lone digit stands at 720, midway between the 120 and 1320 used for two digits.
        table.ImgPts311.move(Twips {720}, Twips {760});
        table.ImgPts311.setVisible(true);
        table.ImgPts311.bringToFront();
        table.ImgPts312.setVisible(false);
    } else if (count >= 10) {
        // A count of 31 puts 3 on the left and 1 on the right.
        table.ImgPts311.setPicture(pictures.countDigit(count / 10));
        table.ImgPts311.move(Twips {120}, Twips {760});
        table.ImgPts312.setPicture(pictures.countDigit(count % 10));
        table.ImgPts312.move(Twips {1320}, Twips {760});
        table.ImgPts311.setVisible(true);
        table.ImgPts312.setVisible(true);
        table.ImgPts312.bringToFront();
    }
}

// Slots count from 1, as in the picture arrays.
common::Card playerCard(const TableContext& context, int slot)
{
    return cardFrom(context.state.PlayerRanks[slot], context.state.PlayerSuits[slot]);
}

common::Card computerCard(const TableContext& context, int slot)
{
    return cardFrom(context.state.ComputerRanks[slot], context.state.ComputerSuits[slot]);
}

common::Card cribCard(const TableContext& context, int slot)
{
    return cardFrom(context.state.CribRanks[slot], context.state.CribSuits[slot]);
}

common::Card startCard(const TableContext& context)
{
    return cardFrom(context.state.StartCardRank, context.state.StartCardSuit);
}

// State slots 1 to 4 become array entries 0 to 3, so an index into the result is one less than the
// slot.
std::array<common::CardValue, 4> playerValues(const TableContext& context)
{
    const EngineState& s = context.state;
    return {valueOf(s.PlayerValues[1]),
        valueOf(s.PlayerValues[2]),
        valueOf(s.PlayerValues[3]),
        valueOf(s.PlayerValues[4])};
}

std::array<common::CardValue, 4> computerValues(const TableContext& context)
{
    const EngineState& s = context.state;
    return {valueOf(s.ComputerValues[1]),
        valueOf(s.ComputerValues[2]),
        valueOf(s.ComputerValues[3]),
        valueOf(s.ComputerValues[4])};
}

// Only slots 1 to 4 are counted, so they must already hold the four cards meant. A start card not
// yet set to a valid rank and suit would enter the count as bank card 1.
int silentCountOfComputerHand(const TableContext& context)
{
    const std::array<common::Card, 4> hand {computerCard(context, 1),
        computerCard(context, 2),
        computerCard(context, 3),
        computerCard(context, 4)};
    return HighCombos(hand, startCard(context), CountedHand::PC4Cards).total();
}

} // namespace corvandel::engine
