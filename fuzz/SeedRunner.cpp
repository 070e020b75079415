// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a fuzz target over the seed inputs of the folders or files it is given, without
// libFuzzer: the builds that are not fuzz builds check the targets this way.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

int runOne(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes {std::istreambuf_iterator<char>(in), {}};
    if (!in.eof() && in.fail()) {
        std::cerr << "cannot read " << file << '\n';
        return 1;
    }
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    int inputs = 0;
    int failures = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::directory_iterator(path)) {
                if (entry.is_regular_file()) {
                    failures += runOne(entry.path());
                    ++inputs;
                }
            }
        } else {
            failures += runOne(path);
            ++inputs;
        }
    }
    // An empty input too, which every target must take.
    LLVMFuzzerTestOneInput(nullptr, 0);
    std::cout << inputs << " seed inputs run\n";
    return inputs == 0 || failures > 0 ? 1 : 0;
}
