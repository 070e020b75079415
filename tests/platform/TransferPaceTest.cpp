// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TransferPace.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

namespace corvandel::platform {
namespace {

using namespace std::chrono_literals;
using Verdict = TransferPace::Verdict;

// Stalls after 10 s of silence, must bring 100 bytes a second over each 30 s, ends at 100 s.
constexpr DownloadLimits kPaced {
    .stallTimeout = 10s, .deadline = 100s, .minBytesPerSecond = 100, .rateWindow = 30s};
// The same without a minimum rate.
constexpr DownloadLimits kUnpaced {.stallTimeout = 10s, .deadline = 100s, .minBytesPerSecond = 0};

// At `atMs` from the start, bytes arrive (the body's count so far), or with `kCheck` the verdict
// is asked and must be `expected`.
constexpr std::int64_t kCheck = -1;
struct PaceStep
{
    std::int64_t atMs = 0;
    std::int64_t received = kCheck;
    Verdict expected = Verdict::GoingOn;
};

struct PaceRow
{
    const char* name;
    DownloadLimits limits;
    std::array<PaceStep, 8> steps;
    std::size_t stepCount;
};

constexpr PaceRow kPaceRows[] = {
    {"FreshTransferGoesOn", kPaced, {{{0, kCheck, Verdict::GoingOn}}}, 1},
    {"SilenceJustShortOfTheStallTimeOutGoesOn", kPaced, {{{9999, kCheck, Verdict::GoingOn}}}, 1},
    {"SilenceOfTheStallTimeOutStalls", kPaced, {{{10000, kCheck, Verdict::Stalled}}}, 1},
    {"BytesPutTheStallOff",
        kPaced,
        {{{9000, 900}, {18999, kCheck, Verdict::GoingOn}, {19000, kCheck, Verdict::Stalled}}},
        3},
    {"SpanAtTheMinimumRateGoesOn",
        kPaced,
        {{{5000, 1000}, {15000, 2000}, {25000, 3000}, {30000, kCheck, Verdict::GoingOn}}},
        4},
    {"SpanAByteShortIsTooSlow",
        kPaced,
        {{{5000, 1000}, {15000, 2000}, {25000, 2999}, {30000, kCheck, Verdict::TooSlow}}},
        4},
    {"SpanIsJudgedOnlyOnceItHasPassed",
        kPaced,
        {{{5000, 10}, {14000, 20}, {23000, 30}, {29999, kCheck, Verdict::GoingOn}}},
        4},
    {"FastStartDoesNotCoverASlowFinish",
        kPaced,
        {{{5000, 99000},
            {14000, 99500},
            {23000, 100000},
            {30000, kCheck, Verdict::GoingOn},
            {38000, 100100},
            {46000, 100200},
            {54000, 100300},
            {60000, kCheck, Verdict::TooSlow}}},
        8},
    {"LateCheckJudgesTheWholeSpanSinceTheLast",
        kPaced,
        {{{9000, 1000},
            {18000, 2000},
            {27000, 3000},
            {36000, 4000},
            {40000, kCheck, Verdict::GoingOn}}},
        5},
    {"DeadlineEndsATransferThatKeepsComing",
        kUnpaced,
        {{{95000, 1}, {99999, kCheck, Verdict::GoingOn}, {100000, kCheck, Verdict::TooLong}}},
        3},
    {"WithoutAMinimumRateNothingIsTooSlow",
        kUnpaced,
        {{{9000, 1}, {18000, 2}, {27000, 3}, {36000, kCheck, Verdict::GoingOn}}},
        4},
    {"SilenceOfTheStallTimeOutStallsBeforeItIsTooSlow",
        {.stallTimeout = 30s, .deadline = 100s, .minBytesPerSecond = 100, .rateWindow = 30s},
        {{{30000, kCheck, Verdict::Stalled}}},
        1},
};

class TransferPaceTest : public ::testing::TestWithParam<PaceRow>
{ };

TEST_P(TransferPaceTest, GivesTheVerdictOfTheLimitsAtEachCheck)
{
    const PaceRow& row = GetParam();
    TransferPace pace(row.limits, 0ms);
    for (std::size_t i = 0; i < row.stepCount; ++i) {
        const PaceStep& step = row.steps[i];
        const std::chrono::milliseconds at(step.atMs);
        if (step.received == kCheck) {
            EXPECT_EQ(pace.verdict(at), step.expected) << "at " << step.atMs << " ms";
        } else {
            pace.arrived(at, step.received);
        }
    }
}

TEST(TransferPaceTest, TimesCountFromTheStartGiven)
{
    TransferPace pace(kPaced, 50000ms);
    EXPECT_EQ(pace.verdict(59999ms), Verdict::GoingOn);
    EXPECT_EQ(pace.verdict(60000ms), Verdict::Stalled);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TransferPaceTest, ::testing::ValuesIn(kPaceRows), [](const auto& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace corvandel::platform
