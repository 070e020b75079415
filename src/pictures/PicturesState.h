// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture loader's own values under their given names.

#include <string>

namespace corvandel::pictures {

struct PicturesState
{
    // The pending picture request: a picture-request key, "" when none is pending. Callers set
    // it right before the request; the loader clears it.
    std::string PictureRequestKey;
    // The pack whose 52 faces are in the picture bank, "" until a load has finished.
    std::string LoadedPackName;
};

} // namespace corvandel::pictures
