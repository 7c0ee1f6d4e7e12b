#pragma once

// A word list that passes every check, made from a few lines so that a test can break exactly
// one thing in it: three comment lines, then 500 records, record n on line n + 3. The records
// are "palaaa", "palaab", ... with "sol" as record 499 (the short word that a word across from
// column 16 needs).

#include "WordList.h"

#include <string>
#include <vector>

namespace pq::test {

inline constexpr int firstRecordLine = 4;
inline constexpr const char* fixtureName = "lista.txt";

inline std::string fixtureWord(int index, int prefixLength = 3) {
    std::string word = std::string("palavra").substr(0, prefixLength);
    for (int place : {26 * 26, 26, 1}) {
        word += static_cast<char>('a' + index / place % 26);
    }
    return word;
}

inline std::string fixtureRecord(const std::string& word) {
    return word + " | Primeira pista | Segunda pista | Terceira pista";
}

struct FixtureList {
    std::vector<std::string> lines;

    explicit FixtureList(int records = 500, int prefixLength = 3) {
        lines = {"# Lista de teste", "# palavra | pista 1 | pista 2 | pista 3", ""};
        for (int i = 0; i < records; ++i) {
            lines.push_back(fixtureRecord(i == 498 ? "sol" : fixtureWord(i, prefixLength)));
        }
    }
    std::string& line(int number) { return lines.at(static_cast<std::size_t>(number - 1)); }
    std::string text() const {
        std::string out;
        for (const std::string& l : lines) {
            out += l;
            out += '\n';
        }
        return out;
    }
};

inline wordlist::Dictionary fixtureDictionary() {
    wordlist::Dictionary words = {"sol",
                                  "ação",
                                  "sábia",
                                  "sabia",
                                  "casa",
                                  "árvore",
                                  "pé",
                                  "Ação",
                                  "pão",
                                  "órgão",
                                  "ônibus",
                                  "guarda-chuva",
                                  "inconstitucionalissimamente"};
    for (int i = 0; i < 1000; ++i) {
        for (const int prefix : {2, 3}) {
            words.insert(fixtureWord(i, prefix));
        }
    }
    return words;
}

} // namespace pq::test
