// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The crib-options panel open between games, with the utility window's picture bank filled with
// pictures named after their resources, scripted chance and a data folder for the temporary
// picture file. A picture request for a key whose slot a test watches puts a new picture, named
// after the resource, into that slot.

#include "forms/Picture.h"
#include "shell/ChoiceTools.h"
#include "shell/testing/OptionsFixture.h"
#include "support/ScriptedRandom.h"
#include "support/TempFolder.h"
#include "windows/FrmPeriod.h"

#include <QImage>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace corvandel::shell::fixtures {

class ChoiceFixture : public OptionsFixture
{
protected:
    ChoiceFixture()
    {
        frmPeriod.load();
        for (int card = 1; card <= 52; ++card) {
            frmPeriod.bank.img_Card[card].setPicture(named("DECKONE" + std::to_string(card)));
        }
        for (int back = 0; back <= 8; ++back) {
            form1.options.imgCardBack[back].setPicture(named("back" + std::to_string(back)));
            frmPeriod.bank.ImgCribPix[back].setPicture(named("pile" + std::to_string(back)));
            frmPeriod.bank.ImgCribPix2[back].setPicture(named("pile2-" + std::to_string(back)));
        }
        for (int peg = 1; peg <= 8; ++peg) {
            form1.options.ImgPegChoix[peg].setPicture(named("peg" + std::to_string(peg)));
            services.bulbs[static_cast<std::size_t>(peg)] = named("bulb" + std::to_string(peg));
            services.bars[static_cast<std::size_t>(peg)] = named("bar" + std::to_string(peg));
        }
        services.onPictureRequest = [this](const std::string& key, const std::string& resource) {
            if (key == "cardspix") {
                frmPeriod.bank.img_Card[0].setPicture(named(resource));
            }
        };
        openCribOptions();
    }

    // A new picture known by a name.
    forms::PicturePtr named(const std::string& name)
    {
        forms::PicturePtr picture = forms::Picture::fromImage(QImage(4, 4, QImage::Format_RGB32));
        m_names[picture.get()] = {picture, name};
        return picture;
    }

    // The name of the picture a control shows, "" for none or an unknown one.
    std::string nameOf(const forms::PicturePtr& picture) const
    {
        const auto found = m_names.find(picture.get());
        return found == m_names.end() ? std::string() : found->second.second;
    }

    // The resource names asked for with a key, oldest first.
    std::vector<std::string> requested(const std::string& key) const
    {
        std::vector<std::string> names;
        for (const auto& [asked, resource] : services.pictureRequests) {
            if (asked == key) {
                names.push_back(resource);
            }
        }
        return names;
    }

    windows::FrmPeriod frmPeriod {desktop};
    corvandel::testing::TempFolder dataFolder;
    corvandel::testing::ScriptedRandom random;
    ChoiceTools tools {utilities, sounds, random};

private:
    // Each named picture is kept alive, so that no other picture takes its address.
    std::map<const forms::Picture*, std::pair<forms::PicturePtr, std::string>> m_names;
};

} // namespace corvandel::shell::fixtures
