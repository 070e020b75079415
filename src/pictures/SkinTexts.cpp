// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/SkinTexts.h"

#include "forms/Contrast.h"
#include "forms/ReadableText.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/FormClient.h"
#include "windows/StatusLineColour.h"

#include <QRectF>

#include <initializer_list>
#include <utility>

namespace corvandel::pictures {
namespace {

// A bar's title and a button's caption take the same ground wherever their picture is shown.
using Caption = std::pair<forms::Label*, const forms::Image*>;

// Each caption is measured against its own button's picture, so two captions on different buttons
// can end up in different colours although both ask for the same one. The pairs hold plain
// pointers, and several captions may name the same button.
void showOnButtons(std::initializer_list<Caption> captions, forms::Colour colour)
{
    for (const auto& [caption, button] : captions) {
        forms::showReadable(*caption, colour, button->picture(), forms::kOverTheMiddle);
    }
}

// All the texts share one bar and are judged on its picture alone, along its middle; the bar's
// control is not passed on.
void showOnBar(
    std::initializer_list<forms::Label*> texts, forms::Colour colour, const forms::Image& bar)
{
    for (forms::Label* text : texts) {
        forms::showReadable(*text, colour, bar.picture(), forms::kAlongTheMiddle);
    }
}

// Unlike the button and bar helpers, this hands over the image control itself and not just its
// picture, so the ground is judged from the text and the image together.
void showOn(
    std::initializer_list<forms::Label*> texts, forms::Colour colour, const forms::Image& ground)
{
    for (forms::Label* text : texts) {
        forms::showReadable(*text, colour, ground);
    }
}

// Both ends are included: 1 to 10 colours ten labels and leaves element 0 alone. A `first` above
// `last` colours nothing. The array must hold every index in the range.
void showOn(forms::ControlArray<forms::Label>& texts,
    int first,
    int last,
    forms::Colour colour,
    const forms::Image& ground)
{
    for (int index = first; index <= last; ++index) {
        forms::showReadable(texts[index], colour, ground);
    }
}

} // namespace

// The state is kept by reference and read anew by each method, so a changed skin shows only when
// the methods run again. The state and the windows must outlive this object.
SkinTexts::SkinTexts(const SkinState& state, Windows windows)
    : m_state(state)
    , m_windows(windows)
{ }

// Works from the wanted colours in the state and not from what the labels wear now, so it can
// follow `colourStartWindow`, which sets several of the same texts without looking at their
// ground.
void SkinTexts::startWindow()
{
    windows::Form1Start& start = m_windows.form1.start;
    const forms::Colour startText = m_state.derived.StartTextColour;
    showOnBar({&start.LblPeriodTtl}, m_state.derived.TitleColour, start.ImgTop);
    // These two boxes paint their own ground, so each text is measured against its label's back
    // colour.
    for (forms::Label* box : {&start.Lbl1Right, &start.Lbl2Left}) {
        forms::showReadable(*box, startText, box->backColor());
    }
    // The warning's heading lies on the legal notice's box.
    forms::showReadable(start.LblWarning, startText, start.Lbl2Left.backColor());
    // For the option buttons the readable colour is worked out first, from back colour and font,
    // and then set as the text colour.
    for (forms::OptionButton* choice : {&start.Option1Agree, &start.Option2Disagree}) {
        choice->setForeColor(forms::readableColour(startText, choice->backColor(), choice->font()));
    }
    // The colour is empty until `StartupSkin::paintStartWindow` has stored one. Until then both
    // texts keep the colour they have.
    if (m_state.smallPrintColour) {
        // The notice and the language link lie on different images, so one wanted colour may come
        // out as two.
        forms::showReadable(start.LblRightsNotice, *m_state.smallPrintColour, start.Image1);
        forms::showReadable(start.LblTranslate, *m_state.smallPrintColour, start.Image2);
    }
    showOnButtons({{&start.LblLtsPlay, &start.ImgLtsPlay}}, m_state.SkinTextColour);
}

// The entries in the first group take the skin's text colour; BEGIN and Once More are kept apart
// because one colour set treats them differently.
void SkinTexts::menusAndButtons()
{
    windows::Form1Options& options = m_windows.form1.options;
    windows::Form1Table& table = m_windows.form1.table;
    showOnButtons({{&options.LblBoardColor, &options.ImgBoardColor},
                      {&options.LblShowCribOptions, &options.ImgShowCribOptions},
                      {&options.LblAboutPix, &options.ImgAboutPix},
                      {&options.LblCancelGame, &options.ImgCancelGame},
                      {&options.LblSetColor, &options.ImgSetColor},
                      {&options.LblMusic, &options.ImgMusic},
                      {&options.LblHighScores, &options.ImgHighScores},
                      {&options.LblInstruct, &options.ImgInstruct},
                      {&m_windows.form1.quit.LblCancel, &m_windows.form1.quit.ImgCancel}},
        m_state.SkinTextColour);
    // An empty `CurrentColourSet` compares unequal to Pink, so before the first skin is applied
    // these two captions take the text colour, even when the pre-chosen set is Pink.
    const bool pink = m_state.CurrentColourSet == ColourSet::Pink;
    showOnButtons({{&options.LblBegin, &options.ImgBegin}, {&table.LblNewGame, &table.ImgNewGame}},
        pink ? m_state.SkinAccentColour : m_state.SkinTextColour);
}

// The bars' pictures must be in place before this runs, since the titles are measured against what
// `ImgTop2` and `ImgBottom2` hold at that moment.
void SkinTexts::gameWindowFrame()
{
    windows::Form1& form1 = m_windows.form1;
    windows::Form1Layout& frame = form1.layout;
    windows::Form1Table& table = form1.table;
    const forms::Colour title = m_state.derived.TitleColour;
    showOnBar({&form1.options.LblMainOps, &table.LblPeriodTtl2}, title, frame.ImgTop2);
    showOnBar({&frame.LblinfoPts, &table.Lbl2PyrLimit}, title, frame.ImgBottom2);
    // The status line's own colour is black, as it shows between pulses.
    windows::colourStatusLine(form1, forms::colours::kBlack);
    // Three captions share the discard button's picture, so all three are measured against
    // `ImgDiscard`.
    showOnButtons({{&table.LblShuffleDeal, &table.ImgShuffleDeal},
                      {&table.LblDiscard, &table.ImgDiscard},
                      {&table.LblPyrSayGo, &table.ImgDiscard},
                      {&table.LblBrasser, &table.ImgDiscard}},
        m_state.SkinTextColour);
}

// The order matters at the end: the numbers get their colours first, and the marathon marker is
// then fitted to the colour that number 1 really received.
void SkinTexts::optionsPanelAndHighlights()
{
    windows::Form1Options& options = m_windows.form1.options;
    windows::Form1Table& table = m_windows.form1.table;
    const forms::Colour announce = m_state.derived.AnnounceColour;
    for (forms::Label* text : table.scoreDetailTexts()) {
        forms::showReadable(*text, announce, table.ImgHilitesBack);
    }
    showOn({&options.LblCribOptionsTtl,
               &options.LblSkunkX,
               &options.LblSkunk,
               &options.LblSkunkYN[0],
               &options.LblSkunkYN[1],
               &options.LblMarathon,
               &options.LblSpeedGameYN[0],
               &options.LblSpeedGameYN[1]},
        announce,
        options.ImgOptionsBack);
    // The two arrays are used over different ranges: 0 to 4 here, but 1 to 10 for the numbers,
    // whose element 0 is not touched.
    showOn(options.LblPaquets, 0, 4, announce, options.ImgOptionsBack);
    showOn(options.LblColorNumero, 1, 10, announce, options.ImgOptionsBack);
    showOnButtons({{&options.LblWebOpponent, &options.ImgWebOpponent}}, m_state.SkinTextColour);
    // The marathon marker lies under the chosen number: its fill gives way to the number.
    forms::Label& number = options.LblColorNumero[1];
    // The roles are swapped here: the panel colour is the one that may shift, and the number's
    // text colour is the ground it must stand out from. Run before the numbers are coloured, this
    // would fit the marker to the previous skin.
    const forms::Colour fill = forms::readableColour(
        m_state.derived.HighlightsPanelColour, number.foreColor(), number.font());
    // Fill and back colour are set alike, so the marker shows one colour whichever of the two is
    // drawn.
    options.ShapeMarathon.setFillColor(fill);
    options.ShapeMarathon.setBackColor(fill);
}

// The four names and points are measured against the board picture itself, so the new board must
// be set before this runs.
void SkinTexts::boardLabels()
{
    windows::Form1Table& table = m_windows.form1.table;
    const forms::Colour colour = m_state.derived.BoardLabelColour;
    showOn({&table.LblOnBoardPC,
               &table.LblOnBoardPyr,
               &table.LblOnBoardPtsPC,
               &table.LblOnBoardPtsPyr},
        colour,
        table.ImageBoard1);
    // The winner's word shows at the game's end on a plate of the names' colour, wherever the
    // board puts it and however far the word reaches past the board's own plates.
    if (const auto plate = forms::pictureColourUnder(table.LblOnBoardPC, table.ImageBoard1)) {
        // The plate takes the colour found under `LblOnBoardPC`, and the winner's word is then
        // measured against that plate and not against the board. If no colour is found there, the
        // word keeps its earlier plate and colour.
        table.LblWinner.setPlate(*plate);
        forms::showReadable(table.LblWinner, colour, *plate);
    }
}

// Does nothing while the panel window is not loaded, so it has to run again once the window is
// there; nothing is remembered for later.
void SkinTexts::statistics()
{
    if (!m_windows.form2.loaded()) {
        return;
    }
    windows::Form2Statistics& screen = m_windows.form2.statistics;
    const forms::Colour rows = m_state.derived.StatsTextColour;
    // Rows 1 to 12 of each column are coloured; element 0 is not part of the rows.
    for (forms::ControlArray<forms::Label>* column : screen.rowColumns()) {
        showOn(*column, 1, 12, rows, screen.ImgScoreBoardBck);
    }
    showOn({&screen.LblSkunksPC,
               &screen.LblSkunksPCCnt,
               &screen.LblSkunksPlyr,
               &screen.LblSkunksPlyrCnt,
               &screen.LblWinsTotalPC,
               &screen.LblWinsTotalPCCnt,
               &screen.LblWinsTotalPlyr,
               &screen.LblWinsTotalPlyrCnt},
        rows,
        screen.ImgScoreBoardBck);
    showOnBar({&screen.ScoreBoardTitle}, m_state.derived.TitleColour, screen.ImgSBtitle);
    // The headings stand on the back colour of the label behind the score board and not on the
    // board's picture, and they take the panel colour where the rows take the statistics colour.
    for (forms::Label* heading : {&screen.LblStatsPyr, &screen.LblMainHautes, &screen.LblStatsPC}) {
        forms::showReadable(*heading, m_state.SkinPanelColour, screen.LblbehindSB.backColor());
    }
}

void SkinTexts::chooser()
{
    if (!m_windows.form2.loaded()) {
        return;
    }
    windows::Form2Chooser& chooser = m_windows.form2.chooser;
    // The title is measured against the chooser's whole background image, as there is no separate
    // bar picture under it.
    forms::showReadable(chooser.LblChoixPuzPix, m_state.derived.TitleColour, chooser.ImgVaImageBck);
    showOnButtons({{&chooser.LblPickDone, &chooser.ImgPickDone},
                      {&chooser.LblPickFile, &chooser.ImgPickFile}},
        m_state.SkinTextColour);
    showOn({&chooser.LabelWidth,
               &chooser.LabelHeight,
               &chooser.LabelISize,
               &chooser.LblBcksChx[0],
               &chooser.LblBcksChx[1],
               &chooser.LblBcksChx[2]},
        m_state.derived.StatsTextColour,
        chooser.ImgVaImageBck);
}

// Three grounds are in play: the table's image, the heading frame's image, and the request panel's
// plain back colour. A text moved from one to another needs its ground changed here as well.
void SkinTexts::lobby()
{
    if (!m_windows.formClient.loaded()) {
        return;
    }
    windows::FormClientLobby& lobby = m_windows.formClient.lobby;
    const forms::Colour rows = m_state.derived.StatsTextColour;
    const forms::Colour announce = m_state.derived.AnnounceColour;
    const forms::Image& table = lobby.ImgOppoBoardBck;
    showOn(lobby.LblPickOpponent, 1, 10, rows, table);
    showOn(lobby.LblGameType, 1, 10, rows, table);
    showOn(lobby.LblWinsLosses, 1, 10, rows, table);
    // Element 0 of each column is its heading, which lies on the frame's image and takes the panel
    // colour; that is why the rows above start at 1.
    showOn({&lobby.LblPickOpponent[0], &lobby.LblGameType[0], &lobby.LblWinsLosses[0]},
        m_state.SkinPanelColour,
        lobby.ImgFrameOppoBck);
    showOn({&lobby.LblNamePlyr, &lobby.LblGroupName}, rows, table);
    // No ground is passed for the text boxes; the call has only the box itself to go by.
    for (forms::TextBox* box : {&lobby.TxtNamePlyr, &lobby.TxtGroupName}) {
        forms::showReadable(*box, announce);
    }
    // The lobby's own hint and status colours read on the table too.
    showOn({&lobby.LblNetInfo, &lobby.LblNetWarning, &lobby.LblGroupeInfo, &lobby.LblAviser},
        windows::FormClientLobby::kHintColour,
        table);
    // The status letters start from a fixed lobby colour and not from the skin, so only the
    // table's image can make them differ between skins.
    showOn(lobby.LblARS, 1, 10, windows::FormClientLobby::kStatusLetterColour, table);
    showOnButtons({{&lobby.LblGoOnline, &lobby.ImgGoOnline}}, m_state.SkinTextColour);
    // The request panel's texts are all measured against this one back colour, read once before
    // the loop.
    const forms::Colour panel = lobby.FrameRequest.backColor();
    for (forms::Label* text : {&lobby.LblRqstop,
             &lobby.LblRqstmid,
             &lobby.LblRqstName,
             &lobby.LblRqstType,
             &lobby.LblRqstWins,
             &lobby.LblConfirmation}) {
        forms::showReadable(*text, announce, panel);
    }
    // The panel's five captions share its three button pictures, all the skin's button.
    showOnButtons({{&lobby.LblRequestYes, &lobby.ImgRequestYes},
                      {&lobby.LblRequestNo, &lobby.ImgRequestNo},
                      {&lobby.LblBeginNow, &lobby.ImgBeginNow},
                      {&lobby.LblAnnulerGame, &lobby.ImgBeginNow},
                      {&lobby.LblOrdiCont, &lobby.ImgRequestNo}},
        m_state.SkinTextColour);
}

// Safe to repeat in any number: each text starts again from its wanted colour, so adjustments do
// not build up. The statistics, chooser and lobby calls return at once while their window is not
// loaded.
void SkinTexts::all()
{
    startWindow();
    menusAndButtons();
    gameWindowFrame();
    optionsPanelAndHighlights();
    boardLabels();
    statistics();
    chooser();
    lobby();
}

} // namespace corvandel::pictures
