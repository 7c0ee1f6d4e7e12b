#pragma once

// Random-access files of fixed-length records, as the old platform gave them: a file is opened
// for one record length, and record n (numbered from 1) is the n-th slice of that length. Every
// read and write goes to the file, so a file that changes on disk is read as it now is.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace pq {

enum class ReadStatus { Ok, PastEnd, Failed };

class RecordFile {
public:
    enum class Access { Read, ReadWrite };

    RecordFile() = default;
    RecordFile(RecordFile&& other) noexcept;
    RecordFile& operator=(RecordFile&& other) noexcept;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    ~RecordFile();

    // ReadWrite creates a missing file, empty. Only a regular file opens. An open file is closed
    // first.
    bool open(const std::filesystem::path& path, std::size_t recordLength, Access access);
    bool isOpen() const { return fd_ >= 0; }
    std::size_t recordLength() const { return recordLength_; }

    // out.size() must be the record length. A record that lies wholly or partly past the end of
    // the file gives PastEnd and leaves out as it was.
    ReadStatus read(std::int32_t recordNumber, std::span<std::uint8_t> out) const;
    // Records from firstRecord on into out, whose size must be a whole number of records, with
    // one system call where the file allows. whole counts the records read in full, which out
    // then holds; a record after them that lies past the end or whose read failed gives PastEnd
    // or Failed, as a read of that record alone would.
    ReadStatus readRun(std::int32_t firstRecord, std::span<std::uint8_t> out,
                       std::size_t& whole) const;
    bool write(std::int32_t recordNumber, std::span<const std::uint8_t> record);
    std::optional<std::uint64_t> length() const;
    void close();

private:
    struct Filled {
        std::size_t bytes = 0;
        bool failed = false;
    };

    std::optional<std::uint64_t> offsetOf(std::int32_t recordNumber) const;
    // Reads from offset until out is full, the file ends or a read fails.
    Filled fill(std::uint64_t offset, std::span<std::uint8_t> out) const;

    int fd_ = -1;
    std::size_t recordLength_ = 0;
    // A read lands here first, so that a short record never reaches the caller half written.
    mutable std::vector<std::uint8_t> scratch_;
};

// The platform's file numbers 1 to 255, each naming one open record file.
class FileTable {
public:
    static constexpr std::int16_t firstNumber = 1;
    static constexpr std::int16_t lastNumber = 255;

    // The lowest number not in use; 0 when all are.
    std::int16_t freeFile() const;
    // Fails for a number outside 1 to 255 or one already in use.
    bool open(std::int16_t number, const std::filesystem::path& path, std::size_t recordLength,
              RecordFile::Access access);
    RecordFile* file(std::int16_t number);
    void close(std::int16_t number);
    void closeAll();

private:
    static bool valid(std::int16_t number) { return number >= firstNumber && number <= lastNumber; }

    std::array<RecordFile, lastNumber> files_;
};

} // namespace pq
