// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponent/CribThrow.h"

#include "common/RandomSource.h"
#include "engine/FaceDownOrders.h"
#include "opponent/KeepFourScoring.h"

#include <utility>

namespace corvandel::opponent {
namespace {

using WorkingList = std::array<RatedCombination, 15>;

// Decides which four of six cards the computer keeps, weighing the points they hold against what
// the two thrown cards do for the crib. ComputerDiscard scores and rates all fifteen combinations,
// chooseKeptCombination sorts them by score, and a Chooser then walks the list down from its best
// end. Its first take stands, so the order of the calls on it is the order of preference. Two
// numberings run side by side, the place in the sorted list and the combination number, both
// counted from 1.
constexpr std::array<std::pair<ThrowRating, std::string_view>, 4> kRatingWords {{
    {ThrowRating::None, ""},
    {ThrowRating::Good, "GOOD"},
    {ThrowRating::Bad, "BAD"},
    {ThrowRating::Perfect, "PERFECT"},
}};

// The steps of the choice name entries of the working list by their place 1..15.
class Chooser
{
public:
    Chooser(const WorkingList& list, const std::array<ThrowRating, 15>& ratings)
        : m_list(list)
        , m_ratings(ratings)
    { }

    bool chosen() const { return m_choice != 0; }
    int choice() const { return m_choice; }
    ThrowRating lastRating() const { return m_lastRating; }

    const RatedCombination& entry(int place) const
    {
        return m_list[static_cast<std::size_t>(place - 1)];
    }
    bool withinTwo(int place) const { return entry(15).score - entry(place).score <= 2; }

    ThrowRating rate(int place)
    {
        // Ratings are stored by combination number, while the place is only where the sort left
        // that entry.
        m_lastRating = m_ratings[static_cast<std::size_t>(entry(place).combination - 1)];
        return m_lastRating;
    }
    // Rates the entry and takes it when the rating is the wanted one.
    void rateAndTake(int place, ThrowRating wanted)
    {
        // Once a choice stands nothing more is rated, so lastRating() keeps the rating of the last
        // entry tried.
        if (!chosen() && rate(place) == wanted) {
            take(place);
        }
    }
    void take(int place)
    {
        if (!chosen()) {
            m_choice = entry(place).combination;
        }
    }

private:
    const WorkingList& m_list;
    const std::array<ThrowRating, 15>& m_ratings;
    ThrowRating m_lastRating = ThrowRating::None;
    int m_choice = 0;
};

// Starts at 1 for entry 15 itself. As the list ascends, the tied entries fill places 16 - tied to
// 15.
int tieCount(const WorkingList& list)
{
    int tied = 1;
    for (std::size_t k = 0; k < 14; ++k) {
        if (list[k].score == list[14].score) {
            ++tied;
        }
    }
    return tied;
}

// When entry 15 does not throw as wanted, up to two points are given up for a better throw: with a
// best score of 12, an entry at 10 may still be taken but one at 9 may not. For the computer's own
// crib, entries 14 to 12 are all tried for Perfect before any of them is tried for Good.
void chooseWithoutTie(Chooser& chooser, bool ownCrib)
{
    chooser.rateAndTake(15, ownCrib ? ThrowRating::Perfect : ThrowRating::Good);
    if (ownCrib) {
        for (const ThrowRating wanted : {ThrowRating::Perfect, ThrowRating::Good}) {
            for (int place = 14; place >= 12; --place) {
                if (!chooser.chosen() && chooser.withinTwo(place)) {
                    chooser.rateAndTake(place, wanted);
                }
            }
        }
    } else if (!chooser.chosen() && chooser.lastRating() == ThrowRating::Bad) {
        // Entry 13 is reached when 14 was Bad too, or when 14 lay more than two points down, in
        // which case 13 fails the same test.
        for (int place = 14; place >= 13; --place) {
            if (!chooser.chosen() && chooser.lastRating() == ThrowRating::Bad
                && chooser.withinTwo(place)) {
                chooser.rateAndTake(place, ThrowRating::Good);
            }
        }
    }
    // Has no effect if an entry was taken above; otherwise the best score wins whatever its throw
    // rating.
    chooser.take(15);
}

// With three tied, places 15 to 13 are tried for Perfect, then 12 down to 9 if within two points,
// and only then the tied ones for Good. A Perfect throw is thus worth up to two points, a Good one
// none.
void chooseAmongFewTiedForOwnCrib(Chooser& chooser, int tied)
{
    for (int place = 15; place >= 16 - tied; --place) {
        chooser.rateAndTake(place, ThrowRating::Perfect);
    }
    for (int place = 15 - tied; place >= 9; --place) {
        if (!chooser.chosen() && chooser.withinTwo(place)) {
            chooser.rateAndTake(place, ThrowRating::Perfect);
        }
    }
    for (int place = 15; place >= 16 - tied; --place) {
        chooser.rateAndTake(place, ThrowRating::Good);
    }
}

void chooseAmongTied(Chooser& chooser, int tied, common::RandomSource& random)
{
    // Subtracting the die from 16 lands on places 15 down to 16 - tied. The same entry may be
    // drawn more than once, so three misses do not prove that no tied throw is Good.
    for (int pick = 0; pick < 3 && !chooser.chosen(); ++pick) {
        chooser.rateAndTake(16 - common::die(random, tied), ThrowRating::Good);
    }
    if (!chooser.chosen()) {
        chooser.take(16 - common::die(random, tied));
    }
}

} // namespace

std::string_view throwRatingWord(ThrowRating rating)
{
    for (const auto& [candidate, word] : kRatingWords) {
        if (candidate == rating) {
            return word;
        }
    }
    return "";
}

// In a hand sorted by rank the thrown slots ascend too, so rankB is never below rankA; that lets
// the test for close cards look only upward.
ThrowRating RateCribThrow(std::span<const common::Card, 6> hand, int number, common::Side Dealer)
{
    const KeepCombination& combination = keepCombination(number);
    const common::Card& a = hand[static_cast<std::size_t>(combination.thrown[0] - 1)];
    const common::Card& b = hand[static_cast<std::size_t>(combination.thrown[1] - 1)];
    const int rankA = a.rank.number();
    const int rankB = b.rank.number();
    const bool pair = rankA == rankB;
    const bool fifteen = a.value.number() + b.value.number() == 15;
    const bool ranksMakeFive = rankA + rankB == 5;
    const bool sameSuit = a.suit == b.suit;
    const bool close = rankB == rankA + 1 || rankB == rankA + 2;
    const int fives = (rankA == 5 ? 1 : 0) + (rankB == 5 ? 1 : 0);

    if (Dealer == common::Side::Player) {
        const bool jack = rankA == 11 || rankB == 11;
        const bool helpsCrib =
            pair || fives > 0 || ranksMakeFive || jack || sameSuit || close || fifteen;
        return helpsCrib ? ThrowRating::Bad : ThrowRating::Good;
    }
    if (Dealer == common::Side::Computer) {
        // With different suits, a 7 and an 8 weigh 2 for the fifteen and 1 for being close, so
        // Perfect; a 6 and an 8 weigh 1, so Good; a 2 and a king weigh nothing, so None.
        const int weight = (pair ? 2 : 0) + (fifteen ? 2 : 0) + fives + (ranksMakeFive ? 1 : 0)
            + (sameSuit ? 1 : 0) + (close ? 1 : 0);
        if (weight > 1) {
            return ThrowRating::Perfect;
        }
        return weight == 1 ? ThrowRating::Good : ThrowRating::None;
    }
    return ThrowRating::None;
}

std::array<RatedCombination, 15> sortedCombinations(const std::array<int, 15>& ComboScores)
{
    WorkingList list {};
    for (int number = 1; number <= 15; ++number) {
        list[static_cast<std::size_t>(number - 1)] = {
            ComboScores[static_cast<std::size_t>(number - 1)], number};
    }
    for (std::size_t i = 0; i < 14; ++i) {
        for (std::size_t j = i + 1; j < 15; ++j) {
            // Equal scores are swapped too, so ties lose their first order: three equal entries 1,
            // 2, 3 end as 3, 2, 1. A plain > would change which tied combination gets picked.
            if (list[i].score >= list[j].score) {
                std::swap(list[i], list[j]);
            }
        }
    }
    return list;
}

int chooseKeptCombination(const std::array<int, 15>& ComboScores,
    const std::array<ThrowRating, 15>& ratings,
    common::Side Dealer,
    common::RandomSource& random)
{
    const WorkingList list = sortedCombinations(ComboScores);
    const int tied = tieCount(list);
    const bool ownCrib = Dealer == common::Side::Computer;
    Chooser chooser(list, ratings);

    if (tied == 1) {
        chooseWithoutTie(chooser, ownCrib);
    } else {
        if (ownCrib && tied <= 6) {
            chooseAmongFewTiedForOwnCrib(chooser, tied);
        }
        // Draws nothing if the step above has chosen. If it has not, no tied throw is Good, so the
        // three tries miss and a fourth die decides.
        chooseAmongTied(chooser, tied, random);
    }
    return chooser.choice();
}

engine::ThrowChoice ComputerDiscard(
    std::span<const common::Card, 6> hand, common::Side Dealer, common::RandomSource& random)
{
    // A rating has no effect but its answer, so all fifteen can be rated before the choice.
    std::array<ThrowRating, 15> ratings {};
    for (int number = 1; number <= 15; ++number) {
        ratings[static_cast<std::size_t>(number - 1)] = RateCribThrow(hand, number, Dealer);
    }
    const int combination =
        chooseKeptCombination(scoreAllKeepCombinations(hand), ratings, Dealer, random);

    const KeepCombination& kept = keepCombination(combination);
    engine::ThrowChoice choice;
    choice.combination = combination;
    choice.thrownSlots = kept.thrown;
    choice.keptSlots = kept.kept;
    // Four cards can lie in 4 x 3 x 2 = 24 orders; the die counts from 1, the table from 0.
    choice.faceDownOrder =
        engine::kFaceDownOrders[static_cast<std::size_t>(common::die(random, 24) - 1)];
    return choice;
}

} // namespace corvandel::opponent
