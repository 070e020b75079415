// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How painted areas reach the X server. Through shared memory, Qt makes a round trip to the
// server before it paints again an area it sent before, so that the server has read it: each
// step of a pulsing caption, the same few letters repainted, then woke the program and the server
// twice. Sent in the request instead, a small area costs a copy of a few kilobytes and no round
// trip; a whole window goes in several requests, once per skin change.

namespace corvandel::forms::qt {

// Before the QApplication is made: painted areas go to the X server in the requests themselves,
// unless the environment already chose (QT_XCB_NO_MITSHM).
void sendPaintedAreasInRequests();

} // namespace corvandel::forms::qt
