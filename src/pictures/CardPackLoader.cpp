// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/CardPackLoader.h"

#include "pictures/ResourcePicture.h"
#include "platform/Log.h"
#include "windows/Form1.h"
#include "windows/FrmPeriod.h"

#include <array>
#include <string>

namespace corvandel::pictures {

namespace {
// Swaps a card pack in two passes: the faces are first decoded into a local array, and the bank,
// the tag and the pack name are touched only after the last face succeeded.
constexpr int kFaces = 52;
} // namespace

CardPackLoader::CardPackLoader(PicturesState& state,
    const platform::Resources& resources,
    windows::FrmPeriod& frmPeriod,
    windows::Form1& form1)
    : m_state(state)
    , m_resources(resources)
    , m_frmPeriod(frmPeriod)
    , m_form1(form1)
{ }

common::Status CardPackLoader::LoadCardPack(std::string_view CardPackName)
{
    std::array<forms::PicturePtr, kFaces> faces;
    for (int card = 1; card <= kFaces; ++card) {
        // Resource names count from 1 without padding, so a pack called X gives X1, X2 and on to
        // X52.
        auto face = resourcePictureWhenNeeded(
            m_resources, std::string(CardPackName) + std::to_string(card));
        if (!face) {
            platform::logWarning("card pack not loaded: " + face.error());
            return common::failure(face.error());
        }
        faces[static_cast<std::size_t>(card - 1)] = face.value();
    }
    for (int card = 1; card <= kFaces; ++card) {
        // Cards count from 1 in the bank and from 0 in the array, so card 52 comes from element
        // 51.
        m_frmPeriod.bank.img_Card[card].setPicture(faces[static_cast<std::size_t>(card - 1)]);
    }
    m_form1.table.LblRunsCrib.setTag("GotNewDeck");
    m_state.LoadedPackName = std::string(CardPackName);
    return common::success();
}

} // namespace corvandel::pictures
