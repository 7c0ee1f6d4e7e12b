/*
 * Reads and writes fixed-length records, numbered from 1, in plain files. A RecordFile owns one
 * descriptor and turns a record number into a byte offset; reads and writes pass that offset to
 * the system, so no file position is shared between calls. FileTable holds several such files
 * under small numbers: a caller asks for a free number, opens a file under it, works through the
 * pointer from file() and closes it by number.
 */
#include "core/RecordFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace pq {

// The source is left with -1, so its destructor can't close the descriptor that has moved here.
RecordFile::RecordFile(RecordFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), recordLength_(std::exchange(other.recordLength_, 0)),
      scratch_(std::move(other.scratch_)) {}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
    if (this != &other) {
        // The file held so far is closed first, or its descriptor would leak. The self-assignment
        // test keeps this from closing the very file being kept.
        close();
        fd_ = std::exchange(other.fd_, -1);
        recordLength_ = std::exchange(other.recordLength_, 0);
        scratch_ = std::move(other.scratch_);
    }
    return *this;
}

RecordFile::~RecordFile() {
    close();
}

bool RecordFile::open(const std::filesystem::path& path, std::size_t recordLength, Access access) {
    // Any file already open is given up here, even if the new one then fails to open.
    close();
    if (recordLength == 0) {
        return false;
    }
    // Opened without blocking, so that a pipe or a device of that name can't freeze the game,
    // and refused unless it is a plain file.
    const int flags = access == Access::Read ? O_RDONLY : O_RDWR | O_CREAT;
    int fd = -1;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return false;
    }
    struct stat status {};
    // The test is made on the open descriptor, so it describes the file actually opened. Blocking
    // mode is then restored for later reads and writes.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    recordLength_ = recordLength;
    scratch_.assign(recordLength, 0);
    return true;
}

std::optional<std::uint64_t> RecordFile::offsetOf(std::int32_t recordNumber) const {
    if (recordNumber < 1) {
        return std::nullopt;
    }
    const auto index = static_cast<std::uint64_t>(recordNumber - 1);
    constexpr auto maxOffset = static_cast<std::uint64_t>(std::numeric_limits<off_t>::max());
    // Keeps the end of the record, not just its start, within off_t. Callers check isOpen first,
    // because a closed file has length 0 and this would divide by it.
    if (index > maxOffset / recordLength_ - 1) {
        return std::nullopt;
    }
    return index * recordLength_;
}

// Repeats pread because one call may return fewer bytes than asked. The count tells how far it
// got, and failed separates an error from the end of the file.
RecordFile::Filled RecordFile::fill(std::uint64_t offset, std::span<std::uint8_t> out) const {
    Filled filled;
    while (filled.bytes < out.size()) {
        const ssize_t n = ::pread(fd_, out.data() + filled.bytes, out.size() - filled.bytes,
                                  static_cast<off_t>(offset + filled.bytes));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            filled.failed = true;
            return filled;
        }
        if (n == 0) {
            return filled;
        }
        filled.bytes += static_cast<std::size_t>(n);
    }
    return filled;
}

ReadStatus RecordFile::read(std::int32_t recordNumber, std::span<std::uint8_t> out) const {
    if (!isOpen() || out.size() != recordLength_) {
        return ReadStatus::Failed;
    }
    const std::optional<std::uint64_t> offset = offsetOf(recordNumber);
    if (!offset) {
        return ReadStatus::Failed;
    }
    // Reading into scratch_ first leaves the caller's buffer untouched unless a whole record
    // arrives.
    const Filled filled = fill(*offset, scratch_);
    if (filled.bytes < recordLength_) {
        // A partial record counts as past the end: with 34-byte records in a 40-byte file, record
        // 2 finds 6 bytes and gives PastEnd.
        return filled.failed ? ReadStatus::Failed : ReadStatus::PastEnd;
    }
    std::copy(scratch_.begin(), scratch_.end(), out.begin());
    return ReadStatus::Ok;
}

// Fills the caller's buffer directly, so after a short read it may end in part of a record, and
// just the first `whole` records count. Asking for three 34-byte records of an 80-byte file gives
// whole = 2 and PastEnd.
ReadStatus RecordFile::readRun(std::int32_t firstRecord, std::span<std::uint8_t> out,
                               std::size_t& whole) const {
    whole = 0;
    if (!isOpen() || out.empty() || out.size() % recordLength_ != 0) {
        return ReadStatus::Failed;
    }
    const std::optional<std::uint64_t> offset = offsetOf(firstRecord);
    constexpr auto maxOffset = static_cast<std::uint64_t>(std::numeric_limits<off_t>::max());
    if (!offset || out.size() > maxOffset - *offset) {
        return ReadStatus::Failed;
    }
    const Filled filled = fill(*offset, out);
    whole = filled.bytes / recordLength_;
    if (filled.bytes < out.size()) {
        return filled.failed ? ReadStatus::Failed : ReadStatus::PastEnd;
    }
    return ReadStatus::Ok;
}

// A record past the end makes the file grow. On failure part of the record may already have been
// written.
bool RecordFile::write(std::int32_t recordNumber, std::span<const std::uint8_t> record) {
    if (!isOpen() || record.size() != recordLength_) {
        return false;
    }
    const std::optional<std::uint64_t> offset = offsetOf(recordNumber);
    if (!offset) {
        return false;
    }
    std::size_t done = 0;
    while (done < record.size()) {
        const ssize_t n = ::pwrite(fd_, record.data() + done, record.size() - done,
                                   static_cast<off_t>(*offset + done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The length is in bytes, not records, and there is none for a closed file.
std::optional<std::uint64_t> RecordFile::length() const {
    struct stat status {};
    if (!isOpen() || ::fstat(fd_, &status) != 0) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(status.st_size);
}

void RecordFile::close() {
    if (fd_ >= 0) {
        // Linux frees the descriptor even when close reports EINTR, so it is never retried.
        ::close(fd_);
        fd_ = -1;
    }
    recordLength_ = 0;
}

// The number is not reserved: until a file is opened under it, the next call returns the same one.
// 0 means all are taken.
std::int16_t FileTable::freeFile() const {
    for (std::int16_t number = firstNumber; number <= lastNumber; ++number) {
        if (!files_[number - 1].isOpen()) {
            return number;
        }
    }
    return 0;
}

bool FileTable::open(std::int16_t number, const std::filesystem::path& path,
                     std::size_t recordLength, RecordFile::Access access) {
    // A number in use is refused here, since RecordFile::open would close the file it holds.
    if (!valid(number) || files_[number - 1].isOpen()) {
        return false;
    }
    return files_[number - 1].open(path, recordLength, access);
}

// The table keeps ownership; the pointer refers to its slot, which a later open under the same
// number uses again.
RecordFile* FileTable::file(std::int16_t number) {
    if (!valid(number) || !files_[number - 1].isOpen()) {
        return nullptr;
    }
    return &files_[number - 1];
}

void FileTable::close(std::int16_t number) {
    if (valid(number)) {
        files_[number - 1].close();
    }
}

// The slots themselves remain, so their numbers can be opened again.
void FileTable::closeAll() {
    for (RecordFile& file : files_) {
        file.close();
    }
}

} // namespace pq
