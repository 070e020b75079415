// SPDX-License-Identifier: GPL-3.0-or-later
// How late a sound starts: the game's own sound device, resting as the silent game leaves it or
// open, and one of the game's sounds asked for as the game asks, through the device's rest. The
// wall time from the request to the audio thread's first mix of the sound is measured over many
// requests; the median and the slowest are printed, in milliseconds.
//
//     audio_bench
//     resting-start-ms <median> <slowest> load <1 5 15 min>
//     open-start-ms <median> <slowest> load <1 5 15 min>
//
// Whether the music is rendered in time: each tune of a list plays on the game's sound device
// (for at most SECONDS, to its end when 0), once as rendered here and once with its renderer
// slowed three times, as on a machine that much slower or busier. The audio calls that found the
// tune not rendered in time, each an audible click, are printed per tune; the goal is 0 for both.
//
//     audio_bench underruns idle|ingame [SECONDS]
//     underruns <tune> normal <count> slowed <count> played-s <seconds> load <1 5 15 min>

#include "LoadAverage.h"
#include "forms/Clock.h"
#include "forms/Desktop.h"
#include "forms/Scheduler.h"
#include "platform/BuiltInResources.h"
#include "platform/SdlAudio.h"
#include "shell/Music.h"
#include "shell/SoundDeviceRest.h"

#include <QCoreApplication>
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace corvandel;
using Clock = std::chrono::steady_clock;

constexpr int kRequests = 25;

// Set by the audio thread: when it first mixed a playing sound since it was cleared.
std::atomic<Clock::rep> firstMix {0};

void SDLCALL noteMix(void*, Uint8*, int)
{
    if (firstMix.load() == 0 && Mix_Playing(-1) > 0) {
        firstMix = Clock::now().time_since_epoch().count();
    }
}

// The delay of one request, in milliseconds; negative when the sound never mixed.
double startDelay(shell::SoundDeviceRest& audio, std::span<const unsigned char> sound)
{
    firstMix = 0;
    const Clock::time_point asked = Clock::now();
    if (!audio.playSound(sound)) {
        return -1;
    }
    for (int wait = 0; wait < 200 && firstMix.load() == 0; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (firstMix.load() == 0) {
        return -1;
    }
    const Clock::time_point mixed {Clock::duration {firstMix.load()}};
    return std::chrono::duration<double, std::milli>(mixed - asked).count();
}

void print(const char* name, std::vector<double> delays)
{
    std::sort(delays.begin(), delays.end());
    std::printf("%s %.2f %.2f %s\n",
        name,
        delays[delays.size() / 2],
        delays.back(),
        bench::loadAverage().c_str());
}

struct Played
{
    std::uint64_t underruns = 0;
    double seconds = 0;
};

// Plays the open tune to its end, or for `limit` when that is shorter, and counts its underruns.
Played playOnce(platform::SdlAudio& device, std::chrono::seconds limit)
{
    bool ended = false;
    device.setOnTuneEnded([&ended] { ended = true; });
    const std::uint64_t before = device.tuneUnderruns();
    const Clock::time_point began = Clock::now();
    if (!device.playTune()) {
        device.setOnTuneEnded({});
        return {};
    }
    while (!ended && (limit.count() == 0 || Clock::now() - began < limit)) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    device.stopTune();
    device.setOnTuneEnded({});
    return {device.tuneUnderruns() - before,
        std::chrono::duration<double>(Clock::now() - began).count()};
}

int underruns(platform::BuiltInResources& resources, std::span<const shell::Tune> tunes, int limit)
{
    platform::SdlAudio device;
    if (!device.deviceAwake()) {
        std::cerr << "audio_bench: no sound device\n";
        return 1;
    }
    for (const shell::Tune& tune : tunes) {
        const auto bytes = resources.ReadResource(std::string(tune.name));
        if (!bytes || !device.openTune(*bytes)) {
            std::cerr << "audio_bench: the tune " << tune.name << " does not open\n";
            return 1;
        }
        device.slowTuneRendering(1);
        const Played normal = playOnce(device, std::chrono::seconds(limit));
        device.slowTuneRendering(3);
        const Played slowed = playOnce(device, std::chrono::seconds(limit));
        std::printf("underruns %s normal %llu slowed %llu played-s %.1f %s\n",
            std::string(tune.name).c_str(),
            static_cast<unsigned long long>(normal.underruns),
            static_cast<unsigned long long>(slowed.underruns),
            std::max(normal.seconds, slowed.seconds),
            bench::loadAverage().c_str());
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    QCoreApplication application(argc, argv);
    platform::BuiltInResources resources;
    if (argc >= 3 && std::string(argv[1]) == "underruns") {
        const std::string list = argv[2];
        const int limit = argc >= 4 ? std::atoi(argv[3]) : 0;
        if ((list != "idle" && list != "ingame") || limit < 0) {
            std::cerr << "usage: audio_bench underruns idle|ingame [SECONDS]\n";
            return 2;
        }
        return underruns(
            resources, list == "idle" ? shell::IdleTracks() : shell::InGameTracks(), limit);
    }
    const auto sound = resources.ReadResource("KXBHP");
    platform::SdlAudio device;
    // The rest's own watch never ticks here: this clock never moves.
    forms::VirtualClock clock;
    forms::Scheduler scheduler {clock};
    forms::Desktop desktop {scheduler};
    shell::SoundDeviceRest audio {device, desktop};
    if (!sound || !device.deviceAwake()) {
        std::cerr << "audio_bench: no sound device or no sound\n";
        return 1;
    }
    Mix_SetPostMix(noteMix, nullptr);

    std::vector<double> resting;
    std::vector<double> open;
    for (int request = 0; request < kRequests; ++request) {
        audio.restDevice();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        resting.push_back(startDelay(audio, *sound));
        // A little later, on the device still open.
        std::this_thread::sleep_for(std::chrono::milliseconds(10 + 7 * request % 40));
        open.push_back(startDelay(audio, *sound));
    }
    if (std::find(resting.begin(), resting.end(), -1.0) != resting.end()
        || std::find(open.begin(), open.end(), -1.0) != open.end()) {
        std::cerr << "audio_bench: a sound never started\n";
        return 1;
    }
    print("resting-start-ms", resting);
    print("open-start-ms", open);
    return 0;
}
