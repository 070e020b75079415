// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the process holds its memory. Pictures of the table's and the screen's size come and go
// with every skin: the C library would keep each freed one in its heap, where the next ones
// fragment it, and the process would grow with every skin change.

namespace corvandel::platform {

// From now on every block of a quarter megabyte or more gets a mapping of its own, which goes
// back to the system as soon as it is freed.
void returnLargeBlocksToTheSystem();

} // namespace corvandel::platform
