// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/StartupRig.h"

#include "layout/ScreenRules.h"

#include <QImage>

namespace corvandel::testing {

// Plays the shell's start-up in virtual time and keeps what it asks of its surroundings for the
// tests to check. A test sets the screen and queues the random draws first, then launches and
// moves the clock on. Showing form2 sets the chain going, and its calls end in the recorders'
// lists and counters.
void RecordingPictures::LoadResourcePicture(
    std::string_view PictureRequestKey, std::string_view resourceName)
{
    requests.emplace_back(std::string(PictureRequestKey), std::string(resourceName));
}

forms::PicturePtr RecordingPictures::cardFace(common::CardNumber card) const
{
    // The first request inserts an empty entry and fills it; later ones find it. The card's number
    // is the red value, so the pictures of two cards differ in content too.
    auto& face = m_faces[card.number()];
    if (!face) {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(QColor(card.number(), 0, 0));
        face = forms::Picture::fromImage(image);
    }
    return face;
}

void RecordingStartupServices::restoreStatistics(
    const engine::Statistics& restored, int PlayerMarathonWins, int ComputerMarathonWins)
{
    ++restores;
    statistics = restored;
    playerMarathonWins = PlayerMarathonWins;
    computerMarathonWins = ComputerMarathonWins;
}

void RecordingStartupServices::measureScreenAtStart()
{
    screen = m_machine.screenSize();
    // The layout's own rule decides here, so the tests see its real choice of layout.
    const layout::ScreenFacts facts =
        layout::screenFactsAtStart(forms::Pixels {screen.widthPx}, forms::Pixels {screen.heightPx});
    largeLayout = facts.LargeLayout;
    screenHasMargin = facts.ScreenHasMargin;
}

StartupRig::StartupRig(platform::ScreenSize screen)
{
    setScreen(screen);
    resources.add("KXBFRMZ", {'R', 'I', 'F', 'F'});
    skin.onSkinFinished = [this] { chain.onStartupSkinFinished(); };
    // The lobby's own load ends by loading the main window; the rig has no lobby.
    formClient.onLoad = [this] {
        if (!form1.loaded()) {
            form1.load();
        }
    };
    // The close box's hover picture of the window's design.
    QImage hoverBox(11, 11, QImage::Format_RGB32);
    hoverBox.fill(Qt::red);
    form1.layout.ImgXoutB.setPicture(forms::Picture::fromImage(hoverBox));
}

// The rolls must be queued in the order the start-up takes them; the second argument is the number
// of sides.
void StartupRig::script(const StartDraws& draws)
{
    random.pushRoll(draws.splashVariant, 17);
    random.pushRoll(draws.board, 6);
    random.pushRoll(draws.pack, 8);
    random.pushRoll(draws.cribSuit, 4);
    random.pushRoll(draws.cribOrder, 4);
}

void StartupRig::launch()
{
    m_launchedAt = clock.now();
    form2.show();
}

void StartupRig::advanceTo(std::chrono::milliseconds at)
{
    // The time counts from the launch, not from the last call: going from 10000 to 17499 ms moves
    // the clock by 7499.
    scheduler.advance(m_launchedAt + at - clock.now());
}

void StartupRig::startUp(const StartDraws& draws)
{
    script(draws);
    launch();
    // The tenth setup tick, 10000 + 10 * 1500 ms, completes the start-up.
    advanceTo(std::chrono::milliseconds(25000));
}

void StartupRig::setScreen(platform::ScreenSize screen)
{
    // The machine and the desktop each hold a screen size, and the two must agree.
    machine.setScreenSize(screen);
    desktop.setScreenSize(forms::Pixels {screen.widthPx}, forms::Pixels {screen.heightPx});
}

} // namespace corvandel::testing
