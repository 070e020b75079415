// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where tests leave files for people to look at (screenshots, contact sheets).

#include <string>

namespace corvandel::testing {

inline std::string testOutputPath(const std::string& fileName)
{
    return std::string(CORVANDEL_TEST_OUTPUT_DIR) + "/" + fileName;
}

} // namespace corvandel::testing
