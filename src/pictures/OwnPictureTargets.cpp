// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/OwnPictureTargets.h"

#include "pictures/FaceDownCards.h"
#include "pictures/PicturesState.h"
#include "platform/Log.h"
#include "windows/Form1.h"
#include "windows/FrmPeriod.h"

#include <vector>

namespace corvandel::pictures {

// Each apply method prepares its pictures completely before its first write, so a failure returns
// false with the state and windows as they were. After that the shared state is updated first, and
// then the controls of whichever windows are loaded. With the main window not loaded, the call
// still returns true, because the state has taken the picture. Both methods store into the same
// ImgMainUsers, so applying one target replaces what the other left there.
OwnPictureTargets::OwnPictureTargets(
    PicturesState& state, windows::Form1& form1, windows::FrmPeriod& frmPeriod, TileOver tileOver)
    : m_state(state)
    , m_form1(form1)
    , m_frmPeriod(frmPeriod)
    , m_tileOver(std::move(tileOver))
{ }

bool OwnPictureTargets::applyBackground(const std::string& path, bool onTable)
{
    windows::Form1Table& table = m_form1.table;
    // For the card areas, ImgBackPyrCards alone decides the size; ImgBackPCcards is later given
    // the same picture.
    const forms::Image& target = onTable ? table.ImgBckPic : table.ImgBackPyrCards;
    const forms::Size targetSize {target.width(), target.height()};
    const common::Result<forms::PicturePtr> prepared =
        prepareBackground(path, targetSize, m_tileOver);
    if (!prepared) {
        platform::logWarning(prepared.error());
        return false;
    }
    m_state.ImgMainUsers = prepared.value();
    if (!m_form1.loaded()) {
        return true;
    }
    if (onTable) {
        table.ImgBckPic.setPicture(m_state.ImgMainUsers);
        table.ImageBoardBck.setPicture(table.ImgBckPic.picture());
    } else {
        table.ImgBackPyrCards.setPicture(m_state.ImgMainUsers);
        table.ImgBackPCcards.setPicture(m_state.ImgMainUsers);
    }
    return true;
}

bool OwnPictureTargets::applyCardBacks(const std::string& path)
{
    // The back, both piles and the deck arrive as one result, so a failure cannot leave a new back
    // beside old piles.
    const common::Result<OwnCardBack> prepared = prepareCardBack(path);
    if (!prepared) {
        platform::logWarning(prepared.error());
        return false;
    }
    m_state.ImgMainUsers = prepared.value().back;
    m_state.OwnCardBacksInUse = std::string(chooser::kUsersCardBacks);
    windows::FrmPeriodBank& bank = m_frmPeriod.bank;
    // The two windows are checked separately, since either may be loaded without the other. This
    // step has to come before the table's, which copies its crib pictures from ImgCribPix[0].
    if (m_frmPeriod.loaded()) {
        bank.ImgCribPix2[0].setPicture(prepared.value().twoCardPile);
        bank.ImgCribPix[0].setPicture(prepared.value().fourCardPile);
    }
    if (!m_form1.loaded()) {
        return true;
    }
    windows::Form1Table& table = m_form1.table;
    std::vector<forms::Image*> cards = cardPlacesOutsideTheCrib(table);
    // The deck card is added by hand so that it goes through the same call as the other cards.
    cards.push_back(&table.imgDeckBackCrib);
    // Told apart from the faces while the old own back is still the choice's.
    giveBackToFaceDownCards(cards, m_form1.options, m_state.ImgMainUsers);
    m_form1.options.imgCardBack[0].setPicture(m_state.ImgMainUsers);
    table.ImgCribPyr.setPicture(bank.ImgCribPix[0].picture());
    table.ImgCribPC.setPicture(bank.ImgCribPix[0].picture());
    // The deck of the cuts shows the same back as the deck card behind it.
    table.ImgCutCards.setPicture(prepared.value().fannedDeck);
    return true;
}

} // namespace corvandel::pictures
