// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Recording stand-ins for the rooms the game table calls: they keep every request, hold the
// settings a test chooses, and give plain generated pictures.

#include "engine/OnlineMailbox.h"
#include "engine/TableServices.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace corvandel::windows {
// Each class here implements one service interface of the engine and uses public fields as the
// test's side of it. Getters read fields that a test may set at any time, while the calls that act
// mostly append to a list, raise a counter or set a flag for the test to read afterwards.
// FakeLayout and RecordingLink also hold a reference, to the table and to the mailbox, and both
// change what it refers to, so those objects must outlive them. Nothing resets the lists and
// counters, which therefore cover the whole life of the object.
struct Form1Table;
}

namespace corvandel::testing {

// Names are kept in the order they were asked for, repeats included, so a test can check the
// sequence as well as the presence of a sound.
class RecordingSound final : public engine::TableSound
{
public:
    void SonsHear(std::string_view SoundName) override { sounds.emplace_back(SoundName); }
    std::vector<std::string> sounds;
};

class FakePictures final : public engine::TablePictures
{
public:
    FakePictures();

    void LoadResourcePicture(
        std::string_view PictureRequestKey, std::string_view resourceName) override;
    void LoadCardPack() override;
    // Only the count changes: highlightShade keeps its value until the test sets another.
    void PickHighlightShade() override { ++shadesPicked; }
    forms::Colour HighlightShade() const override { return highlightShade; }
    forms::Colour SkinPanelColour() const override { return skinPanelColour; }
    std::string CurrentColourSet() const override { return currentColourSet; }
    int CardBackIndex() const override { return cardBackIndex; }
    bool OwnCardBacksInUse() const override { return ownCardBacks; }
    std::string CardPackName() const override { return cardPackName; }
    std::string LoadedPackName() const override { return loadedPackName; }
    forms::PicturePtr cardFace(common::CardNumber card) const override;
    forms::PicturePtr cardBack(int index) const override;
    forms::PicturePtr cribPile(int cardBackIndex, bool allFourThrows) const override;
    forms::PicturePtr pegPicture(int colour) const override;
    forms::PicturePtr thermometerBulb(int colour) const override;
    forms::PicturePtr thermometerBar(int colour) const override;
    // The set name is recorded but does not select anything: countDigit gives the same ten
    // pictures whichever set was named last.
    void useCountDigitSet(std::string_view setName) override { digitSets.emplace_back(setName); }
    forms::PicturePtr countDigit(int digit) const override;
    void stopButtonGlow(std::string_view GlowTarget) override
    {
        glowsStopped.emplace_back(GlowTarget);
    }

    // The card whose face a picture is, 0 for none.
    int cardOfPicture(const forms::PicturePtr& picture) const;

    forms::Colour highlightShade {200, 40, 40};
    forms::Colour skinPanelColour {30, 60, 200};
    std::string currentColourSet = "Blue";
    // Values 0 to 8 have a back and crib piles of their own; any other gives the plain grey
    // picture.
    int cardBackIndex = 1;
    bool ownCardBacks = false;
    // This and loadedPackName start equal, so a new fake reports the chosen pack as already
    // loaded. Changing this one alone makes them differ until LoadCardPack copies it across.
    std::string cardPackName = "DECKONE";
    std::string loadedPackName = "DECKONE";

    // The request key comes first in each pair, the resource name second.
    std::vector<std::pair<std::string, std::string>> pictureRequests;
    int cardPacksLoaded = 0;
    int shadesPicked = 0;
    std::vector<std::string> digitSets;
    std::vector<std::string> glowsStopped;

private:
    // Entry i holds the face of card i + 1.
    std::array<forms::PicturePtr, 52> m_faces;
    std::array<forms::PicturePtr, 9> m_backs;
    // Nine backs with two piles each: even entries for the ordinary pile, odd ones for
    // allFourThrows.
    std::array<forms::PicturePtr, 18> m_cribPiles;
    std::array<forms::PicturePtr, 8> m_pegs;
    std::array<forms::PicturePtr, 10> m_digits;
    // Shared by every out-of-range lookup and by both thermometer pictures, so these cannot be
    // told apart by picture.
    forms::PicturePtr m_plain;
};

class FakeLayout final : public engine::TableLayout
{
public:
    explicit FakeLayout(windows::Form1Table& table)
        : m_table(table)
    { }
    // Replaces the previous word. It has to be set before PulseStatusMessage, which stores the
    // word it finds at that moment.
    void setPulseKeep(std::string_view PulseKeep) override { pulseKeep = PulseKeep; }
    // As the real pulse does when it starts: both labels shown with the texts they hold.
    void PulseStatusMessage() override;
    bool LargeLayout() const override { return largeLayout; }
    int ComputerPegColour() const override { return computerPegColour; }
    // Accepts 1 to 8 and gives a default Colour for anything else.
    forms::Colour pegColour(int colour) const override;
    forms::Colour playerPegColourStore() const override { return playerStore; }
    forms::Colour computerPegColourStore() const override { return computerStore; }
    // The engine can write this store through the interface, whereas the player's store is changed
    // only by the test.
    void setComputerPegColourStore(forms::Colour colour) override { computerStore = colour; }

    bool largeLayout = false;
    int computerPegColour = 3;
    forms::Colour playerStore {2, 83, 251};
    // Starts apart from computerPegColour: that number is 3, for which pegColour gives {241, 113,
    // 7}, and nothing here copies it into the store.
    forms::Colour computerStore {0, 0, 0};
    std::string pulseKeep;
    // The prompt text and keep word of every pulse started.
    std::vector<std::pair<std::string, std::string>> pulses;

private:
    windows::Form1Table& m_table;
};

// The three counters and the enabled flag are independent: locking or hiding the options does not
// switch cribOptionsEnabled off.
class FakeOptions final : public engine::TableOptions
{
public:
    void lockGameOptions() override { ++locks; }
    void hideCribOptions() override { ++hides; }
    void setCribOptionsEnabled(bool enabled) override { cribOptionsEnabled = enabled; }
    void closeOptionsMenu() override { ++menuClosings; }

    int locks = 0;
    int hides = 0;
    int menuClosings = 0;
    bool cribOptionsEnabled = true;
};

// Failures of the statistics and of their copy go to separate lists, so a test can tell which of
// the two writes was reported.
class RecordingNotices final : public engine::TableNotices
{
public:
    void statisticsNotSaved(const std::error_code& error) override
    {
        statisticsNotSavedErrors.push_back(error);
    }
    void statisticsCopyNotSaved(const std::error_code& error) override
    {
        statisticsCopyNotSavedErrors.push_back(error);
    }

    std::vector<std::error_code> statisticsNotSavedErrors;
    std::vector<std::error_code> statisticsCopyNotSavedErrors;
};

// The getters read the fields at each call, so a change made in the middle of a game shows at the
// engine's next question.
class FakeSettings final : public engine::TableSettings
{
public:
    bool LanguageIsFrench() const override { return french; }
    bool SpeedGame() const override { return speedGame; }
    bool SkunkOn() const override { return skunkOn; }
    bool MarathonOn() const override { return marathonOn; }
    int MarathonLength() const override { return marathonLength; }
    int BoardStyle() const override { return boardStyle; }
    std::string PlayerName() const override { return playerName; }

    bool french = false;
    bool speedGame = false;
    bool skunkOn = true;
    bool marathonOn = false;
    int marathonLength = 1;
    int boardStyle = 1;
    std::string playerName = "Ann";
};

// Messages go nowhere: sending stores a line of text and clears the mailbox's LinkState. Timer
// requests start no real timer, so a test has to bring about any timeout itself.
class RecordingLink final : public engine::OnlineLink
{
public:
    explicit RecordingLink(engine::OnlineMailbox& mailbox)
        : m_mailbox(mailbox)
    { }
    void SendGameMessage() override;
    void UpdateMoveCountdown() override { ++countdownUpdates; }
    void inboxWordTaken() override { ++inboxWordsTaken; }
    void rejectPeerData(std::string_view reason) override { rejections.emplace_back(reason); }
    void startConfirmSent() override { ++confirmTimersStarted; }
    // A flag and not a count: two starts followed by one stop leave it false.
    void startNeedData() override { needDataRunning = true; }
    void stopNeedData() override { needDataRunning = false; }
    void RemoveRequest() override { ++removeRequests; }
    // Leaves no trace, so a test cannot see from this object that it was called.
    void hideRequestPanel() override { }
    void closeLinkQuietly() override { ++quietCloses; }

    // "LinkState|MessageSubtype" of every message sent.
    std::vector<std::string> sent;
    int countdownUpdates = 0;
    int inboxWordsTaken = 0;
    std::vector<std::string> rejections;
    int confirmTimersStarted = 0;
    bool needDataRunning = false;
    int removeRequests = 0;
    int quietCloses = 0;

private:
    engine::OnlineMailbox& m_mailbox;
};

} // namespace corvandel::testing
