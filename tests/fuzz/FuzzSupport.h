#pragma once

// What the fuzz targets share: a folder for the game's files, the files' bytes, blank pictures,
// and a check that stops the fuzzer with a message.

#include "core/Game.h"
#include "support/TemporaryFolder.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

namespace pq::fuzz {

using Bytes = std::vector<std::uint8_t>;

// A broken rule is a finding: libFuzzer saves the input that led to it.
inline void check(bool condition, const char* rule) {
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", rule);
        std::abort();
    }
}

// One folder for the whole run, as the game has one program folder.
inline const std::filesystem::path& programFolder() {
    static const test::TemporaryFolder folder;
    return folder.path;
}

inline void writeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

inline Bytes readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The pictures the routines paint from, blank: the fuzzers look at the game's state, not its
// pixels.
inline GamePictures blankPictures() {
    return {Picture(2048, 12, colour::white), Picture(800, 64, colour::white)};
}

inline bool everyFileClosed(FileTable& files) {
    for (std::int16_t n = FileTable::firstNumber; n <= FileTable::lastNumber; ++n) {
        if (files.file(n) != nullptr) {
            return false;
        }
    }
    return true;
}

} // namespace pq::fuzz
