// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fills the utility window's picture bank with the 52 faces of a card pack.

#include "common/Result.h"
#include "pictures/PicturesState.h"

#include <string_view>

namespace corvandel::platform {
class Resources;
} // namespace corvandel::platform

namespace corvandel::windows {
class Form1;
class FrmPeriod;
} // namespace corvandel::windows

namespace corvandel::pictures {

class CardPackLoader
{
public:
    CardPackLoader(PicturesState& state,
        const platform::Resources& resources,
        windows::FrmPeriod& frmPeriod,
        windows::Form1& form1);
    CardPackLoader(const CardPackLoader&) = delete;
    CardPackLoader& operator=(const CardPackLoader&) = delete;

    // Loads the faces `CardPackName`1 .. `CardPackName`52 into img_Card(1..52), every time it is
    // asked, then tags the main window's LblRunsCrib "GotNewDeck" and sets `LoadedPackName`. The
    // bank changes only when all 52 decode: a failed load leaves the previous pack whole, and the
    // tag and `LoadedPackName` as they were, so the next match start tries again.
    [[nodiscard]] common::Status LoadCardPack(std::string_view CardPackName);

private:
    PicturesState& m_state;
    const platform::Resources& m_resources;
    windows::FrmPeriod& m_frmPeriod;
    windows::Form1& m_form1;
};

} // namespace corvandel::pictures
