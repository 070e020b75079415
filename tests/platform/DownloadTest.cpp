// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Download.h"

#include "support/FakeDownload.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace corvandel::platform {
namespace {

// States as letters: c connecting, C connected, R receiving; '|' ends the transfer (interrupted)
// and starts the next one.
struct StateOrderRow
{
    const char* name;
    // What the transfer reports, in its own order, against what the caller's callbacks must
    // receive.
    std::string_view reported;
    std::string_view delivered;
};

// Each state brings any skipped earlier ones with it and is then not repeated. In CcR the early C
// delivers c and C, the late c is dropped, and R completes cCR. After a bar the count starts
// afresh, so a lone C gives cC again.
constexpr StateOrderRow kStateOrders[] = {
    {"InOrderAsReported", "cCR", "cCR"},
    {"ConnectedBeforeConnectingComesAfterIt", "CcR", "cCR"},
    {"ReceivingFirstBringsTheOtherTwo", "R", "cCR"},
    {"RepeatsAreDeliveredOnce", "ccCCRR", "cCR"},
    {"NextTransferStartsFromConnecting", "cCR|C", "cCR|cC"},
    {"TransferEndedEarlyStartsAgainToo", "c|cCR", "c|cCR"},
};

class DownloadStateOrderTest : public ::testing::TestWithParam<StateOrderRow>
{ };

TEST_P(DownloadStateOrderTest, StatesReachTheCallerInOrderOnceATransfer)
{
    testing::FakeDownload download;
    std::string delivered;
    // The callbacks are set before start, so a state reported during the start would be recorded
    // too.
    download.setOnStateChange([&](DownloadState state) {
        delivered += state == DownloadState::Connecting ? 'c'
            : state == DownloadState::Connected         ? 'C'
                                                        : 'R';
    });
    // The bar comes from the callback itself, so its place shows that the interruption arrived
    // between the right states.
    download.setOnInterrupted([&] { delivered += '|'; });
    ASSERT_EQ(download.start("http://127.0.0.1/a.exe", "a.exe"), std::nullopt);

    for (const char step : GetParam().reported) {
        if (step == '|') {
            // The running transfer has to end before the next start, which must then be accepted
            // on the same object.
            download.interrupt();
            ASSERT_EQ(download.start("http://127.0.0.1/a.exe", "a.exe"), std::nullopt);
        } else {
            download.reportState(step == 'c' ? DownloadState::Connecting
                    : step == 'C'            ? DownloadState::Connected
                                             : DownloadState::Receiving);
        }
    }

    EXPECT_EQ(delivered, GetParam().delivered);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, DownloadStateOrderTest, ::testing::ValuesIn(kStateOrders), [](const auto& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace corvandel::platform
