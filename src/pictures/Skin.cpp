// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/Skin.h"

#include "pictures/HighlightShades.h"

namespace corvandel::pictures {

// Builds the parts of a skin around one SkinState and passes outside calls on to the part that
// does the work. The parts receive m_state by reference, so a value written by one is seen by the
// others. Members are constructed in the order the class declares them: m_state comes first, and a
// part handed to another, such as m_texts or m_tiler, has to be declared before its user.
Skin::Skin(Windows windows,
    PicturesState& pictures,
    ResourcePictureLoader& loader,
    platform::Random& random,
    SkinServices& services)
    : m_random(random)
    , m_texts(m_state, {windows.form1, windows.form2, windows.formClient})
    , m_tiler(m_state, {windows.form1, windows.form2, windows.form3}, loader, random, services)
    , m_colours(m_state, {windows.form1, windows.form2}, m_texts, random, services)
    , m_backdrop(m_state, {windows.form1, windows.form3}, m_tiler, random, services)
    , m_backgrounds(m_state,
          pictures,
          {windows.form1, windows.form2, windows.form3},
          loader,
          m_backdrop,
          m_texts,
          random,
          services)
    , m_glow(m_state, {windows.form1, windows.form3, windows.frmPeriod}, m_texts, random, services)
    , m_startupSkin(m_state, {windows.form1, windows.form3}, m_tiler, m_colours, random, services)
    , m_application(m_state,
          pictures,
          {windows.form1, windows.form2, windows.form3, windows.frmPeriod, windows.formClient},
          loader,
          m_tiler,
          m_colours,
          m_texts,
          random,
          services)
{
    // The tiler is built before the glow, and the glow takes no reference to the backgrounds, so
    // these calls are connected once all parts exist. The lambdas keep this pointer, which is one
    // reason a Skin must not be copied.
    m_tiler.setChoisiBtn([this] { m_glow.ChoisiBtn(); });
    m_glow.setLblBoardColor_Click([this] { m_backgrounds.LblBoardColor_Click(); });
}

std::string Skin::CurrentColourSet() const
{
    return std::string(colourSetWord(m_state.CurrentColourSet));
}

// The kind has to match exactly, letter case included; any other word gives an empty string.
std::string Skin::cardAreaPatternName(std::string_view CardAreaKind) const
{
    if (CardAreaKind == "Velour") {
        return m_state.velourName;
    }
    if (CardAreaKind == "Tubes") {
        return m_state.cardAreaTubesName;
    }
    if (CardAreaKind == "4-Suits") {
        return m_state.cardAreaSuitsColourSet;
    }
    if (CardAreaKind == "Plaid") {
        return CurrentColourSet();
    }
    if (CardAreaKind == "NewThatch") {
        return m_state.patternNames.ImgPlyrzThatch;
    }
    if (CardAreaKind == "Tessel") {
        return m_state.patternNames.ImgPlyrzTessel;
    }
    if (CardAreaKind == "Marble") {
        return m_state.patternNames.ImgPlyrzMarble;
    }
    return {};
}

void Skin::PickHighlightShade()
{
    if (const auto shade = drawHighlightShade(m_state.CurrentColourSet, m_random)) {
        m_state.HighlightShade = *shade;
    }
}

// Records the number only and changes no window. The thumbnail requests for boards 7 and 8 and the
// face-down cards read it when they are next renewed.
void Skin::setCardBackIndex(int CardBackIndex)
{
    m_state.CardBackIndex = CardBackIndex;
}

} // namespace corvandel::pictures
