// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Each family of built-in pictures adds the tasks that draw it.

#include "Picture.h"

namespace corvandel::assets {

// Lets a caller gather drawing work from many places into one list, since each function takes the
// same TaskList by reference. Adding draws nothing by itself in a case such as addPegPictures: it
// pushes a labelled task, and the images are made only when that task's draw function runs.
void addCardFaces(TaskList& tasks);
void addShowPictures(TaskList& tasks);
void addWinnerPictures(TaskList& tasks);
void addPegBoards(TaskList& tasks);
void addScoreBoards(TaskList& tasks);
void addBoardThumbnails(TaskList& tasks);
void addCardBacks(TaskList& tasks);
void addVelourAndTubes(TaskList& tasks);
void addPatternTiles(TaskList& tasks);
void addShellAndNeonTiles(TaskList& tasks);
void addPanelPictures(TaskList& tasks);
void addAboutPictures(TaskList& tasks);
void addInstructionPages(TaskList& tasks);
void addWindowBars(TaskList& tasks);
void addButtonPictures(TaskList& tasks);
void addSuitPictures(TaskList& tasks);
void addPegPictures(TaskList& tasks);
void addDigitPictures(TaskList& tasks);
void addQuitAndLobbyPictures(TaskList& tasks);
void addUpdaterPictures(TaskList& tasks);
void addWindowIcons(TaskList& tasks);

} // namespace corvandel::assets
