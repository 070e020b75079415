// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/LobbyReply.h"

#include "support/LobbyNames.h"

#include <gtest/gtest.h>

namespace corvandel::online {
namespace {

// A complete first entry. Each value stands between a start and an end marker that both finish in
// the entry's suffix, here 1. The order is name, computer, address, record and game length.
constexpr const char* kAnn = "#PyrName1 Ann #PPPP1 #CmpName1 DESK #CCCC1 #IPnumbr1 10.0.0.5 #IIII1 "
                             "#WinLose1 12 / 7 #WWWW1 #Gametyp1 61 #GGGG1";

// Entries are stored from zero while their markers count from one, so suffix 1 lands in entries[0]
// and X in entries[9]. The gap between them stays empty. Spaces around "Listed" are trimmed, and
// Zed keeps his name and IPv6 address although his other fields are absent.
TEST(LobbyReplyTest, ReadsTheFlagTheAddressAndTheEntries)
{
    const ListReply reply =
        readListReply(std::string("#InsideDB  Listed  #OUINON\n#InsideIP 192.0.2.7 "
                                  "#IPMYIP\n")
            + kAnn + "\n#PyrNameX Zed #PPPPX #IPnumbrX 2001:db8::7 #IIIIX");
    EXPECT_EQ(reply.listedFlag, "Listed");
    EXPECT_EQ(reply.myIp, "192.0.2.7");
    EXPECT_EQ(reply.entries[0], (LobbyEntry {"Ann", "DESK", "10.0.0.5", "12 / 7", "61"}));
    EXPECT_EQ(reply.entries[1], LobbyEntry {});
    EXPECT_EQ(reply.entries[9], (LobbyEntry {"Zed", "", "2001:db8::7", "", ""}));
}

// With the suffix "10", a search for "#PyrName1" would also match the start of "#PyrName10" and
// give the tenth player's name to the first entry. "X" rules that out.
TEST(LobbyReplyTest, TheFirstEntryNeverMatchesInsideTheTenth)
{
    const ListReply reply = readListReply("#InsideDB x #OUINON #PyrNameX Zed #PPPPX");
    EXPECT_EQ(reply.entries[0].name, "");
    EXPECT_EQ(reply.entries[9].name, "Zed");
    EXPECT_EQ(entrySuffix(1), "1");
    EXPECT_EQ(entrySuffix(9), "9");
    EXPECT_EQ(entrySuffix(10), "X");
}

// An empty expected entry means that the whole block is dropped, not just the field at fault.
struct EntryRow
{
    const char* name;
    const char* reply;
    LobbyEntry expected;
};

// A field that is absent stays empty and the rest is kept, even without a name; a field that is
// present but bad empties the whole entry. Without its end marker a value runs on: "Ann   " at the
// end of the page is trimmed to "Ann", but a name that takes in "#CmpName1" is refused. The
// overlong name has 17 characters.
const EntryRow kEntries[] = {
    {"Complete", kAnn, {"Ann", "DESK", "10.0.0.5", "12 / 7", "61"}},
    {"AddressWithoutName",
        "#IPnumbr1 10.0.0.5 #IIII1 #Gametyp1 121 #GGGG1",
        {"", "", "10.0.0.5", "", "121"}},
    {"MissingEndMarkerRunsIntoTheNextMarker",
        "#PyrName1 Ann #CmpName1 DESK #CCCC1 #IPnumbr1 10.0.0.5 #IIII1",
        {}},
    {"MissingEndMarkerAtTheEnd", "#PyrName1 Ann   ", {"Ann", "", "", "", ""}},
    {"HostNameForAnAddress", "#PyrName1 Ann #PPPP1 #IPnumbr1 evil.example #IIII1", {}},
    {"AddressWithAPort", "#PyrName1 Ann #PPPP1 #IPnumbr1 10.0.0.5:80 #IIII1", {}},
    {"NameTooLongForItsBox", "#PyrName1 ABCDEFGHIJKLMNOPQ #PPPP1", {}},
    {"NameWithABar", "#PyrName1 A|B #PPPP1", {}},
    {"NameWithAControlCharacter", "#PyrName1 A\x01B #PPPP1", {}},
    {"NameNotUtf8", "#PyrName1 caf\xE9 #PPPP1", {}},
    {"NameWithARightToLeftOverride",
        "#PyrName1 \xE2\x80\xAEnnA #PPPP1 #IPnumbr1 10.0.0.5 #IIII1",
        {}},
    {"ComputerWithAnIsolate", "#PyrName1 Ann #PPPP1 #CmpName1 DESK\xE2\x81\xA7 #CCCC1", {}},
    {"NameWithAccents",
        "#PyrName1 \xC3\x89lo\xC3\xAFse #PPPP1",
        {"\xC3\x89lo\xC3\xAFse", "", "", "", ""}},
    {"OtherGameLength", "#PyrName1 Ann #PPPP1 #Gametyp1 100 #GGGG1", {}},
    {"RecordOfText", "#PyrName1 Ann #PPPP1 #WinLose1 lots #WWWW1", {}},
    {"LineBreaksAroundValues", "#PyrName1\nAnn\n#PPPP1", {"Ann", "", "", "", ""}},
    {"Nothing", "", {}},
};

class LobbyEntryTest : public ::testing::TestWithParam<EntryRow>
{ };

TEST_P(LobbyEntryTest, ReadsOneBlockOrNothing)
{
    EXPECT_EQ(readEntry(GetParam().reply, 1), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LobbyEntryTest, ::testing::ValuesIn(kEntries), [](const auto& i) {
    return std::string(i.param.name);
});

// Runs the shared table of names through the reader; each row says whether its name may be listed.
class InvisibleNameTest : public ::testing::TestWithParam<testing::LobbyNameRow>
{ };

TEST_P(InvisibleNameTest, OnlyANameThatShowsAndHidesNothingReachesTheList)
{
    const std::string text = GetParam().text;
    // Address and length are valid and the optional fields left out, so the name alone decides the
    // outcome.
    const LobbyEntry entry =
        readEntry("#PyrName1 " + text + " #PPPP1 #IPnumbr1 10.0.0.5 #IIII1 #Gametyp1 61 #GGGG1", 1);
    // A listed name must come through byte for byte, neither cleaned nor shortened.
    EXPECT_EQ(entry.name, GetParam().listed ? text : std::string());
    if (GetParam().listed) {
        EXPECT_EQ(entry, (LobbyEntry {text, "", "10.0.0.5", "", "61"}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InvisibleNameTest, ::testing::ValuesIn(testing::kLobbyNames), [](const auto& info) {
        return std::string(info.param.name);
    });

struct FlagRow
{
    const char* name;
    const char* reply;
    const char* listedFlag;
    const char* myIp;
};

// Flag and address are read independently, so a fault in one leaves the other intact. Any text
// counts as listed, even "0"; only blanks do not. Where the flag's end marker is missing, its
// value would take in "#InsideIP" and is dropped, while the address is still found by its own
// markers.
constexpr FlagRow kFlags[] = {
    {"AnyTextIsListed", "#InsideDB 0 #OUINON #InsideIP 10.0.0.1 #IPMYIP", "0", "10.0.0.1"},
    {"EmptyIsNotListed", "#InsideDB   #OUINON #InsideIP 10.0.0.1 #IPMYIP", "", "10.0.0.1"},
    {"MissingStartMarker", "Listed #OUINON #InsideIP 10.0.0.1 #IPMYIP", "", "10.0.0.1"},
    {"MissingEndMarkerTakesInTheNextMarker",
        "#InsideDB Listed #InsideIP 10.0.0.1 #IPMYIP",
        "",
        "10.0.0.1"},
    {"OwnAddressNotAnAddress", "#InsideDB Listed #OUINON #InsideIP here #IPMYIP", "Listed", ""},
    {"EmptyPage", "", "", ""},
};

class LobbyFlagTest : public ::testing::TestWithParam<FlagRow>
{ };

TEST_P(LobbyFlagTest, ReadsTheListedFlagAndOwnAddress)
{
    const ListReply reply = readListReply(GetParam().reply);
    EXPECT_EQ(reply.listedFlag, GetParam().listedFlag);
    EXPECT_EQ(reply.myIp, GetParam().myIp);
}

INSTANTIATE_TEST_SUITE_P(Cases, LobbyFlagTest, ::testing::ValuesIn(kFlags), [](const auto& i) {
    return std::string(i.param.name);
});

} // namespace
} // namespace corvandel::online
