// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/testing/TextReader.h"

#include "app/App.h"
#include "app/testing/StartupSkinScript.h"
#include "forms/Container.h"
#include "forms/Control.h"
#include "forms/Image.h"
#include "forms/Window.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <utility>

namespace corvandel::testing {

// The readings go to the caller's list; the launch text, if there is one, is put before the state
// of every reading.
TextReader::TextReader(std::vector<TextReading>& readings, std::string launch)
    : m_readings(readings)
    , m_launch(std::move(launch))
{ }

// Walks the tree depth first, adding a child before its own children. A child for which textGround
// gives nothing is left out but still searched if it is a container. The container passed in is
// not read itself.
void TextReader::read(
    const std::string& state, const std::string& window, forms::Container& container)
{
    for (forms::Control* child : container.children()) {
        if (const std::optional<TextGround> ground = textGround(*child)) {
            add(state, window, *child, *ground);
        }
        if (auto* inner = dynamic_cast<forms::Container*>(child)) {
            read(state, window, *inner);
        }
    }
}

// Reads just the listed controls and does not go down into containers, for when the rest of the
// window must stay out of the readings.
void TextReader::read(const std::string& state,
    const std::string& window,
    std::initializer_list<forms::Control*> controls)
{
    for (forms::Control* control : controls) {
        if (const std::optional<TextGround> ground = textGround(*control)) {
            add(state, window, *control, *ground);
        }
    }
}

// Works like the list overload, but asks drawingGround, for images whose text is part of the
// drawing.
void TextReader::readDrawings(const std::string& state,
    const std::string& window,
    std::initializer_list<forms::Image*> drawings)
{
    for (forms::Image* drawing : drawings) {
        if (const std::optional<TextGround> ground = drawingGround(*drawing)) {
            add(state, window, *drawing, *ground);
        }
    }
}

void TextReader::add(const std::string& state,
    const std::string& window,
    const forms::Control& control,
    const TextGround& ground)
{
    // The elements of a control array read as the array.
    const std::string& name = control.name();
    const forms::Window& shownIn = control.window();
    // With launch "second" and state "lobby" the reading says "second, lobby"; with no launch it
    // says "lobby". An indexed control named "LblCard(3)" is entered as "LblCard", so all elements
    // of an array share one row. The rectangle is the window's size in pixels, placed at 0, 0.
    m_readings.push_back({m_launch.empty() ? state : m_launch + ", " + state,
        window,
        control.index() ? name.substr(0, name.find('(')) : name,
        ground,
        QRect(0, 0, shownIn.width().pixels().value, shownIn.height().pixels().value)});
}

ReadingsOfSets::ReadingsOfSets(Read read)
    : m_read(read)
{ }

// Runs the read function the first time a set is asked for and keeps the result, so later calls
// for that set don't repeat the work.
const std::vector<TextReading>& ReadingsOfSets::of(pictures::ColourSet set)
{
    auto found = m_readings.find(set);
    if (found == m_readings.end()) {
        found = m_readings.emplace(set, m_read(set)).first;
    }
    return found->second;
}

// Checks one direction: a text without a row fails, while a row that no text uses passes
// unnoticed.
void expectEveryTextHasARow(ReadingsOfSets& readings,
    const std::set<std::string>& rows,
    std::string (*rowOf)(const TextReading& reading))
{
    for (const pictures::ColourSet set : pictures::kColourSets) {
        // Being a set, this reports a row once per colour set however many readings lack it. The
        // failures are not fatal, so the remaining colour sets are still checked.
        std::set<std::string> missing;
        for (const TextReading& reading : readings.of(set)) {
            if (const std::string row = rowOf(reading); !rows.contains(row)) {
                missing.insert(row);
            }
        }
        for (const std::string& row : missing) {
            ADD_FAILURE() << pictures::colourSetWord(set) << ": " << row << " shows, with no row";
        }
    }
}

// Shows the controls for the length of the read and then puts back the visibility each had. List a
// control once: a hidden one listed twice would be saved as hidden and then as shown, and would
// end up shown.
void whileShown(std::initializer_list<forms::Control*> controls, const std::function<void()>& read)
{
    std::vector<bool> shown;
    for (forms::Control* control : controls) {
        shown.push_back(control->visible());
        control->setVisible(true);
    }
    read();
    // The saved values are in the order of the list, so a running index pairs them up again.
    std::size_t i = 0;
    for (forms::Control* control : controls) {
        control->setVisible(shown[i++]);
    }
}

void launchInColourSet(
    TestApp& game, pictures::ColourSet set, const pictures::SkinVariantPicks& picks)
{
    game->start();
    game.advance(kBeforeStartupSkin);
    // The picks must be scripted before the clock passes the skin draw, hence the stop at
    // kBeforeStartupSkin.
    scriptStartupSkin(game, set, picks);
    game.advance(kStartWindowReady - kBeforeStartupSkin);
    // Confirms that the scripted picks really reached the skin; otherwise the readings would be
    // filed under a look that was never shown.
    EXPECT_EQ(game->skin().state().picks.ButtonVariant, picks.ButtonVariant);
}

} // namespace corvandel::testing
