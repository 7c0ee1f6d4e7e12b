// quadrilo-words: builds the word file from the word list source, or checks a word file.
//
//   quadrilo-words build SOURCE OUTPUT [--dictionary FILE]
//   quadrilo-words --check FILE [--dictionary FILE]
//
// Exit status: 0 when everything passes, 1 when the list or file is refused (every problem on
// stderr, one a line, as "WHERE: LABEL: MESSAGE"; WordList.h lists the labels), 2 when the tool
// can't run (usage, a missing file or font).

#include "ClueWidth.h"
#include "WordList.h"

#include "fonts/GameFont.h"

#include <QGuiApplication>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace pq::wordlist;

constexpr int passed = 0;
constexpr int refused = 1;
constexpr int cannotRun = 2;

constexpr const char* defaultDictionary = "/usr/share/dict/brazilian";

int usage() {
    std::cerr << "usage: quadrilo-words build SOURCE OUTPUT [--dictionary FILE]\n"
                 "       quadrilo-words --check FILE [--dictionary FILE]\n";
    return cannotRun;
}

std::optional<std::string> readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int report(const std::vector<Problem>& problems) {
    for (const Problem& problem : problems) {
        std::cerr << format(problem) << '\n';
    }
    return problems.empty() ? passed : refused;
}

// Written beside the output and renamed over it, so that a failed build never leaves half a file.
bool writeAtomically(const std::string& output, const std::vector<std::uint8_t>& bytes) {
    std::string temporary = output + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        std::cerr << output << ": can't be written: " << std::strerror(errno) << '\n';
        return false;
    }
    bool ok = ::fchmod(fd, 0644) == 0;
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        ok = n > 0;
        done += ok ? static_cast<std::size_t>(n) : 0;
    }
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), output.c_str()) == 0;
    if (!ok) {
        std::cerr << output << ": can't be written: " << std::strerror(errno) << '\n';
        ::unlink(temporary.c_str());
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string dictionaryPath = defaultDictionary;
    if (const auto flag = std::find(args.begin(), args.end(), "--dictionary"); flag != args.end()) {
        if (flag + 1 == args.end()) {
            return usage();
        }
        dictionaryPath = *(flag + 1);
        args.erase(flag, flag + 2);
    }
    const bool build = args.size() == 3 && args[0] == "build";
    const bool check = args.size() == 2 && args[0] == "--check";
    if (!build && !check) {
        return usage();
    }

    const std::optional<Dictionary> dictionary = loadDictionary(dictionaryPath);
    if (!dictionary) {
        std::cerr << dictionaryPath << ": the dictionary can't be read\n";
        return cannotRun;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    std::string fontError;
    const std::optional<ClueWidth> clueWidth = gameClueWidth(fontError);
    if (!clueWidth) {
        std::cerr << fontError << '\n';
        return cannotRun;
    }
    const Checks checks{*dictionary, *clueWidth, pq::clueLineWidth};

    if (check) {
        const std::string& file = args[1];
        const int status = report(checkWordFile(file, file, checks).problems);
        if (status == passed) {
            std::cout << file << ": the word file passes\n";
        }
        return status;
    }

    const std::string& source = args[1];
    const std::string& output = args[2];
    const std::optional<std::string> text = readText(source);
    if (!text) {
        std::cerr << source << ": the word list can't be read\n";
        return cannotRun;
    }
    const Parsed parsed = checkSource(*text, source, checks);
    if (const int status = report(parsed.problems); status != passed) {
        return status;
    }
    return writeAtomically(output, buildWordFile(parsed.entries)) ? passed : cannotRun;
}
