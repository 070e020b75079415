// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The machine's load beside each figure: other builds on a shared machine skew what is measured.

#include <string>

namespace corvandel::bench {

// "load 1.23 0.98 0.75": the run-queue averages over 1, 5 and 15 minutes; "load ?" when unknown.
[[nodiscard]] std::string loadAverage();

} // namespace corvandel::bench
