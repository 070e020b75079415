// SPDX-License-Identifier: GPL-3.0-or-later
#include "LobbyRig.h"

#include "forms/Input.h"
#include "online/LobbyReply.h"

#include <gtest/gtest.h>

namespace corvandel::testing {

// Builds lobby replies as marked text and drives the lobby window through the steps a player
// takes. The reply builders put each value between an opening and a closing mark, numbered by
// entry. A test calls open() before findOpponents(), because the latter clicks controls of the
// lobby window.
std::string listReply(
    const std::vector<std::string>& names, const std::string& listed, const std::string& myIp)
{
    std::string page =
        "Cribbage lobby\n#InsideDB " + listed + " #OUINON\n#InsideIP " + myIp + " #IPMYIP\n";
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        const std::string n = online::entrySuffix(k);
        page += "#PyrName" + n + " " + names[i] + " #PPPP" + n + "\n#CmpName" + n + " PC" + n
            + " #CCCC" + n + "\n#IPnumbr" + n + " 10.0.0." + std::to_string(k) + " #IIII" + n
            + "\n#WinLose" + n + " " + std::to_string(k) + " / 1 #WWWW" + n + "\n#Gametyp" + n
            + " 121 #GGGG" + n + "\n";
    }
    return page;
}

std::string lookupReply(const std::string& name,
    const std::string& computer,
    const std::string& address,
    const std::string& record,
    const std::string& gameLength)
{
    return "#PyrName1 " + name + " #PPPP1\n#CmpName1 " + computer + " #CCCC1\n#IPnumbr1 " + address
        + " #IIII1\n#WinLose1 " + record + " #WWWW1\n#Gametyp1 " + gameLength + " #GGGG1\n";
}

// The lobby is the last member declared, so the objects passed to it here are constructed before
// it and destroyed after it.
LobbyRig::LobbyRig(platform::PageText* pageText)
    : lobby(state,
        online,
        {formClient, form1},
        needs,
        link,
        {pageText != nullptr ? *pageText : pages, random, settings})
{
    settings.LobbyHost = "http://lobby.test";
    settings.LobbyPassValue = "KowT864208";
}

void LobbyRig::scriptDraws(int count)
{
    for (int i = 0; i < count; ++i) {
        random.pushRoll(4, 10);
    }
}

void LobbyRig::open()
{
    lobby.entry().LblWebOpponent_Click();
    // A failed ASSERT leaves only this function; the calling test goes on unless it checks for
    // fatal failures.
    ASSERT_TRUE(formClient.visible());
}

void LobbyRig::findOpponents(const std::string& name)
{
    ASSERT_TRUE(forms::click(controls().LblNamePlyr));
    ASSERT_TRUE(forms::typeText(controls().TxtNamePlyr, name));
    // The draw must be queued before the click that uses it.
    scriptDraws(1);
    ASSERT_TRUE(forms::click(controls().LblGoOnline));
}

} // namespace corvandel::testing
