// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts the player's picture on its target: the table (with its part under the peg board), the
// two card areas, or every card back with the crib piles. A picture that does not load changes
// nothing. Each window is written only while it is loaded.

#include "pictures/OwnPicturePreparation.h"

#include <string>

namespace corvandel::windows {
class Form1;
class FrmPeriod;
} // namespace corvandel::windows

namespace corvandel::pictures {

struct PicturesState;

class OwnPictureTargets
{
public:
    OwnPictureTargets(PicturesState& state,
        windows::Form1& form1,
        windows::FrmPeriod& frmPeriod,
        TileOver tileOver);
    OwnPictureTargets(const OwnPictureTargets&) = delete;
    OwnPictureTargets& operator=(const OwnPictureTargets&) = delete;

    // The table's background (`onTable`) or the card areas'; false when the picture does not
    // load.
    [[nodiscard]] bool applyBackground(const std::string& path, bool onTable);
    // The card back; false when the picture does not load.
    [[nodiscard]] bool applyCardBacks(const std::string& path);

private:
    PicturesState& m_state;
    windows::Form1& m_form1;
    windows::FrmPeriod& m_frmPeriod;
    TileOver m_tileOver;
};

} // namespace corvandel::pictures
