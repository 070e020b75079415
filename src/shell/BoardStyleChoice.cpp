// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/BoardStyleChoice.h"

#include "shell/BoardPictureName.h"
#include "shell/OptionsServices.h"
#include "shell/ShellState.h"
#include "windows/Form1.h"

#include <array>
#include <initializer_list>
#include <string>

namespace corvandel::shell {

namespace {

using forms::Twips;

// Switches the table to another board style when a thumbnail is clicked. ImgBoardsPix_Click checks
// the request, hides the marks, has placeBoardMarks move them by style group, loads the picture,
// calls showBars for styles 9 to 12 and shows the marks again. The new style reaches the shared
// state only after the pictures are loaded, and the steps that depend on it follow.
struct Place
{
    int left;
    int top;
};

// Where a group of styles has the sides' marks and labels, in twips inside the board frame.
struct BoardMarkPlaces
{
    Place pcMark;
    Place playerMark;
    Place pcName;
    Place playerName;
    Place pcPoints;
    Place playerPoints;
};

// Styles 1-3, 4-6, 7-8 and 9-12.
constexpr std::array<BoardMarkPlaces, 4> kMarkPlaces {{
    {{760, 2440}, {1640, 2440}, {640, 2640}, {1510, 2640}, {640, 2880}, {1510, 2880}},
    {{760, 2440}, {1620, 2440}, {640, 2640}, {1500, 2640}, {640, 2880}, {1510, 2880}},
    {{760, 2440}, {1620, 2440}, {640, 2640}, {1500, 2640}, {640, 2880}, {1510, 2880}},
    {{1080, 1080}, {1190, 4800}, {960, 1320}, {1070, 5040}, {960, 1560}, {1070, 5280}},
}};

constexpr int kFirstStyle = 1;
constexpr int kLastStyle = 12;

// Gives the row of kMarkPlaces: style 5 gives 1, style 8 gives 2 and style 9 gives 3. Whatever the
// number, the result stays within 0 to 3, so the table is never read out of bounds.
int groupOf(int style)
{
    if (style <= 3) {
        return 0;
    }
    if (style <= 6) {
        return 1;
    }
    return style <= 8 ? 2 : 3;
}

void moveTo(forms::Control& control, Place place)
{
    control.move(Twips {place.left}, Twips {place.top});
}

} // namespace

BoardStyleChoice::BoardStyleChoice(
    ShellState& state, windows::Form1& form1, OptionsServices& services, ChoiceTools tools)
    : m_state(state)
    , m_form1(form1)
    , m_services(services)
    , m_tools(tools)
{
    m_form1.options.ImgBoardsPix.onClick = [this](int style) { ImgBoardsPix_Click(style); };
}

// The thumbnails belong to the form, and a handler left there would call into a destroyed object.
BoardStyleChoice::~BoardStyleChoice()
{
    m_form1.options.ImgBoardsPix.onClick = nullptr;
}

void BoardStyleChoice::ImgBoardsPix_Click(int style)
{
    // A click during a game, without a loaded pack's name or with a number outside 1 to 12 is
    // dropped before anything changes.
    if (!m_services.NoGameRunning() || m_services.LoadedPackName().empty() || style < kFirstStyle
        || style > kLastStyle) {
        return;
    }
    windows::Form1Table& table = m_form1.table;
    forms::Frame& panel = m_form1.options.FrameCribOptions;
    // Disabled until the last line, so no second choice is made halfway. A return added in between
    // would leave the panel disabled.
    panel.setEnabled(false);
    const std::initializer_list<forms::Control*> marks {&table.ImgOnBoardPC,
        &table.ImgOnBoardPyr,
        &table.LblOnBoardPC,
        &table.LblOnBoardPyr,
        &table.LblOnBoardPtsPC,
        &table.LblOnBoardPtsPyr};
    // Hidden for every style, which clears what the previous board showed; showBars brings the
    // overlay and the two bars back for styles 9 to 12.
    for (forms::Control* control : std::initializer_list<forms::Control*> {
             &table.LblWinner, &table.ImageBoard29inv, &table.Labe29Two, &table.Label29Nine}) {
        control->setVisible(false);
    }
    // Hidden while they move, so they are not seen jumping over the old board.
    for (forms::Control* mark : marks) {
        mark->setVisible(false);
    }
    placeBoardMarks(style);
    m_tools.playSound("KXBOPSNEXT");

    // The style is passed on directly, as m_state still holds the old one. It is within 1 to 12
    // here, so the name is not empty.
    m_services.LoadResourcePicture("Boardpix",
        BoardPictureName(
            style, m_state.SpeedGame, m_services.CurrentColourSet(), m_services.CardBackIndex()));
    if (style >= 9) {
        showBars(style);
    }
    // Stored before the next calls, which are not handed the style.
    m_state.BoardStyle = style;
    m_services.deriveBoardColours();
    if (m_state.MarathonOn) {
        m_services.PlaceMarathonMarkers();
    }
    for (forms::Control* mark : marks) {
        mark->setVisible(true);
    }
    panel.setEnabled(true);
}

void BoardStyleChoice::placeBoardMarks(int style)
{
    windows::Form1Table& table = m_form1.table;
    const int group = groupOf(style);
    const BoardMarkPlaces& places = kMarkPlaces[static_cast<std::size_t>(group)];
    moveTo(table.ImgOnBoardPC, places.pcMark);
    moveTo(table.ImgOnBoardPyr, places.playerMark);
    moveTo(table.LblOnBoardPC, places.pcName);
    moveTo(table.LblOnBoardPyr, places.playerName);
    moveTo(table.LblOnBoardPtsPC, places.pcPoints);
    moveTo(table.LblOnBoardPtsPyr, places.playerPoints);
    if (group <= 1) {
        moveTo(table.LblWinner, {740, 1020});
    } else if (group == 2) {
        moveTo(table.LblWinner, {740, 20});
    }

    // Pegs and thermometers are both set for every style, shown or hidden, so nothing of the
    // previous board stays. Going from style 3 to 7 swaps the four pegs for the four thermometer
    // pictures; styles 9 to 12 hide both kinds.
    const bool pegs = group <= 1;
    for (forms::Image* peg :
        {&table.ImgPeg1Com, &table.ImgPeg2Com, &table.ImgPeg1Player, &table.ImgPeg2Player}) {
        peg->setVisible(pegs);
    }
    const bool thermometers = group == 2;
    if (thermometers) {
        moveTo(table.ImgThermoPC, {0, 0});
        moveTo(table.ImgBulbPC, {0, 8000});
        moveTo(table.ImgThermoPlyr, {1880, 0});
        moveTo(table.ImgBulbPlyr, {1880, 8000});
    }
    for (forms::Image* thermometer :
        {&table.ImgThermoPC, &table.ImgBulbPC, &table.ImgThermoPlyr, &table.ImgBulbPlyr}) {
        thermometer->setVisible(thermometers);
    }
}

// The bar boards: the overlay over the board and the two bars, whatever became of the board's
// own picture.
void BoardStyleChoice::showBars(int style)
{
    windows::Form1Table& table = m_form1.table;
    table.ImageBoard29inv.move(Twips {0}, Twips {0});
    // The overlay has a name of its own, "BOARDSPIX9INV" for style 9, which BoardPictureName does
    // not give.
    m_services.LoadResourcePicture("Boardpix29", "BOARDSPIX" + std::to_string(style) + "INV");
    table.ImageBoard29inv.setVisible(true);
    // Left, top, width and height: this bar runs from 3900 to 4040 and the next from 8000 to
    // 11740, both 2565 wide.
    table.Labe29Two.move(Twips {0}, Twips {3900}, Twips {2565}, Twips {140});
    table.Label29Nine.move(Twips {0}, Twips {8000}, Twips {2565}, Twips {3740});
    table.Labe29Two.setVisible(true);
    table.Label29Nine.setVisible(true);
}

} // namespace corvandel::shell
