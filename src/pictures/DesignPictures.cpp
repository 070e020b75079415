// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/DesignPictures.h"

#include "forms/ControlArray.h"
#include "pictures/ResourcePicture.h"
#include "platform/Log.h"
#include "windows/Form1.h"
#include "windows/FormClient.h"
#include "windows/FrmPeriod.h"

#include <string>

namespace corvandel::pictures {

namespace {

void giveDesignPicture(
    const platform::Resources& resources, forms::Image& image, const std::string& name)
{
    auto picture = decodeResourcePicture(resources, name);
    if (!picture) {
        platform::logWarning("design picture missing: " + picture.error());
        return;
    }
    image.setPicture(picture.value());
}

void giveDesignPictures(const platform::Resources& resources,
    forms::ControlArray<forms::Image>& images,
    const std::string& control)
{
    for (int index = images.firstIndex(); index <= images.lastIndex(); ++index) {
        giveDesignPicture(
            resources, images[index], "DESIGN_" + control + "_" + std::to_string(index));
    }
}

} // namespace

void loadGameWindowDesignPictures(
    const platform::Resources& resources, windows::Form1& form1, windows::FrmPeriod& frmPeriod)
{
    windows::Form1Options& options = form1.options;
    giveDesignPictures(resources, options.imgCardBack, "imgCardBack");
    giveDesignPictures(resources, options.ImgPegChoix, "ImgPegChoix");
    giveDesignPictures(resources, options.ImgBoardsPix, "ImgBoardsPix");
    giveDesignPicture(resources, form1.layout.ImgXoutB, "DESIGN_ImgXoutB");
    giveDesignPicture(resources, form1.layout.ImgXminB, "DESIGN_ImgXminB");
    giveDesignPictures(resources, frmPeriod.bank.ImgCribPix, "ImgCribPix");
    giveDesignPictures(resources, frmPeriod.bank.ImgCribPix2, "ImgCribPix2");
}

void loadLobbyDesignPictures(const platform::Resources& resources, windows::FormClient& formClient)
{
    giveDesignPicture(resources, formClient.lobby.ImgFrameOppoBck, "DESIGN_ImgFrameOppoBck");
    giveDesignPicture(resources, formClient.lobby.ImgOppoBoardBck, "DESIGN_ImgOppoBoardBck");
}

} // namespace corvandel::pictures
