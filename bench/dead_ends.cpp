// How often the generator runs into a dead end, a board on which some word finds no place and
// the player would wait out the time limit, and what a board holds. Dead ends are rare, so it
// takes millions of generations, with the records in memory and spread over threads.
//
//   dead_ends [WORD_FILE...] [--generations N] [--threads N]
//
// Every word file plays the same seeds; by default the one the build puts beside the game.

#include "Player.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace pq;
using pq::bench::Player;

constexpr std::uint64_t defaultGenerations = 2000000;
// The boards of the first seeds show what a board holds.
constexpr std::uint64_t boardsShown = 1000;

using Lengths = std::array<std::size_t, wordCount>;

struct Tally {
    std::uint64_t deadEnds = 0;
    std::vector<Lengths> boards;
};

// Each thread plays its own block of seeds with its own game.
Tally measure(const std::filesystem::path& folder, std::uint64_t generations, unsigned threads) {
    std::vector<Tally> tallies(threads);
    std::vector<std::exception_ptr> errors(threads);
    {
        std::vector<std::jthread> workers;
        for (unsigned t = 0; t < threads; ++t) {
            workers.emplace_back([&, t] {
                try {
                    Player player(folder, true);
                    const std::uint64_t end = generations * (t + 1) / threads;
                    for (std::uint64_t seed = generations * t / threads; seed < end; ++seed) {
                        if (player.play(seed).deadEnd) {
                            ++tallies[t].deadEnds;
                        } else if (seed < boardsShown) {
                            Lengths lengths;
                            for (int k = 0; k < wordCount; ++k) {
                                lengths[k] = player.board().WordText[k].size();
                            }
                            tallies[t].boards.push_back(lengths);
                        }
                    }
                } catch (...) {
                    errors[t] = std::current_exception();
                }
            });
        }
    }
    Tally all;
    for (unsigned t = 0; t < threads; ++t) {
        if (errors[t]) {
            std::rethrow_exception(errors[t]);
        }
        all.deadEnds += tallies[t].deadEnds;
        all.boards.insert(all.boards.end(), tallies[t].boards.begin(), tallies[t].boards.end());
    }
    return all;
}

std::size_t median(std::vector<std::size_t> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// The median and range of all word lengths, then the median of each board's shortest word, its
// second shortest and so on.
void printBoards(std::vector<Lengths> boards) {
    if (boards.empty()) {
        return;
    }
    std::vector<std::size_t> all;
    for (Lengths& lengths : boards) {
        std::sort(lengths.begin(), lengths.end());
        all.insert(all.end(), lengths.begin(), lengths.end());
    }
    const auto [shortest, longest] = std::minmax_element(all.begin(), all.end());
    std::printf("  word lengths on %zu boards: median %zu, range %zu to %zu; a board's words, "
                "shortest first, median:",
                boards.size(), median(all), *shortest, *longest);
    for (int k = 0; k < wordCount; ++k) {
        std::vector<std::size_t> place;
        for (const Lengths& lengths : boards) {
            place.push_back(lengths[k]);
        }
        std::printf(" %zu", median(place));
    }
    std::printf("\n");
}

std::uint64_t count(const std::string& text) {
    const bool digits = !text.empty() && text.size() <= 18 &&
                        text.find_first_not_of("0123456789") == std::string::npos;
    if (!digits || std::stoull(text) == 0) {
        throw std::invalid_argument("not a count: " + text);
    }
    return std::stoull(text);
}

} // namespace

int main(int argc, char** argv) {
    try {
        std::uint64_t generations = defaultGenerations;
        unsigned threads = std::max(1u, std::thread::hardware_concurrency());
        std::vector<std::filesystem::path> files;
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            if ((arg == "--generations" || arg == "--threads") && i + 1 < argc) {
                const std::uint64_t value = count(argv[++i]);
                if (arg == "--generations") {
                    generations = value;
                } else {
                    threads = static_cast<unsigned>(value);
                }
            } else if (arg.starts_with("--")) {
                throw std::invalid_argument("usage: dead_ends [WORD_FILE...] [--generations N] "
                                            "[--threads N]");
            } else {
                files.emplace_back(arg);
            }
        }
        if (files.empty()) {
            files.push_back(wordFilePath(PQ_WORD_FILE_FOLDER));
        }
        threads = static_cast<unsigned>(std::min<std::uint64_t>(threads, generations));
        for (const std::filesystem::path& file : files) {
            // The game opens the word file by its name in its own folder.
            if (file.filename() != wordFileName) {
                throw std::invalid_argument(file.string() + ": the game reads a word file named " +
                                            wordFileName);
            }
        }
        for (const std::filesystem::path& file : files) {
            const Tally tally = measure(file.parent_path(), generations, threads);
            std::printf("%s: %llu dead ends in %llu generations, %.2f in 10,000 (%u threads)\n",
                        file.c_str(), static_cast<unsigned long long>(tally.deadEnds),
                        static_cast<unsigned long long>(generations),
                        1e4 * static_cast<double>(tally.deadEnds) /
                            static_cast<double>(generations),
                        threads);
            printBoards(tally.boards);
            std::fflush(stdout);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dead_ends: %s\n", error.what());
        return 1;
    }
    return 0;
}
