// SPDX-License-Identifier: GPL-3.0-or-later
#include "rig/TableRig.h"

#include <atomic>
#include <string>
#include <unistd.h>
#include <utility>

namespace corvandel::testing {
namespace {

// Prepares a window and table ready for play, steps its virtual clock and cleans up its data
// folder. Without a folder from the caller it creates one whose name joins the process id and a
// counter, so rigs in one process or in several running together do not share files.
std::filesystem::path freshFolder()
{
    static std::atomic<int> counter {0};
    std::filesystem::path folder = std::filesystem::temp_directory_path()
        / ("corvandel-table-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace

// m_ownsDataFolder must be initialised before m_dataFolder, because the argument is moved from
// there. The engine comes last, since it takes the folder and services that refer to the other
// members.
TableRig::TableRig(unsigned seed, std::filesystem::path dataFolder)
    : random(seed)
    , m_ownsDataFolder(dataFolder.empty())
    , m_dataFolder(m_ownsDataFolder ? freshFolder() : std::move(dataFolder))
    , engine(form1, services(), online, random, m_dataFolder)
{
    using namespace forms::literals;
    desktop.setScreenSize(1024_px, 768_px);
    form1.move(0_tw, 0_tw, 12000_tw, 9000_tw);
    form1.show();
    form1.setEnabled(true);
    // As the game window's layout leaves it once the terms are agreed and PLAY is pressed.
    form1.start.Frame1.setVisible(false);
    form1.table.PicturePobbin.setVisible(true);
}

TableRig::~TableRig()
{
    if (m_ownsDataFolder) {
        // With an error code, remove_all reports a failed removal here instead of throwing out of
        // the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_dataFolder, ignored);
    }
}

bool TableRig::anyTableTimerRunning() const
{
    const windows::Form1Table& t = form1.table;
    // Only these timers keep advanceStep going; work waiting on another one does not count.
    for (const forms::Timer* timer : {&t.TimerLowCardDeals,
             &t.TimerCutCardsHilite,
             &t.TimerDeal,
             &t.TimerPCdiscard,
             &t.TimerStartCardHilite,
             &t.TimerPCplay}) {
        if (timer->running()) {
            return true;
        }
    }
    return false;
}

bool TableRig::advanceStep()
{
    if (!anyTableTimerRunning()) {
        return false;
    }
    // Every delay of the game is a whole number of 50 ms steps.
    scheduler.advance(forms::Milliseconds {50});
    return true;
}

} // namespace corvandel::testing
