// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's skins as one object: the skin's values, the start-up skin, the colour set's
// application and the skin-style entry, the derived colours, the staged tiler of the
// backgrounds, the backgrounds and the backgrounds entry, the desktop backdrop's pattern, the
// glowing buttons and the highlight shade. The App hands it the windows, the picture loader, the
// generator and the services of the rooms around it.

#include "pictures/BackgroundTiler.h"
#include "pictures/Backgrounds.h"
#include "pictures/ButtonGlow.h"
#include "pictures/ColourSetApplication.h"
#include "pictures/DesktopBackdrop.h"
#include "pictures/SkinColours.h"
#include "pictures/SkinState.h"
#include "pictures/SkinTexts.h"
#include "pictures/StartupSkin.h"

#include <string>
#include <string_view>

namespace corvandel::windows {
class Form1;
class Form2;
class Form3;
class FormClient;
class FrmPeriod;
} // namespace corvandel::windows

namespace corvandel::pictures {

class ResourcePictureLoader;
class SkinServices;

class Skin
{
public:
    struct Windows
    {
        windows::Form1& form1;
        windows::Form2& form2;
        windows::Form3& form3;
        windows::FrmPeriod& frmPeriod;
        windows::FormClient& formClient;
    };

    Skin(Windows windows,
        PicturesState& pictures,
        ResourcePictureLoader& loader,
        platform::Random& random,
        SkinServices& services);
    Skin(const Skin&) = delete;
    Skin& operator=(const Skin&) = delete;

    [[nodiscard]] const SkinState& state() const { return m_state; }
    // `CurrentColourSet` as its word, "" before the first skin.
    [[nodiscard]] std::string CurrentColourSet() const;

    // The name the card areas' pattern of a kind was built from: the velour's, tubes' and other
    // tiles' resource names, and for "4-Suits" and "Plaid" the colour-set word.
    [[nodiscard]] std::string cardAreaPatternName(std::string_view CardAreaKind) const;

    BackgroundTiler& tiler() { return m_tiler; }
    // The skin's colours on the texts, readable on what lies under them.
    SkinTexts& texts() { return m_texts; }
    ButtonGlow& glow() { return m_glow; }

    void PickStartupSkin() { m_startupSkin.PickStartupSkin(); }
    void ApplyColourSet() { m_application.ApplyColourSet(); }
    void LblSetColor_Click() { m_application.LblSetColor_Click(); }
    void LblBoardColor_Click() { m_backgrounds.LblBoardColor_Click(); }
    void DrawDesktopBackdrop() { m_backdrop.DrawDesktopBackdrop(); }
    void ChoisiBtn() { m_glow.ChoisiBtn(); }
    void BuildTiledBackgrounds() { m_tiler.BuildTiledBackgrounds(); }
    void DeriveSkinColours(bool NewBoard) { m_colours.DeriveSkinColours(NewBoard); }
    // The skin's pictures and colours on the lobby window, while it is loaded.
    void skinLobbyWindow() { m_application.skinLobbyWindow(); }
    // Draws `HighlightShade` from the list of the colour set; without a set it keeps its value.
    void PickHighlightShade();

    // The card back of a choice of the options panel (1..8).
    void setCardBackIndex(int CardBackIndex);

private:
    SkinState m_state;
    platform::Random& m_random;
    SkinTexts m_texts;
    BackgroundTiler m_tiler;
    SkinColours m_colours;
    DesktopBackdrop m_backdrop;
    Backgrounds m_backgrounds;
    ButtonGlow m_glow;
    StartupSkin m_startupSkin;
    ColourSetApplication m_application;
};

} // namespace corvandel::pictures
