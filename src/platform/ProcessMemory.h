// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the process holds its memory. Pictures of the table's and the card areas' size come and go
// with every skin, a screen-sized backdrop at the larger screens: the memory they leave is what
// the next skin's pictures need. Returned to the system, it comes back one page fault per 4 KB,
// which made a skin change wait on the system for most of its time; kept without bounds, freed
// screens fragment the heap and the process grows with every change.

namespace corvandel::platform {

// From now on blocks up to a table's pictures come from the heap, which keeps up to a few
// skins' worth of them free at its top for the next ones; larger blocks (a screen's) get a
// mapping of their own, which goes back to the system as soon as it is freed.
void keepPictureMemoryForReuse();

} // namespace corvandel::platform
