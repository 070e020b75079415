// SPDX-License-Identifier: GPL-3.0-or-later
#include "rig/FakeTableServices.h"

#include "windows/Form1Table.h"

#include <QImage>

namespace corvandel::testing {
namespace {

// Builds single-colour pictures once, when FakePictures is constructed, and answers every later
// lookup from those stored entries, with one small grey picture for an index outside its range.
// Requests to load something are recorded and leave the pictures as they are. Since a card face
// always comes from the same stored entry, cardOfPicture can turn a picture back into its card
// number. The layout and link fakes act on a table and a mailbox they hold by reference, and
// record copies of the texts found there.
forms::PicturePtr plainPicture(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return forms::Picture::fromImage(image);
}

} // namespace

FakePictures::FakePictures()
    : m_plain(plainPicture(8, 8, Qt::gray))
{
    // A hue step of 7 gives each card its own colour: card 1 has hue 7, card 51 has 357, and card
    // 52 wraps from 364 to 4.
    for (int card = 1; card <= 52; ++card) {
        m_faces[static_cast<std::size_t>(card - 1)] =
            plainPicture(92, 129, QColor::fromHsv((card * 7) % 360, 120 + card, 230));
    }
    for (std::size_t i = 0; i < m_backs.size(); ++i) {
        m_backs[i] = plainPicture(92, 129, QColor(20, 20, 40 + static_cast<int>(i) * 20));
    }
    for (std::size_t i = 0; i < m_cribPiles.size(); ++i) {
        m_cribPiles[i] = plainPicture(92, 129, QColor(60, 20 + static_cast<int>(i) * 10, 20));
    }
    for (std::size_t i = 0; i < m_pegs.size(); ++i) {
        m_pegs[i] = plainPicture(10, 10, QColor::fromHsv(static_cast<int>(i) * 45, 255, 255));
    }
    for (std::size_t i = 0; i < m_digits.size(); ++i) {
        m_digits[i] = plainPicture(75, 100, QColor(250, 250, static_cast<int>(i) * 25));
    }
}

void FakePictures::LoadResourcePicture(
    std::string_view PictureRequestKey, std::string_view resourceName)
{
    pictureRequests.emplace_back(std::string(PictureRequestKey), std::string(resourceName));
}

void FakePictures::LoadCardPack()
{
    ++cardPacksLoaded;
    // The loaded name follows cardPackName only here, so a name changed by a test counts as not
    // loaded until this call.
    loadedPackName = cardPackName;
}

forms::PicturePtr FakePictures::cardFace(common::CardNumber card) const
{
    // Card 1 is entry 0. There is no grey fallback here, so the number must lie in 1 to 52.
    return m_faces[static_cast<std::size_t>(card.number() - 1)];
}

forms::PicturePtr FakePictures::cardBack(int index) const
{
    return index >= 0 && index <= 8 ? m_backs[static_cast<std::size_t>(index)] : m_plain;
}

forms::PicturePtr FakePictures::cribPile(int cardBackIndex, bool allFourThrows) const
{
    if (cardBackIndex < 0 || cardBackIndex > 8) {
        return m_plain;
    }
    // Each card back owns two neighbouring entries: back 3 uses 6, or 7 when allFourThrows is set,
    // and back 8 ends at 17.
    return m_cribPiles[static_cast<std::size_t>(cardBackIndex * 2 + (allFourThrows ? 1 : 0))];
}

forms::PicturePtr FakePictures::pegPicture(int colour) const
{
    return colour >= 1 && colour <= 8 ? m_pegs[static_cast<std::size_t>(colour - 1)] : m_plain;
}

forms::PicturePtr FakePictures::thermometerBulb(int) const
{
    return m_plain;
}

forms::PicturePtr FakePictures::thermometerBar(int) const
{
    return m_plain;
}

forms::PicturePtr FakePictures::countDigit(int digit) const
{
    return digit >= 0 && digit <= 9 ? m_digits[static_cast<std::size_t>(digit)] : m_plain;
}

int FakePictures::cardOfPicture(const forms::PicturePtr& picture) const
{
    for (std::size_t i = 0; i < m_faces.size(); ++i) {
        if (m_faces[i] == picture) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

void FakeLayout::PulseStatusMessage()
{
    m_table.LblDiscardNfo.setVisible(true);
    m_table.Lblinfo2.setVisible(true);
    pulses.emplace_back(m_table.LblDiscardNfo.caption(), pulseKeep);
    // This keep word serves one pulse: it is cleared after the entry is stored, so the record
    // still has it. Other words stay for the next pulse.
    if (pulseKeep == "Keep-Sound") {
        pulseKeep.clear();
    }
}

forms::Colour FakeLayout::pegColour(int colour) const
{
    static constexpr std::array<forms::Colour, 8> kColours {{{2, 83, 251},
        {40, 187, 5},
        {241, 113, 7},
        {212, 15, 174},
        {130, 6, 230},
        {193, 6, 10},
        {105, 207, 205},
        {255, 227, 49}}};
    return colour >= 1 && colour <= 8 ? kColours[static_cast<std::size_t>(colour - 1)]
                                      : forms::Colour {};
}

void RecordingLink::SendGameMessage()
{
    // The entry must be built before LinkState is cleared. MessageSubtype is left standing.
    sent.push_back(m_mailbox.LinkState + "|" + m_mailbox.MessageSubtype);
    m_mailbox.LinkState.clear();
}

} // namespace corvandel::testing
