// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `ApplyColourSet` and the skin-style entry of the options menu: a colour set with its six picks
// (the start-up skin's, or drawn anew) becomes the skin record, whose colours are derived, whose
// pictures are requested and spread over the windows, and whose backgrounds are queued for the
// tiler. The skin-style entry starts a skin change while no game runs and refuses otherwise.

#include "pictures/PicturesState.h"
#include "pictures/SkinPropagation.h"
#include "pictures/SkinState.h"

namespace corvandel::platform {
class Random;
} // namespace corvandel::platform

namespace corvandel::windows {
class Form1;
class Form3;
class FormClient;
class FrmPeriod;
} // namespace corvandel::windows

namespace corvandel::pictures {

class BackgroundTiler;
class ResourcePictureLoader;
class SkinColours;
class SkinServices;
class SkinTexts;

class ColourSetApplication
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

    ColourSetApplication(SkinState& state,
        const PicturesState& pictures,
        Windows windows,
        ResourcePictureLoader& loader,
        BackgroundTiler& tiler,
        SkinColours& colours,
        SkinTexts& texts,
        platform::Random& random,
        SkinServices& services);
    ColourSetApplication(const ColourSetApplication&) = delete;
    ColourSetApplication& operator=(const ColourSetApplication&) = delete;
    ~ColourSetApplication();

    void LblSetColor_Click();
    void ApplyColourSet();
    void skinLobbyWindow() { m_propagation.lobbyWindow(); }

private:
    void chooseColourSet();
    void buildSkinRecord(std::string_view shellFan, int starNeon);
    void request(int first, int last);

    SkinState& m_state;
    Windows m_windows;
    ResourcePictureLoader& m_loader;
    BackgroundTiler& m_tiler;
    SkinColours& m_colours;
    platform::Random& m_random;
    SkinServices& m_services;
    SkinPropagation m_propagation;
};

} // namespace corvandel::pictures
