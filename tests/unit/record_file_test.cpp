/*
 * Exercises RecordFile, which reads and writes records of a fixed length by number, and FileTable,
 * which keeps several such files open under numbers of their own. The tests run on real files in a
 * temporary folder and use a record length of 4, so record n covers bytes 4(n-1) to 4n-1 and short
 * strings show which record came back. Contents are put in place through ordinary streams, apart
 * from the class under test, and then read or changed through it.
 */
#include "core/RecordFile.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace pq {
namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;

Bytes bytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

class RecordFileTest : public ::testing::Test {
protected:
    fs::path write(std::string_view name, std::string_view content) {
        const fs::path path = folder_.path / name;
        // The stream is a temporary that closes at the end of this statement, so the content is in
        // the file before the caller opens the path.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
        return path;
    }
    // Changes bytes in place, as another program editing the open file would.
    void overwrite(const fs::path& path, std::size_t offset, std::string_view content) {
        // Opening with in and out but without trunc keeps the bytes around the edit; content that
        // runs past the end makes the file longer.
        std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(static_cast<std::streamoff>(offset));
        file << content;
    }

    test::TemporaryFolder folder_;
};

TEST_F(RecordFileTest, ReadsRecordsByNumberFromOne) {
    RecordFile file;
    ASSERT_TRUE(file.open(write("f", "AAAABBBBCCCC"), 4, RecordFile::Access::Read));
    Bytes out(4);
    EXPECT_EQ(file.read(2, out), ReadStatus::Ok);
    EXPECT_EQ(out, bytesOf("BBBB"));
    EXPECT_EQ(file.read(3, out), ReadStatus::Ok);
    EXPECT_EQ(out, bytesOf("CCCC"));
    // Going back to record 1 after record 3 shows that the place comes from the number and not
    // from where the last read stopped.
    EXPECT_EQ(file.read(1, out), ReadStatus::Ok);
    EXPECT_EQ(out, bytesOf("AAAA"));
}

TEST_F(RecordFileTest, RecordPastTheEndIsReportedAndLeavesTheBufferAlone) {
    RecordFile file;
    ASSERT_TRUE(file.open(write("f", "AAAABBBBCC"), 4, RecordFile::Access::Read));
    // Ten bytes hold records 1 and 2 and half of record 3. Record 3 needs bytes 8 to 11 and finds
    // two of them, which counts as past the end just like record 4, which starts at byte 12. The
    // two bytes that do exist must not reach the buffer.
    for (const std::int32_t number : {3, 4, 1000000}) {
        Bytes out = bytesOf("xyzw");
        EXPECT_EQ(file.read(number, out), ReadStatus::PastEnd) << number;
        EXPECT_EQ(out, bytesOf("xyzw")) << number;
    }
}

TEST_F(RecordFileTest, BadRequestsFail) {
    RecordFile file;
    Bytes out = bytesOf("xyzw");
    EXPECT_EQ(file.read(1, out), ReadStatus::Failed);
    ASSERT_TRUE(file.open(write("f", "AAAABBBB"), 4, RecordFile::Access::Read));
    EXPECT_EQ(file.read(0, out), ReadStatus::Failed);
    EXPECT_EQ(file.read(-1, out), ReadStatus::Failed);
    // The buffer has to be exactly one record long; a shorter one is refused and not filled in
    // part.
    Bytes wrongSize(3);
    EXPECT_EQ(file.read(1, wrongSize), ReadStatus::Failed);
    EXPECT_EQ(out, bytesOf("xyzw"));
    EXPECT_FALSE(file.write(1, bytesOf("ZZZZ"))) << "opened for reading only";
    // The object still holds "f" here. A failed open also gives up the file held before, so the
    // object ends up closed.
    EXPECT_FALSE(file.open(folder_.path / "missing", 4, RecordFile::Access::Read));
    EXPECT_FALSE(file.isOpen());
}

// A pipe with no writer would block the open for good; a folder or a device is no record file.
TEST_F(RecordFileTest, OnlyARegularFileOpens) {
    const fs::path pipe = folder_.path / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    fs::create_directory(folder_.path / "folder");
    for (const fs::path& path : {pipe, folder_.path / "folder", fs::path("/dev/zero")}) {
        // Both modes are tried because ReadWrite also creates a file that is missing, and must
        // still refuse something else that already has the name.
        for (const auto access : {RecordFile::Access::Read, RecordFile::Access::ReadWrite}) {
            RecordFile file;
            EXPECT_FALSE(file.open(path, 4, access)) << path;
            EXPECT_FALSE(file.isOpen());
        }
    }
}

TEST_F(RecordFileTest, EveryReadSeesTheFileAsItNowIs) {
    const fs::path path = write("f", "AAAABBBB");
    RecordFile file;
    ASSERT_TRUE(file.open(path, 4, RecordFile::Access::Read));
    Bytes out(4);
    ASSERT_EQ(file.read(2, out), ReadStatus::Ok);
    // Offset 4 is the start of record 2, so these eight bytes replace record 2 and append a record
    // 3.
    overwrite(path, 4, "bbbbCCCC");
    EXPECT_EQ(file.read(2, out), ReadStatus::Ok);
    EXPECT_EQ(out, bytesOf("bbbb"));
    EXPECT_EQ(file.read(3, out), ReadStatus::Ok) << "the file grew";
    EXPECT_EQ(out, bytesOf("CCCC"));
    // Six bytes leave record 2 with two of its four.
    fs::resize_file(path, 6);
    EXPECT_EQ(file.read(2, out), ReadStatus::PastEnd) << "the file shrank";
    // The length counts bytes, the cut record's included.
    EXPECT_EQ(file.length(), 6u);
}

TEST_F(RecordFileTest, ARunReadsWholeRecordsUpToTheEnd) {
    RecordFile file;
    ASSERT_TRUE(file.open(write("f", "AAAABBBBCC"), 4, RecordFile::Access::Read));
    // The file has two whole records and two bytes of a third. Asking for three from record 1
    // gives PastEnd with two whole ones delivered; asking from record 3 gives PastEnd with none.
    // Number 0 and an empty buffer are failures.
    const struct {
        std::int32_t first;
        std::size_t records;
        ReadStatus status;
        std::size_t whole;
        std::string_view bytes;
    } cases[] = {
        {1, 2, ReadStatus::Ok, 2, "AAAABBBB"},      {2, 1, ReadStatus::Ok, 1, "BBBB"},
        {1, 3, ReadStatus::PastEnd, 2, "AAAABBBB"}, {3, 2, ReadStatus::PastEnd, 0, ""},
        {0, 1, ReadStatus::Failed, 0, ""},          {1, 0, ReadStatus::Failed, 0, ""},
    };
    for (const auto& c : cases) {
        Bytes out(4 * c.records, 'x');
        // No case expects 99, so a call that fails without setting the count to 0 is caught.
        std::size_t whole = 99;
        EXPECT_EQ(file.readRun(c.first, out, whole), c.status) << c.first << " " << c.records;
        EXPECT_EQ(whole, c.whole) << c.first << " " << c.records;
        // Bytes after the last whole record are not compared: the caller may rely on the first 4 *
        // whole bytes.
        EXPECT_EQ(Bytes(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(4 * whole)),
                  bytesOf(c.bytes));
    }
    Bytes notWholeRecords(6);
    std::size_t whole = 0;
    EXPECT_EQ(file.readRun(1, notWholeRecords, whole), ReadStatus::Failed);
}

TEST_F(RecordFileTest, ReadWriteCreatesTheFileAndWritesRecords) {
    const fs::path path = folder_.path / "game.sav";
    RecordFile file;
    ASSERT_TRUE(file.open(path, 4, RecordFile::Access::ReadWrite));
    EXPECT_EQ(file.length(), 0u);
    // Record 2 starts at byte 4 of an empty file, so the file becomes 8 bytes long with record 1
    // still to be filled in.
    EXPECT_TRUE(file.write(2, bytesOf("BBBB")));
    EXPECT_EQ(file.length(), 8u) << "a record past the end extends the file";
    EXPECT_TRUE(file.write(1, bytesOf("AAAA")));
    EXPECT_FALSE(file.write(0, bytesOf("0000")));
    EXPECT_FALSE(file.write(1, bytesOf("TOOLONG")));
    file.close();
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "AAAABBBB");
}

TEST_F(RecordFileTest, CloseAndMoveLeaveOneOwner) {
    RecordFile first;
    ASSERT_TRUE(first.open(write("f", "AAAA"), 4, RecordFile::Access::Read));
    RecordFile second = std::move(first);
    EXPECT_FALSE(first.isOpen());
    Bytes out(4);
    EXPECT_EQ(second.read(1, out), ReadStatus::Ok);
    second.close();
    // Closing a second time has to be harmless.
    second.close();
    EXPECT_FALSE(second.isOpen());
    EXPECT_FALSE(second.length());
    EXPECT_EQ(second.read(1, out), ReadStatus::Failed);
}

TEST_F(RecordFileTest, FileNumbersAreHandedOutLowestFirst) {
    const fs::path path = write("f", "AAAA");
    FileTable table;
    EXPECT_EQ(table.freeFile(), 1);
    ASSERT_TRUE(table.open(1, path, 4, RecordFile::Access::Read));
    // The same path may be open under two numbers at once; what is refused below is reusing a
    // number that is taken.
    ASSERT_TRUE(table.open(2, path, 4, RecordFile::Access::Read));
    EXPECT_EQ(table.freeFile(), 3);
    EXPECT_FALSE(table.open(2, path, 4, RecordFile::Access::Read)) << "already open";
    table.close(1);
    EXPECT_EQ(table.freeFile(), 1);
    EXPECT_EQ(table.file(1), nullptr);
    ASSERT_NE(table.file(2), nullptr);
    Bytes out(4);
    EXPECT_EQ(table.file(2)->read(1, out), ReadStatus::Ok);
    // Closing a number that is not open, or lies outside the range, does nothing.
    table.close(7);
    table.close(0);
    table.close(300);
    // Valid numbers run from 1 to 255, and these are the values just outside.
    for (const std::int16_t number : {0, -1, 256}) {
        EXPECT_FALSE(table.open(number, path, 4, RecordFile::Access::Read)) << number;
        EXPECT_EQ(table.file(number), nullptr) << number;
    }
    table.closeAll();
    EXPECT_EQ(table.file(2), nullptr);
}

TEST_F(RecordFileTest, NoFreeNumberOnceAll255AreOpen) {
    const fs::path path = write("f", "AAAA");
    FileTable table;
    for (std::int16_t number = 1; number <= 255; ++number) {
        ASSERT_TRUE(table.open(number, path, 4, RecordFile::Access::Read)) << number;
    }
    // 0 can mean "none free" because it is not a valid file number.
    EXPECT_EQ(table.freeFile(), 0);
    table.close(200);
    EXPECT_EQ(table.freeFile(), 200);
}

} // namespace
} // namespace pq
