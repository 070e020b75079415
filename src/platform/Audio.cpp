// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Audio.h"

#include "platform/Log.h"

namespace corvandel::platform {

void Audio::tuneEnded()
{
    deliver(m_onTuneEnded);
}

} // namespace corvandel::platform
