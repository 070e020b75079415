// SPDX-License-Identifier: GPL-3.0-or-later
#include "LoadAverage.h"

#include <fstream>

namespace corvandel::bench {

// Copies the first three fields of /proc/loadavg as text, keeping the kernel's own digits.
std::string loadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string one;
    std::string five;
    std::string fifteen;
    // Also true when the file did not open.
    if (!(file >> one >> five >> fifteen)) {
        return "load ?";
    }
    return "load " + one + " " + five + " " + fifteen;
}

} // namespace corvandel::bench
