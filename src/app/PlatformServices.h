// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform services an App runs on: the real ones in the program, fakes in tests.

#include "forms/Clock.h"
#include "platform/Audio.h"
#include "platform/Browser.h"
#include "platform/Download.h"
#include "platform/Machine.h"
#include "platform/PageText.h"
#include "platform/PeerSocket.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Settings.h"

#include <memory>
#include <variant>

namespace corvandel::app {

struct PlatformServices
{
    // The time the timers run on, chosen here once: real time in the program, a virtual clock
    // that only the scheduler's advance() moves in tests.
    std::variant<std::unique_ptr<forms::Clock>, std::unique_ptr<forms::VirtualClock>> clock;
    std::unique_ptr<platform::Machine> machine;
    std::unique_ptr<platform::Resources> resources;
    std::unique_ptr<platform::Audio> audio;
    std::unique_ptr<platform::Random> random;
    std::unique_ptr<platform::PageText> pageText;
    std::unique_ptr<platform::Download> download;
    std::unique_ptr<platform::Browser> browser;
    // The two ends of the peer link: the connecting one and the listening one.
    std::unique_ptr<platform::PeerSocket> clientSocket;
    std::unique_ptr<platform::PeerSocket> serverSocket;
    // The settings file as read once at start (the defaults when there is no data folder to keep
    // it).
    platform::Settings settings;
};

} // namespace corvandel::app
