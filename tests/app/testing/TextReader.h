// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads the texts that windows paint, as a player meets them in a launch of the game: for each
// text shown, its colour, its ink and the ground under it (support/TextGround.h), kept with the
// window, the state and the control it was read in. Also the moves that put a launch into a
// colour set and show a moment's controls for a read.

#include "pictures/ColourSetTables.h"
#include "support/TextGround.h"

#include <QRect>

#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace corvandel::forms {
class Container;
class Control;
class Image;
} // namespace corvandel::forms

namespace corvandel::testing {

class TestApp;

struct TextReading
{
    // Which launch and state of the window, for people.
    std::string look;
    // "Splash", "Start", "Game", "Statistics", "Lobby", "Updater", "About", "Chooser", ...
    std::string window;
    // The control's name; the elements of a control array share it.
    std::string control;
    TextGround ground;
    // The window's own rectangle, in its pixels.
    QRect windowRect;
};

class TextReader
{
public:
    // `launch` names the launch in each reading's look; none leaves the look to the state.
    TextReader(std::vector<TextReading>& readings, std::string launch);

    // Every text that the container paints now, its own containers' included.
    void read(const std::string& state, const std::string& window, forms::Container& container);
    // The texts of these controls alone.
    void read(const std::string& state,
        const std::string& window,
        std::initializer_list<forms::Control*> controls);

    // The drawings of these shown images (a big digit), read as large type.
    void readDrawings(const std::string& state,
        const std::string& window,
        std::initializer_list<forms::Image*> drawings);

private:
    void add(const std::string& state,
        const std::string& window,
        const forms::Control& control,
        const TextGround& ground);

    std::vector<TextReading>& m_readings;
    std::string m_launch;
};

// The readings of each colour set, made by `read` the first time they are asked for and kept
// until the process ends, for all the rows of a table and its check that every text has a row.
class ReadingsOfSets
{
public:
    using Read = std::vector<TextReading> (*)(pictures::ColourSet set);

    explicit ReadingsOfSets(Read read);

    const std::vector<TextReading>& of(pictures::ColourSet set);

private:
    Read m_read;
    std::map<pictures::ColourSet, std::vector<TextReading>> m_readings;
};

// Fails once for each text that the readings of a colour set show and `rows` leave out; `rowOf`
// names the row a reading belongs to.
void expectEveryTextHasARow(ReadingsOfSets& readings,
    const std::set<std::string>& rows,
    std::string (*rowOf)(const TextReading& reading));

// Shows controls that the game shows only at some moment (a button of a game phase, a line
// of an online game), runs `read`, and hides them again.
void whileShown(std::initializer_list<forms::Control*> controls, const std::function<void()>& read);

// Launches the game with the start-up skin of a set and picks, and waits for the start window.
void launchInColourSet(
    TestApp& game, pictures::ColourSet set, const pictures::SkinVariantPicks& picks);

} // namespace corvandel::testing
