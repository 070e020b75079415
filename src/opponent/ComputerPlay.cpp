// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponent/ComputerPlay.h"

#include "common/RandomSource.h"
#include "opponent/RunCompletingCard.h"

#include <array>
#include <cstdlib>
#include <initializer_list>
#include <utility>

namespace corvandel::opponent {
namespace {

using SlotPair = std::pair<int, int>;
// The lower slot comes first in each pair, and the pairs run in rising order. Loops that stop at
// the first match therefore prefer low slots, and reordering the table would change the play.
constexpr std::array<SlotPair, 6> kSlotPairs {{{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}};
constexpr std::array<std::array<int, 3>, 4> kSlotTriples {
    {{1, 2, 3}, {1, 2, 4}, {1, 3, 4}, {2, 3, 4}}};

// The plan only changes the order of two lead rules: Make3Kind tries an equal pair before two
// cards that add up to five, Make15 tries it after them.
enum class LeadPlan
{
    None,
    Make15,
    Make3Kind
};

enum class ScanDirection
{
    Forward,
    Backward
};

// One turn's choice. Slots are 1..4; each rule runs only while no slot is chosen.
class PlayChoice
{
public:
    PlayChoice(const engine::ComputerPlayInput& input, common::RandomSource& random)
        : m_input(input)
        , m_play(input.play)
        , m_random(random)
    { }

    // Runs the rules from most to least urgent: points now, pairs, runs, rules for the number of
    // cards played, then general choices. The first rule to pick a slot wins, so their order is
    // the strategy. The result is a slot 1..4, or 0 when no card can be played.
    int choose()
    {
        if (m_play.ComputerCardsPlayed < 4) {
            readHandShape();
            scoringRules();
            if (!chosen()) {
                // The danger marks and m_endgameNear must be set before the rules below, which
                // read them; until then they hold their defaults.
                markDanger();
                m_endgameNear = endgameNear();
                pairRules();
                if (!chosen() && m_play.PlaySequenceLength >= 2
                    && m_play.ComputerCardsPlayed <= 2) {
                    takeSlot(FindRunCompletingCard(m_input));
                }
                stageRules();
                if (!chosen()) {
                    laterRules();
                }
            }
        }
        // Not every rule tests the count itself, so a pick that would pass 31 is dropped here. The
        // fallback below then takes the lowest fitting slot, even one marked as danger.
        if (chosen() && !fits(m_choice)) {
            m_choice = 0;
        }
        if (!chosen() && m_play.ComputerCardsPlayed < 4) {
            takeFirst([&](int slot) { return inHand(slot) && fits(slot); });
        }
        return m_choice;
    }

private:
    int rank(int slot) const { return m_input.ComputerRanks[index(slot)].number(); }
    int value(int slot) const { return m_input.ComputerValues[index(slot)].number(); }
    bool inHand(int slot) const { return m_play.ComputerCardInHand[index(slot)]; }
    // Reaching 31 exactly is allowed: a ten-value card fits on a count of 21 but not on 22.
    bool fits(int slot) const { return m_play.PlayCount + value(slot) <= 31; }
    bool danger(int slot) const { return m_danger[index(slot)]; }
    bool leading() const { return m_play.PlayCount == 0; }
    bool sequenceEmpty() const { return m_play.PlaySequenceLength == 0; }
    // Needs at least one card in the sequence; with length 0 the index would wrap round. Callers
    // test the length first.
    int lastRank() const
    {
        return m_play.PlaySequence[static_cast<std::size_t>(m_play.PlaySequenceLength - 1)];
    }
    int target() const { return m_input.SpeedGame ? 61 : 121; }
    bool chosen() const { return m_choice != 0; }
    // Slots count from 1 and arrays from 0. Slot 0, meaning no choice, must never get here, since
    // it would wrap to a huge index.
    static std::size_t index(int slot) { return static_cast<std::size_t>(slot - 1); }

    // An earlier choice is never overwritten, and passing 0 leaves the choice open.
    void takeSlot(int slot)
    {
        if (!chosen()) {
            m_choice = slot;
        }
    }
    template <typename Test> void takeFirst(Test test)
    {
        for (int slot = 1; slot <= 4 && !chosen(); ++slot) {
            if (test(slot)) {
                m_choice = slot;
            }
        }
    }
    int randomSlot(int faces) { return common::die(m_random, faces); }
    bool bothInHand(const SlotPair& pair) const
    {
        return inHand(pair.first) && inHand(pair.second);
    }
    // Compares ranks, not values: a king and a queen both count ten but are no pair.
    bool anyPairInHand() const
    {
        for (const SlotPair& pair : kSlotPairs) {
            if (bothInHand(pair) && rank(pair.first) == rank(pair.second)) {
                return true;
            }
        }
        return false;
    }
    bool holdsPairOrMore() const { return m_fourOfAKind || m_threeOfAKind || m_pair; }

    // Before the first card only neighbouring slots are compared, which relies on equal ranks
    // lying side by side. Later cases test what is still in hand. At most one of the three shape
    // flags ends up set.
    void readHandShape()
    {
        switch (m_play.ComputerCardsPlayed) {
        case 0:
            m_fourOfAKind = rank(1) == rank(2) && rank(2) == rank(3) && rank(3) == rank(4);
            if (!m_fourOfAKind) {
                m_threeOfAKind = (rank(1) == rank(2) && rank(2) == rank(3))
                    || (rank(2) == rank(3) && rank(3) == rank(4));
            }
            if (!m_fourOfAKind && !m_threeOfAKind) {
                m_pair = rank(1) == rank(2) || rank(2) == rank(3) || rank(3) == rank(4);
            }
            break;
        case 1:
            for (const auto& [a, b, c] : kSlotTriples) {
                if (inHand(a) && inHand(b) && inHand(c) && rank(a) == rank(b)
                    && rank(b) == rank(c)) {
                    m_threeOfAKind = true;
                }
            }
            m_pair = !m_threeOfAKind && anyPairInHand();
            break;
        case 2:
            m_pair = anyPairInHand();
            break;
        case 3:
            // With one card left there is nothing to weigh, so it is chosen at once if it fits.
            takeFirst([&](int slot) { return inHand(slot) && fits(slot); });
            break;
        default:
            break;
        }
    }

    void scoringRules()
    {
        // On a count of 8 a card worth 7 is taken for fifteen. The second rule starts at 21
        // because no card counts more than ten, so 31 is out of reach below that.
        if (!chosen() && m_play.PlayCount >= 1 && m_play.PlayCount <= 14) {
            takeFirst(
                [&](int slot) { return inHand(slot) && m_play.PlayCount + value(slot) == 15; });
        }
        if (!chosen() && m_play.PlayCount >= 21) {
            takeFirst(
                [&](int slot) { return inHand(slot) && m_play.PlayCount + value(slot) == 31; });
        }
    }

    // A card 1 or 2 ranks from the player's last card lets the player make a run.
    void markDanger()
    {
        m_danger = {};
        // Either condition implies a sequence of at least one card, which lastRank needs. With an
        // 8 last, ranks 6, 7, 9 and 10 are marked.
        const bool playerLed =
            m_play.PlaySequenceLength == 1 && m_play.LastPlayer == common::Side::Player;
        const bool playerLaidLast = !m_play.PlayerGo && m_play.PlaySequenceLength > 1
            && m_play.LastPlayer == common::Side::Player && m_play.PlayerCardsPlayed < 4;
        if (playerLed || playerLaidLast) {
            for (int slot = 1; slot <= 4; ++slot) {
                const int distance = std::abs(rank(slot) - lastRank());
                if (inHand(slot) && (distance == 1 || distance == 2)) {
                    m_danger[index(slot)] = true;
                }
            }
        }
        // A player with no cards left cannot answer, so the marks are cleared, including those set
        // because the player led.
        if (m_play.PlayerCardsPlayed == 4) {
            m_danger = {};
        }
    }

    // In a game to 121 the window is 115..120. When the player deals, the computer's hand value is
    // added first: 108 points and a hand of 8 give 116, which counts as near if the player has at
    // most 112. When the computer deals, its score stands alone and the player's limit is 113.
    bool endgameNear() const
    {
        const int high = target() - 1;
        const int low = target() - 6;
        const int computer = m_input.ComputerScore;
        const int player = m_input.PlayerScore;
        if (m_input.Dealer == common::Side::Player) {
            const int withHand = computer + m_input.ComputerHandValue;
            return withHand >= low && withHand <= high && player <= target() - 9;
        }
        if (m_input.Dealer == common::Side::Computer) {
            return computer >= low && computer <= high && player <= target() - 8;
        }
        return false;
    }

    void pairRules()
    {
        if (sequenceEmpty()) {
            return;
        }
        const int count = m_play.PlayCount;
        const int computer = m_input.ComputerScore;
        const bool playerFarBehind = m_input.PlayerScore < target() - 10;
        // Pairing the last card is taken at once for 31. Below that it invites a third card of the
        // rank, so it needs a reason: a near end, a player more than ten points short of the
        // target, or two points that finish the game.
        takeFirst([&](int slot) {
            if (!inHand(slot) || rank(slot) != lastRank()) {
                return false;
            }
            const int after = count + value(slot);
            return after == 31
                || (after <= 30 && (m_endgameNear || playerFarBehind || computer + 2 >= target()));
        });

        const int withHand = computer + m_input.ComputerHandValue;
        // Matching a pair already on the table makes three of a kind, worth 6 instead of 2.
        const int pairWorth = m_play.PairPending ? 6 : 2;
        takeFirst([&](int slot) {
            if (!inHand(slot) || rank(slot) != lastRank() || !fits(slot)) {
                return false;
            }
            // Tests whether a third card of the rank could still follow. On a count of 15 with a
            // 9, pairing gives 24 and another 9 would make 33, so the player cannot reply in kind.
            const bool playerCannotAnswer = count + 2 * value(slot) > 31;
            const bool showReachesTarget = m_input.Dealer == common::Side::Player
                && withHand < target() && withHand + pairWorth >= target();
            return playerCannotAnswer || m_endgameNear || showReachesTarget
                || computer + pairWorth >= target();
        });

        // The fourth card of a rank is taken whenever it fits, with no look at the scores.
        if (m_play.PairRoyalPending) {
            takeFirst(
                [&](int slot) { return inHand(slot) && rank(slot) == lastRank() && fits(slot); });
        }
    }

    void stageRules()
    {
        switch (m_play.ComputerCardsPlayed) {
        case 0:
            firstCardRules();
            break;
        case 1:
            secondCardRules();
            break;
        case 2:
            thirdCardRules();
            break;
        default:
            break;
        }
    }

    // Fives are passed over even when paired, since a led five lets a ten-value card make fifteen.
    void takeLowerOfEqualPair()
    {
        for (const SlotPair& pair : {SlotPair {1, 2}, SlotPair {2, 3}, SlotPair {3, 4}}) {
            if (!chosen() && bothInHand(pair) && rank(pair.first) == rank(pair.second)
                && rank(pair.first) != 5) {
                takeSlot(pair.first);
            }
        }
    }

    void firstCardRules()
    {
        if (m_fourOfAKind && fits(1)) {
            takeSlot(1);
        }
        // Everything below picks a lead, so it applies only on a count of zero. A reply to the
        // player's card goes on to laterRules.
        if (chosen() || !leading()) {
            return;
        }
        LeadPlan plan = common::die(m_random, 4) <= 2 ? LeadPlan::Make15 : LeadPlan::Make3Kind;
        if (plan == LeadPlan::Make3Kind && holdsPairOrMore()) {
            takeLowerOfEqualPair();
        }
        if (chosen()) {
            return;
        }
        // Chooses which card of a pair adding up to five is led. With ranks 2 and 3, a throw of 3
        // or 4 leads the 3, otherwise the 2.
        const bool high = common::die(m_random, 4) >= 3;
        for (const SlotPair& pair : kSlotPairs) {
            if (!chosen() && bothInHand(pair) && rank(pair.first) + rank(pair.second) == 5) {
                takeSlot(high ? pair.second : pair.first);
            }
        }
        if (!chosen() && plan == LeadPlan::Make15 && holdsPairOrMore()) {
            takeLowerOfEqualPair();
        }
        if (chosen()) {
            return;
        }

        // A card below five cannot be made fifteen by the next card, as 4 and 10 give only 14. The
        // ladder relies on ranks rising with the slots: if slot 3 is below five, so are 1 and 2,
        // and any of them may be drawn.
        if (rank(4) < 5) {
            takeSlot(randomSlot(4));
        } else if (rank(3) < 5) {
            takeSlot(randomSlot(3));
        } else if (rank(2) < 5) {
            takeSlot(randomSlot(2));
        } else if (rank(1) < 5) {
            takeSlot(1);
        }
        // Each pass loosens the last: first no five and no ten-value card, then ten-value cards
        // except the jack, then anything but a five. All three may miss, which leaves the lead to
        // laterRules.
        randomLeads([&](int slot) { return rank(slot) != 5 && value(slot) != 10; });
        randomLeads([&](int slot) { return rank(slot) != 5 && rank(slot) != 11; });
        randomLeads([&](int slot) { return rank(slot) != 5; });
    }

    template <typename Acceptable> void randomLeads(Acceptable acceptable)
    {
        for (int draw = 0; draw < 3 && !chosen(); ++draw) {
            const int slot = randomSlot(4);
            if (inHand(slot) && acceptable(slot)) {
                takeSlot(slot);
            }
        }
    }

    void tenValueRule()
    {
        // At 12 a ten-value card gives 22, past the reach of fifteen, and at 21 it gives exactly
        // 31.
        if (!chosen() && m_play.PlayCount >= 12 && m_play.PlayCount <= 21
            && m_play.PlayerCardsPlayed < 4) {
            takeFirst([&](int slot) {
                return inHand(slot) && value(slot) == 10 && !danger(slot) && fits(slot);
            });
        }
    }

    void secondCardRules()
    {
        if (inHand(1) && inHand(2) && inHand(3) && rank(1) == rank(2) && rank(2) == rank(3)) {
            if (fits(1)) {
                takeSlot(1);
            }
        } else if (inHand(2) && inHand(3) && inHand(4) && rank(2) == rank(3)
            && rank(3) == rank(4)) {
            if (fits(2)) {
                takeSlot(2);
            }
        }
        tenValueRule();
        // Looks two cards ahead: on 22 with cards worth 3 and 6, the 6 is played for 28 and the 3
        // is kept for 31.
        if (!chosen() && m_play.PlayCount >= 22) {
            for (const SlotPair& pair : kSlotPairs) {
                if (!chosen() && bothInHand(pair)
                    && m_play.PlayCount + value(pair.first) + value(pair.second) == 31) {
                    takeSlot(pair.second);
                }
            }
        }
    }

    void thirdCardRules()
    {
        // Two cards are left and they are equal, so a slot in hand that matches another rank
        // belongs to the pair, and the partner's own presence need not be tested.
        if (m_pair) {
            if (inHand(1) && (rank(1) == rank(2) || rank(1) == rank(3) || rank(1) == rank(4))
                && fits(1)) {
                takeSlot(1);
            } else if (inHand(2) && (rank(2) == rank(3) || rank(2) == rank(4)) && fits(2)) {
                takeSlot(2);
            } else if (inHand(3) && rank(3) == rank(4) && fits(3)) {
                takeSlot(3);
            }
        }
        tenValueRule();
    }

    void laterRules()
    {
        leadFromTheFive();
        if (chosen()) {
            return;
        }
        int fitting = 0;
        int onlyFitting = 0;
        for (int slot = 1; slot <= 4; ++slot) {
            if (inHand(slot) && fits(slot)) {
                ++fitting;
                onlyFitting = slot;
            }
        }
        if (fitting == 1) {
            takeSlot(onlyFitting);
            return;
        }
        // A pair that pairRules held back as answerable is still preferred here to the draws in
        // lastChoices.
        if (fitting > 1 && !sequenceEmpty()) {
            takeFirst(
                [&](int slot) { return inHand(slot) && rank(slot) == lastRank() && fits(slot); });
        }
        if (!chosen() && fitting == 2 && sequenceEmpty() && leading()) {
            keepTheFive();
        }
        if (!chosen() && fitting > 1) {
            lastChoices();
        }
    }

    void leadFromTheFive()
    {
        if (!leading()) {
            return;
        }
        // Handles fives in the lower slots: from 5 and 9 the 9 is led, and from 5, 5 and 9 also
        // the 9. keepTheFive covers the five in the higher slot.
        if (m_play.ComputerCardsPlayed == 2) {
            for (const SlotPair& pair : kSlotPairs) {
                if (!chosen() && bothInHand(pair) && rank(pair.first) == 5
                    && rank(pair.second) != 5) {
                    takeSlot(pair.second);
                }
            }
        } else if (m_play.ComputerCardsPlayed == 1) {
            for (const auto& [a, b, c] : kSlotTriples) {
                if (!chosen() && inHand(a) && inHand(b) && inHand(c) && rank(a) == 5 && rank(b) == 5
                    && rank(c) != 5) {
                    takeSlot(c);
                }
            }
        }
    }

    // With two cards left to lead, the 5 is kept back: a 5 led is an easy fifteen for the player.
    void keepTheFive()
    {
        // The caller has counted exactly two fitting cards, so both variables receive a real slot
        // before rank() uses them.
        int lower = 0;
        int higher = 0;
        for (int slot = 1; slot <= 4; ++slot) {
            if (inHand(slot) && fits(slot)) {
                (lower == 0 ? lower : higher) = slot;
            }
        }
        if (rank(lower) != 5 && rank(higher) == 5) {
            takeSlot(lower);
        }
    }

    void lastChoices()
    {
        ScanDirection direction = [&] {
            const int face = common::die(m_random, 4);
            return face == 2 || face == 3 ? ScanDirection::Forward : ScanDirection::Backward;
        }();
        if (leading() && sequenceEmpty()) {
            const bool lowestIsFive =
                (inHand(1) && rank(1) == 5) || (!inHand(1) && inHand(2) && rank(2) == 5);
            // Scanning down from slot 4 reaches a five in the lowest held slot last.
            if (lowestIsFive) {
                direction = ScanDirection::Backward;
            }
            // At least two cards fit when this runs, so with slots 1 and 2 empty, slot 4 must be
            // in hand.
            if (!inHand(1) && !inHand(2) && rank(3) == 5) {
                takeSlot(4);
            }
        }

        for (int draw = 0; draw < 5 && !chosen(); ++draw) {
            const int slot = randomSlot(4);
            if (inHand(slot)) {
                const int after = m_play.PlayCount + value(slot);
                // Marks results to avoid: after 5 or 21 a ten-value card scores fifteen or 31, and
                // after 10 a five scores fifteen. Leading a jack is avoided too.
                const bool playWise =
                    after == 5 || after == 10 || after == 21 || (leading() && rank(slot) == 11);
                if (!playWise && fits(slot) && !danger(slot)) {
                    takeSlot(slot);
                }
            }
        }

        // Drops the test of the resulting count but still refuses danger. If every fitting card is
        // marked, nothing is chosen here and the fallback in choose() decides.
        const auto safe = [&](int slot) { return inHand(slot) && fits(slot) && !danger(slot); };
        if (direction == ScanDirection::Forward) {
            for (int draw = 0; draw < 3 && !chosen(); ++draw) {
                const int slot = randomSlot(4);
                if (safe(slot)) {
                    takeSlot(slot);
                }
            }
            takeFirst(safe);
        } else {
            for (int slot = 4; slot >= 1 && !chosen(); --slot) {
                if (safe(slot)) {
                    takeSlot(slot);
                }
            }
        }
    }

    const engine::ComputerPlayInput& m_input;
    // Refers into m_input, so the caller's input must outlive this object.
    const engine::PlayState& m_play;
    common::RandomSource& m_random;
    int m_choice = 0;
    std::array<bool, 4> m_danger {};
    bool m_endgameNear = false;
    bool m_fourOfAKind = false;
    bool m_threeOfAKind = false;
    bool m_pair = false;
};

} // namespace

// Each call builds a fresh PlayChoice, so no choice or mark carries over from one turn to the
// next; only the random source moves on.
int ComputerPlayCard(const engine::ComputerPlayInput& input, common::RandomSource& random)
{
    return PlayChoice(input, random).choose();
}

} // namespace corvandel::opponent
