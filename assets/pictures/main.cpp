// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every built-in picture into the folder given as the one argument, one file per resource.

#include "PictureFamilies.h"
#include "PictureFile.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <thread>

namespace corvandel::assets {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kMaxThreads = 4;

// Needs the QGuiApplication to exist already, because the font database belongs to it; main builds
// the application first. A missing folder gives an empty list, so nothing is registered and no
// error is raised here.
void registerFonts()
{
    const QDir folder(QStringLiteral("/usr/share/fonts/truetype/liberation2"));
    for (const QString& file : folder.entryList({QStringLiteral("*.ttf")})) {
        QFontDatabase::addApplicationFont(folder.filePath(file));
    }
}

// Gathers the work without drawing it: each call appends to the same list, and the pictures are
// made later, when a worker calls a task's draw().
TaskList allTasks()
{
    TaskList tasks;
    addCardFaces(tasks);
    addShowPictures(tasks);
    addWinnerPictures(tasks);
    addPegBoards(tasks);
    addScoreBoards(tasks);
    addBoardThumbnails(tasks);
    addCardBacks(tasks);
    addVelourAndTubes(tasks);
    addPatternTiles(tasks);
    addShellAndNeonTiles(tasks);
    addPanelPictures(tasks);
    addAboutPictures(tasks);
    addInstructionPages(tasks);
    addWindowBars(tasks);
    addButtonPictures(tasks);
    addSuitPictures(tasks);
    addPegPictures(tasks);
    addDigitPictures(tasks);
    addQuitAndLobbyPictures(tasks);
    addUpdaterPictures(tasks);
    addWindowIcons(tasks);
    return tasks;
}

// Leaves an unchanged file alone, so its time stamp tells the embedding step nothing changed.
bool writeIfChanged(const fs::path& path, const std::vector<unsigned char>& bytes)
{
    {
        // The inner block closes the reading stream before the same path is opened for truncation.
        // A file that cannot be opened simply falls through to the write.
        std::ifstream in(path, std::ios::binary);
        if (in) {
            const std::vector<unsigned char> old {std::istreambuf_iterator<char>(in), {}};
            if (old == bytes) {
                return true;
            }
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(
        reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Decides what the clean-up may delete. The comparison is case-sensitive and includes the dot, so
// "a.png" matches while "a.PNG" or a text file stays in the folder.
bool isPictureFile(const fs::path& path)
{
    const auto ext = path.extension().string();
    return ext == ".gif" || ext == ".jpg" || ext == ".bmp" || ext == ".png";
}

// Draws every task's pictures on a few threads and writes them; returns the process status.
int generatePictures(const fs::path& folder)
{
    fs::create_directories(folder);
    const auto start = std::chrono::steady_clock::now();
    const TaskList tasks = allTasks();
    std::atomic<std::size_t> next {0};
    std::mutex mutex;
    std::set<std::string> written;
    std::vector<std::string> errors;

    auto worker = [&] {
        // The atomic post-increment hands each index to exactly one worker. With 3 tasks and 2
        // threads, 0, 1 and 2 are drawn, and the indexes 3 and 4 end the two loops.
        for (std::size_t i = next++; i < tasks.size(); i = next++) {
            try {
                for (const Picture& picture : tasks[i].draw()) {
                    const auto bytes = encodePicture(picture);
                    const std::string file = picture.name + "." + fileExtension(picture.kind);
                    const bool ok = bytes && writeIfChanged(folder / file, *bytes);
                    // Taken only after encoding and writing, so the slow work runs in parallel;
                    // the lock guards just the shared set and error list.
                    const std::lock_guard lock(mutex);
                    if (!ok) {
                        // The name is not added to the written set, so the clean-up below also
                        // removes an older copy of this file.
                        errors.push_back("cannot write " + file);
                    } else if (!written.insert(file).second) {
                        // Two tasks using one file name count as an error, since which drawing
                        // ends up on disk would depend on thread timing.
                        errors.push_back("drawn twice: " + file);
                    }
                }
            } catch (const std::exception& e) {
                // A failing task loses its remaining pictures, but the worker goes on to the next
                // task. An exception leaving the thread function would terminate the program.
                const std::lock_guard lock(mutex);
                errors.push_back(tasks[i].label + ": " + e.what());
            }
        }
    };
    // hardware_concurrency may return 0 when the count is unknown: 0 becomes 1 thread, 2 stays 2
    // and 16 becomes 4.
    const unsigned threadCount = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < threadCount; ++t) {
        threads.emplace_back(worker);
    }
    // The workers hold references to this function's locals, and the code below reads the set and
    // errors without the lock, so all must have finished first.
    for (std::thread& thread : threads) {
        thread.join();
    }

    // A picture dropped from the generator must not linger in the folder and be embedded.
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (isPictureFile(entry.path()) && !written.contains(entry.path().filename().string())) {
            fs::remove(entry.path());
        }
    }

    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
    for (const std::string& error : errors) {
        std::fprintf(stderr, "picture generator: %s\n", error.c_str());
    }
    std::printf("picture generator: %zu pictures in %.1f s on %u threads\n",
        written.size(),
        seconds.count(),
        threadCount);
    return errors.empty() ? 0 : 1;
}

} // namespace
} // namespace corvandel::assets

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QGuiApplication app(argc, argv);
    corvandel::assets::registerFonts();
    return corvandel::assets::generatePictures(argv[1]);
}
