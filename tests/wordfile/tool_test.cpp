/*
 * Runs the command-line tool named by QUADRILO_WORDS through the shell and judges it by its exit
 * status and by what it writes to stderr. Each ToolTest starts with a folder of its own holding a
 * dictionary file; a test writes a list or an old output beside it, then runs the tool on quoted
 * paths. The tests expect status 0 for accepted input, 1 for a list or word file that breaks a
 * rule, and 2 when no verdict could be reached. The shipped word file is checked without that
 * folder.
 */
#include "Fixture.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

namespace pq::test {
namespace {

namespace fs = std::filesystem;

struct ToolRun {
    // Stays apart from the statuses the tests expect, so a tool that was killed can't look like a
    // verdict.
    int status = -1;
    std::string errors;
};

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The tool as the build runs it, in a folder of its own.
class ToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream words(folder_.path / "dicionario");
        for (const std::string& word : fixtureDictionary()) {
            words << word << '\n';
        }
    }

    fs::path write(const std::string& name, const std::string& content) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the tool can read it.
        std::ofstream(folder_.path / name, std::ios::binary | std::ios::trunc) << content;
        return folder_.path / name;
    }
    // The arguments reach the shell as they stand, so paths must go through quoted() first.
    // Passing false leaves out the dictionary option, for a test that ends its own arguments with
    // a bare --dictionary.
    ToolRun run(const std::string& arguments, bool fixtureDictionary = true) {
        const fs::path errors = folder_.path / "stderr";
        std::string command = std::string("'") + QUADRILO_WORDS + "' " + arguments;
        if (fixtureDictionary) {
            command += " --dictionary '" + (folder_.path / "dicionario").string() + "'";
        }
        command += " >/dev/null 2>'" + errors.string() + "'";
        const int status = std::system(command.c_str());
        // std::system gives a wait status, not an exit code; WEXITSTATUS means something only
        // after a normal exit.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readAll(errors)};
    }
    std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

    TemporaryFolder folder_;
};

TEST_F(ToolTest, BuiltFilePassesTheCheck) {
    const fs::path source = write("lista.txt", FixtureList().text());
    const fs::path output = folder_.path / "Quadrilo";
    const ToolRun build = run("build " + quoted(source) + " " + quoted(output));
    ASSERT_EQ(build.status, 0) << build.errors;
    EXPECT_EQ(fs::file_size(output), 500u * 512u);
    const ToolRun check = run("--check " + quoted(output));
    EXPECT_EQ(check.status, 0) << check.errors;
}

TEST_F(ToolTest, RefusedListLeavesTheOldFileAlone) {
    const fs::path output = write("Quadrilo", "old word file");
    FixtureList list;
    list.line(20) = "guarda-chuva | Protege da chuva | Abre e fecha | Tem varetas";
    const fs::path source = write("lista.txt", list.text());
    const ToolRun build = run("build " + quoted(source) + " " + quoted(output));
    EXPECT_EQ(build.status, 1);
    EXPECT_NE(build.errors.find(source.string() + ":20: answer letters: "), std::string::npos)
        << build.errors;
    EXPECT_EQ(readAll(output), "old word file");
    // The final dot matters: the output itself is called "Quadrilo" and must not match, while a
    // leftover named "Quadrilo.something" does.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_.path)) {
        EXPECT_EQ(entry.path().filename().string().find("Quadrilo."), std::string::npos)
            << "a temporary file stayed behind: " << entry.path();
    }
}

TEST_F(ToolTest, CheckRefusesABrokenRecord) {
    const fs::path source = write("lista.txt", FixtureList().text());
    const fs::path output = folder_.path / "Quadrilo";
    ASSERT_EQ(run("build " + quoted(source) + " " + quoted(output)).status, 0);
    {
        std::fstream file(output, std::ios::binary | std::ios::in | std::ios::out);
        // Record 42 starts at 41 * 512 and its board form 32 bytes later, so this puts a blank on
        // the third board letter, at byte 21026. Opening for both reading and writing keeps the
        // other bytes; writing alone would empty the file.
        file.seekp(41 * 512 + 32 + 2);
        file << ' ';
    }
    const ToolRun check = run("--check " + quoted(output));
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.errors.find(output.string() + ": record 42: board letters: "),
              std::string::npos)
        << check.errors;
}

TEST_F(ToolTest, WrongUseIsNoVerdict) {
    EXPECT_EQ(run("build only-one-argument").status, 2);
    EXPECT_EQ(run("--check").status, 2);
    EXPECT_EQ(run("--check " + quoted(folder_.path / "Quadrilo") + " --dictionary", false).status,
              2);
    const fs::path source = write("lista.txt", FixtureList().text());
    // The list itself is good, but the output folder doesn't exist, so the status must be 2 and
    // not 1.
    EXPECT_EQ(run("build " + quoted(source) + " " + quoted(folder_.path / "no-folder" / "Quadrilo"))
                  .status,
              2);
}

TEST(ShippedList, ShippedListPasses) {
    // Stderr is not redirected, so the tool's complaints show up in the test output.
    const std::string command =
        std::string("'") + QUADRILO_WORDS + "' --check '" + SHIPPED_WORD_FILE + "' >/dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "quadrilo-words --check " << SHIPPED_WORD_FILE;
}

} // namespace
} // namespace pq::test
