/*
 * Covers the word file from its bytes to its place on disk: how a WordFileRecord is cut into
 * fields, how readWordRecord fetches one record through a RecordFile, and how WordFileReader
 * serves reads that follow one another from a stretch taken in one go. The test files hold records
 * whose answer names their own number, so a test can tell which record it got. Changing a record
 * in the file between two reads then shows whether the reader went back to the file or used what
 * it already held.
 */
#include "core/ProgramFolder.h"
#include "core/WordFile.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace pq {
namespace {

namespace fs = std::filesystem;

// A record from its five fields, each padded with blanks to its width, and field 6.
std::string recordBytes(std::string_view answer, std::string_view board, std::string_view clue1,
                        std::string_view clue2, std::string_view clue3, char field6Fill = ' ') {
    // Five fields of 32 bytes and one of 352 make 512 bytes: field 1 starts at byte 0, field 2 at
    // 32 and field 6 at 160. resize() would also cut a field that is too long.
    std::string bytes;
    for (const std::string_view field : {answer, board, clue1, clue2, clue3}) {
        std::string padded(field);
        padded.resize(32, ' ');
        bytes += padded;
    }
    bytes += std::string(352, field6Fill);
    return bytes;
}

// "N1", "N2", ...: an answer that names its record.
std::string numbered(int n) {
    std::string name = "N";
    name += std::to_string(n);
    return name;
}

WordFileRecord recordOf(const std::string& bytes) {
    WordFileRecord record;
    // The copy does not check its length, so the text must not be longer than one record.
    std::copy(bytes.begin(), bytes.end(), record.bytes.begin());
    return record;
}

TEST(WordFileRecord, FieldsLieAtTheirFixedOffsets) {
    const WordFileRecord record =
        recordOf(recordBytes("ACAO", "A\x80\xC7O", "Gesto", "Movimento", "Obra", '#'));
    // field() returns the full width with its blanks, and bytes above 0x7F come back as stored,
    // not converted.
    EXPECT_EQ(record.field(1), "ACAO" + std::string(28, ' '));
    EXPECT_EQ(record.field(2), "A\x80\xC7O" + std::string(28, ' '));
    EXPECT_EQ(record.field(5), "Obra" + std::string(28, ' '));
    EXPECT_EQ(record.field(6), std::string(352, '#'));
    EXPECT_EQ(record.trimmed(3), "Gesto");
    EXPECT_EQ(record.trimmed(4), "Movimento");
    // Fields count from 1 to 6; a number outside that gives an empty result.
    EXPECT_TRUE(record.field(0).empty());
    EXPECT_TRUE(record.field(7).empty());
}

TEST(WordFileRecord, TrimmingRemovesTrailingBlanksOnly) {
    // A blank here is the space character alone: tabs and zero bytes at the end stay, and so do
    // spaces at the front or in the middle. Strings with zero bytes are built with an explicit
    // length, because a plain literal would stop at the first one.
    const struct {
        std::string field;
        std::string trimmed;
    } cases[] = {
        {"CASA", "CASA"},
        {"  CASA", "  CASA"},
        {"CA\tSA\t", "CA\tSA\t"},
        {std::string("CASA") + std::string(28, '\0'), std::string("CASA") + std::string(28, '\0')},
        {std::string("CA\0SA", 5), std::string("CA\0SA", 5)},
        {"", ""},
        {std::string(32, 'X'), std::string(32, 'X')},
        {std::string(24, 'X'), std::string(24, 'X')},
        {std::string(25, 'X'), std::string(25, 'X')},
        {"CASA    X", "CASA    X"},
        {std::string(31, ' ') + "X", std::string(31, ' ') + "X"},
    };
    for (const auto& c : cases) {
        std::string field = c.field;
        // Fills the field with the blanks that trimming has to take off again; the 32-byte cases
        // have none.
        field.resize(32, ' ');
        const WordFileRecord record = recordOf(recordBytes(field, "", "", "", ""));
        EXPECT_EQ(record.trimmed(1), c.trimmed) << c.field;
        EXPECT_EQ(record.trimmed(1).size(), c.trimmed.size()) << "lengths count bytes";
    }
}

class WordFileTest : public ::testing::Test {
protected:
    fs::path writeRecords(int count, std::size_t extraBytes = 0) {
        std::string bytes;
        for (int n = 1; n <= count; ++n) {
            const std::string name = numbered(n);
            bytes += recordBytes(name, name, "Um", "Dois", "Tres");
        }
        // Extra bytes form the beginning of one more record, cut off by the end of the file.
        bytes += std::string(extraBytes, 'X');
        const fs::path path = wordFilePath(folder_.path);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        return path;
    }

    test::TemporaryFolder folder_;
};

TEST_F(WordFileTest, ReadsRecordsUpTo500) {
    RecordFile file;
    ASSERT_TRUE(file.open(writeRecords(500), WordFileRecord::size, RecordFile::Access::Read));
    WordFileRecord record;
    for (const int n : {1, 2, 499, 500}) {
        ASSERT_EQ(readWordRecord(file, n, record), ReadStatus::Ok) << n;
        EXPECT_EQ(record.trimmed(1), numbered(n));
        EXPECT_EQ(record.trimmed(5), "Tres");
    }
    EXPECT_EQ(readWordRecord(file, 501, record), ReadStatus::PastEnd);
}

TEST_F(WordFileTest, ShortFileReportsTheRecordThatIsCutOff) {
    RecordFile file;
    // Record 500 has 300 of its 512 bytes, so it counts as past the end, just like a record that
    // is missing altogether.
    ASSERT_TRUE(file.open(writeRecords(499, 300), WordFileRecord::size, RecordFile::Access::Read));
    WordFileRecord record;
    ASSERT_EQ(readWordRecord(file, 499, record), ReadStatus::Ok);
    EXPECT_EQ(readWordRecord(file, 500, record), ReadStatus::PastEnd);
    EXPECT_EQ(record.trimmed(1), "N499") << "the record read before stays as it was";
}

TEST_F(WordFileTest, FileChangedBetweenTwoGenerationsIsReadAsItNowIs) {
    const fs::path path = writeRecords(3);
    RecordFile file;
    WordFileRecord record;
    ASSERT_TRUE(file.open(path, WordFileRecord::size, RecordFile::Access::Read));
    ASSERT_EQ(readWordRecord(file, 2, record), ReadStatus::Ok);
    file.close();
    {
        std::fstream edit(path, std::ios::binary | std::ios::in | std::ios::out);
        // One record length from the start is where record 2 begins.
        edit.seekp(WordFileRecord::size);
        // The stream closes with this block, so the new bytes are in the file before it is opened
        // again.
        edit << recordBytes("PAO", "P\xC6O", "Padaria", "Trigo", "Forno");
    }
    ASSERT_TRUE(file.open(path, WordFileRecord::size, RecordFile::Access::Read));
    ASSERT_EQ(readWordRecord(file, 2, record), ReadStatus::Ok);
    EXPECT_EQ(record.trimmed(1), "PAO");
    EXPECT_EQ(record.trimmed(2), "P\xC6O");
    EXPECT_EQ(record.trimmed(3), "Padaria");
}

// Changes record n in place, as another program editing the open file would.
void rename(const fs::path& path, int n, std::string_view answer) {
    std::fstream edit(path, std::ios::binary | std::ios::in | std::ios::out);
    // Records count from 1: record 101 starts at 100 * 512 = 51200. A full record is written, so
    // its neighbours keep their bytes.
    edit.seekp(static_cast<std::streamoff>((n - 1) * WordFileRecord::size));
    edit << recordBytes(answer, answer, "Um", "Dois", "Tres");
}

class WordFileReaderTest : public WordFileTest {
protected:
    void open(const fs::path& path) {
        ASSERT_TRUE(file.open(path, WordFileRecord::size, RecordFile::Access::Read));
    }

    RecordFile file;
    // Built on the file before that file is opened, so the reader works with whatever the test
    // opens later.
    WordFileReader reader{file};
    WordFileRecord record;
};

TEST_F(WordFileReaderTest, ALoneReadTakesOneRecordAndAReadThatFollowsOnTakesTheStretch) {
    const fs::path path = writeRecords(500);
    open(path);
    ASSERT_EQ(reader.read(100, record), ReadStatus::Ok);
    EXPECT_EQ(record.trimmed(1), "N100");
    // Changed after record 100 was read: had that read taken a stretch, the old "N101" would be
    // served below.
    rename(path, 101, "NOVO101");
    ASSERT_EQ(reader.read(101, record), ReadStatus::Ok);
    EXPECT_EQ(record.trimmed(1), "NOVO101") << "the lone read took record 100 only";

    // Records 102 to 132 came with record 101 and are served as they were; 133 follows on
    // from 132 and takes the next stretch, as the file now is; 100 lies in neither.
    const int last = 101 + WordFileReader::stretchRecords - 1;
    rename(path, 100, "NOVO100");
    rename(path, last, "NOVO");
    rename(path, last + 1, "NOVO");
    // The order matters. 133 is asked for straight after 132, so it counts as following on, and
    // its new name proves a fresh read. The old name at 132, although the file has changed, proves
    // that the stretch was used.
    const std::vector<std::pair<int, std::string>> asked = {
        {102, "N102"}, {last, numbered(last)}, {last + 1, "NOVO"}, {100, "NOVO100"}};
    for (const auto& [n, answer] : asked) {
        ASSERT_EQ(reader.read(n, record), ReadStatus::Ok) << n;
        EXPECT_EQ(record.trimmed(1), answer) << n;
    }
}

TEST_F(WordFileReaderTest, ADroppedStretchIsReadAgainAsTheFileNowIs) {
    const fs::path path = writeRecords(500);
    open(path);
    ASSERT_EQ(reader.read(1, record), ReadStatus::Ok);
    // Following on from record 1, this read takes a stretch that includes record 3; without the
    // drop below, the old "N3" would come back.
    ASSERT_EQ(reader.read(2, record), ReadStatus::Ok);
    rename(path, 3, "NOVO");
    reader.drop();
    ASSERT_EQ(reader.read(3, record), ReadStatus::Ok);
    EXPECT_EQ(record.trimmed(1), "NOVO");

    ASSERT_EQ(reader.read(4, record), ReadStatus::Ok);
    // Cuts the file down to two records while the reader still holds later ones; after the drop it
    // must not serve them.
    fs::resize_file(path, 2 * WordFileRecord::size);
    reader.drop();
    EXPECT_EQ(reader.read(5, record), ReadStatus::PastEnd) << "the file shrank";
    EXPECT_EQ(record.trimmed(1), "N4") << "the record read before stays as it was";
}

// The file ends in record 40, then 300 bytes of record 41: a stretch that runs into the end
// keeps the whole records, and the first record past them reads as it does alone.
TEST_F(WordFileReaderTest, AStretchThatRunsPastTheEndServesTheWholeRecords) {
    open(writeRecords(40, 300));
    // Record 30 is read alone, and 31 then starts a stretch that would reach record 62. The file
    // has whole records up to 40, so ten of them are kept and served.
    for (int n = 30; n <= 40; ++n) {
        ASSERT_EQ(reader.read(n, record), ReadStatus::Ok) << n;
        EXPECT_EQ(record.trimmed(1), numbered(n));
    }
    EXPECT_EQ(reader.read(41, record), ReadStatus::PastEnd);
    EXPECT_EQ(record.trimmed(1), "N40");
    // Number 0 is a bad request and not the end of the file, so the status differs from that of
    // record 41.
    EXPECT_EQ(reader.read(0, record), ReadStatus::Failed);
}

TEST(WordFilePath, LiesInTheProgramFolder) {
    EXPECT_EQ(wordFilePath("/opt/jogo"), fs::path("/opt/jogo/Quadrilo"));
    const fs::path folder = programFolder();
    EXPECT_TRUE(folder.is_absolute());
    // glibc keeps the running program's own file name in this variable, so the folder is right if
    // the test binary itself is found in it.
    EXPECT_TRUE(fs::exists(folder / program_invocation_short_name)) << folder;
}

} // namespace
} // namespace pq
