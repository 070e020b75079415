// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PegColourChoice.h"

#include "layout/PegColourRule.h"
#include "platform/Random.h"
#include "shell/OptionsServices.h"
#include "windows/Form1.h"

namespace corvandel::shell {

// Lets a click on the peg row dress both sides of the board. The constructor hooks the row's click
// handler, which puts the chosen peg and thermometer pictures on the player's side, draws a colour
// for the computer and dresses its side the same way. It then hands both colours to the services
// and plays a sound.
PegColourChoice::PegColourChoice(
    windows::Form1& form1, OptionsServices& services, ChoiceTools tools)
    : m_form1(form1)
    , m_services(services)
    , m_tools(tools)
{
    m_form1.options.ImgPegChoix.onClick = [this](int colour) { ImgPegChoix_Click(colour); };
}

PegColourChoice::~PegColourChoice()
{
    // The handler captures this object, so it is taken off the row before the object goes.
    m_form1.options.ImgPegChoix.onClick = nullptr;
}

void PegColourChoice::ImgPegChoix_Click(int colour)
{
    windows::Form1Table& table = m_form1.table;
    const auto& pegs = m_form1.options.ImgPegChoix;
    const forms::PicturePtr& playerPeg = pegs[colour].picture();
    for (forms::Image* image : {&table.ImgGWP,
             &table.ImgColorPlyr,
             &table.ImgPeg1Player,
             &table.ImgPeg2Player,
             &table.ImgOnBoardPyr}) {
        image->setPicture(playerPeg);
    }
    table.ImgBulbPlyr.setPicture(m_services.thermometerBulb(colour));
    table.ImgThermoPlyr.setPicture(m_services.thermometerBar(colour));

    // The player's colour sets how many faces are rolled, so the roll and the rule must be given
    // the same colour.
    const int computer =
        layout::PegColourRule(colour, m_tools.random.roll(layout::pegColourRuleFaces(colour)));
    const forms::PicturePtr& computerPeg = pegs[computer].picture();
    for (forms::Image* image : {&table.ImgGWC,
             &table.ImgColorPC,
             &table.ImgPeg1Com,
             &table.ImgPeg2Com,
             &table.ImgOnBoardPC}) {
        image->setPicture(computerPeg);
    }
    table.ImgBulbPC.setPicture(m_services.thermometerBulb(computer));
    table.ImgThermoPC.setPicture(m_services.thermometerBar(computer));
    m_services.setPegColours(colour, computer);
    m_tools.playSound("KXBOPSNEXT");
}

} // namespace corvandel::shell
