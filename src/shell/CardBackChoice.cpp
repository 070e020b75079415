// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/CardBackChoice.h"

#include "shell/OptionsServices.h"
#include "windows/Form1.h"
#include "windows/FrmPeriod.h"

#include <array>
#include <string>
#include <vector>

namespace corvandel::shell {

namespace {

// Changes the card back between games. imgCardBack_Click swaps the pictures on the table first,
// then stores the new index and drops the player's own backs, and last loads the pictures that
// follow the back's colour. Backs are numbered from 1 to 8 on the form, while the suffix tables
// start at 0.
constexpr int kBacks = 8;
// By back 1..8: the suffix of the thermometer thumbnails and of the fanned deck.
constexpr std::array<const char*, kBacks> kThumbnailSuffixes {
    "BLUE", "GRN", "ORNG", "PINK", "PPL", "RED", "SKY", "YLW"};
// Differs from the thumbnail suffixes in the first entry, "BLU" against "BLUE", so one table
// cannot serve both.
constexpr std::array<const char*, kBacks> kFannedDeckSuffixes {
    "BLU", "GRN", "ORNG", "PINK", "PPL", "RED", "SKY", "YLW"};

// The table's slots that may show a card back.
std::vector<forms::Image*> backSlots(windows::Form1Table& table)
{
    std::vector<forms::Image*> backs;
    for (auto* images : {&table.ImgPlyrCard,
             &table.ImgCompCard,
             &table.ImgCompBack,
             &table.ImgCribCard,
             &table.ImgHandCardPC,
             &table.ImgCompCardPlayed,
             &table.ImgHandCardPlyr,
             &table.ImgPlyrCardPlayed}) {
        // Each control array tells its own first and last index, so arrays of different size or
        // start share this loop.
        for (int i = images->firstIndex(); i <= images->lastIndex(); ++i) {
            backs.push_back(&(*images)[i]);
        }
    }
    backs.push_back(&table.imgDeckBackCrib);
    backs.push_back(&table.imgDeckBackPC);
    backs.push_back(&table.imgDeckBackPlayer);
    return backs;
}

} // namespace

CardBackChoice::CardBackChoice(windows::Form1& form1,
    windows::FrmPeriod& frmPeriod,
    OptionsServices& services,
    ChoiceTools tools)
    : m_form1(form1)
    , m_frmPeriod(frmPeriod)
    , m_services(services)
    , m_tools(tools)
{
    m_form1.options.imgCardBack.onClick = [this](int back) { imgCardBack_Click(back); };
}

// The handler captures `this`, so it has to come off the form's control before the object goes.
CardBackChoice::~CardBackChoice()
{
    m_form1.options.imgCardBack.onClick = nullptr;
}

void CardBackChoice::imgCardBack_Click(int back)
{
    if (!m_services.NoGameRunning() || back < 1 || back > kBacks) {
        return;
    }
    // No further back can be chosen until the change is complete; the last line enables them
    // again.
    setBacksEnabled(false);
    m_tools.playSound("KXBOPSNEXT");
    // Has to run before the next two calls: it finds the old back through the stored index and the
    // own-backs setting, which they change.
    replaceShownBacks(back);
    m_services.setCardBackIndex(back);
    m_services.clearOwnCardBacks();

    // Back 3 gives index 2, and so "BOARDSM7ORNG", "BOARDSM8ORNG" and "CUTCARDSORNG".
    const auto index = static_cast<std::size_t>(back - 1);
    const std::string thumbnail = kThumbnailSuffixes[index];
    m_services.LoadResourcePicture("smBoard7", "BOARDSM7" + thumbnail);
    m_services.LoadResourcePicture("smBoard8", "BOARDSM8" + thumbnail);
    forms::Shape& highlight = m_form1.table.ShapeCutCards;
    highlight.setBorderColor(m_services.SkinPanelColour());
    highlight.setFillColor(m_services.SkinPanelColour());
    m_services.LoadResourcePicture(
        "CutCards-pic", std::string("CUTCARDS") + kFannedDeckSuffixes[index]);
    setBacksEnabled(true);
}

// The back and crib pile shown now: the player's own while it is in use, else those of
// `CardBackIndex`. Slots without a picture show no back.
void CardBackChoice::replaceShownBacks(int back)
{
    windows::Form1Options& options = m_form1.options;
    windows::FrmPeriodBank& bank = m_frmPeriod.bank;
    // Index 0 stands for the player's own back, both among the card backs and among the crib
    // piles.
    const int shownIndex = m_services.OwnCardBacksInUse() ? 0 : m_services.CardBackIndex();
    // An index without a control counts as no picture, and the slots are then left alone.
    const forms::PicturePtr shownBack = options.imgCardBack.contains(shownIndex)
        ? options.imgCardBack[shownIndex].picture()
        : nullptr;
    const forms::PicturePtr& newBack = options.imgCardBack[back].picture();
    if (shownBack) {
        for (forms::Image* slot : backSlots(m_form1.table)) {
            // Only a slot showing the old back is changed, so face-up cards and empty slots keep
            // what they have.
            if (slot->picture() == shownBack) {
                slot->setPicture(newBack);
            }
        }
    }
    // The pile pictures are held by FrmPeriod. If it is not loaded, or has no pile for the old
    // index, the piles stay as they are.
    if (!m_frmPeriod.loaded() || !bank.ImgCribPix.contains(shownIndex)) {
        return;
    }
    const forms::PicturePtr shownPile = bank.ImgCribPix[shownIndex].picture();
    // Without this test an empty pile would match a missing picture and suddenly show one.
    if (!shownPile) {
        return;
    }
    windows::Form1Table& table = m_form1.table;
    for (forms::Image* pile : {&table.ImgCribPyr, &table.ImgCribPC}) {
        if (pile->picture() == shownPile) {
            pile->setPicture(bank.ImgCribPix[back].picture());
        }
    }
}

void CardBackChoice::setBacksEnabled(bool enabled)
{
    // Starts at 1, so the control for the player's own back, at index 0, is not touched.
    for (int back = 1; back <= kBacks; ++back) {
        m_form1.options.imgCardBack[back].setEnabled(enabled);
    }
}

} // namespace corvandel::shell
