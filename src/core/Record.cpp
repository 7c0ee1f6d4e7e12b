#include "core/Encoding.h"
#include "core/Game.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace pq {

namespace {

// game.sav holds one 34-byte record and nothing else is read or written: the holder's name as
// 32 Windows-1252 bytes padded with blanks, then the minutes as a 16-bit little-endian integer.
constexpr const char* recordFileName = "game.sav";
constexpr std::size_t recordLength = 34;
constexpr std::int32_t recordNumber = 1;
constexpr std::size_t minutesOffset = 32;
using RecordBytes = std::array<std::uint8_t, recordLength>;

// Keeps the first 32 bytes of a longer name and pads a shorter one with blanks.
void setHolderName(RecordEntry& entry, std::string_view name) {
    entry.HolderName.fill(' ');
    std::copy_n(name.begin(), std::min(name.size(), entry.HolderName.size()),
                entry.HolderName.begin());
}

RecordEntry defaultEntry() {
    RecordEntry entry;
    setHolderName(entry, "Varlindo");
    entry.RecordMinutes = 500;
    return entry;
}

RecordBytes encode(const RecordEntry& entry) {
    RecordBytes bytes{};
    std::copy(entry.HolderName.begin(), entry.HolderName.end(), bytes.begin());
    const auto minutes = static_cast<std::uint16_t>(entry.RecordMinutes);
    bytes[minutesOffset] = static_cast<std::uint8_t>(minutes & 0xFF);
    bytes[minutesOffset + 1] = static_cast<std::uint8_t>(minutes >> 8);
    return bytes;
}

RecordEntry decode(const RecordBytes& bytes) {
    RecordEntry entry;
    std::copy_n(bytes.begin(), entry.HolderName.size(), entry.HolderName.begin());
    entry.RecordMinutes = static_cast<std::int16_t>(
        static_cast<std::uint16_t>(bytes[minutesOffset] | bytes[minutesOffset + 1] << 8));
    return entry;
}

// Opens the record file under `number` and reads its entry. A file too short to hold one record
// holds none: the default entry is written over it first. False when the file can't be opened,
// read or written.
bool openRecordFile(FileTable& files, std::int16_t number, const std::filesystem::path& path,
                    RecordEntry& entry) {
    if (!files.open(number, path, recordLength, RecordFile::Access::ReadWrite)) {
        return false;
    }
    RecordFile& file = *files.file(number);
    const std::optional<std::uint64_t> length = file.length();
    if (!length) {
        return false;
    }
    if (*length < recordLength) {
        entry = defaultEntry();
        if (!file.write(recordNumber, encode(entry))) {
            return false;
        }
    }
    RecordBytes bytes{};
    if (file.read(recordNumber, bytes) != ReadStatus::Ok) {
        return false;
    }
    entry = decode(bytes);
    return true;
}

} // namespace

void Game::CheckRecordTime() {
    recordFileWarned_ = false;
    state.FileNumber = files.freeFile();
    if (!openRecordFile(files, state.FileNumber, programFolder / recordFileName,
                        state.CurrentRecord)) {
        // Nothing is written over a file that could not be read: the game goes on with the
        // default entry in memory only.
        files.close(state.FileNumber);
        state.CurrentRecord = defaultEntry();
        warnRecordFile();
    }

    if (state.MinutesTaken < state.CurrentRecord.RecordMinutes) {
        form2.Text1.readOnly = false;
        form2.setText1("");
        form2.Text2.text = std::to_string(state.MinutesTaken);
        form2.Label3.caption = "Meus Parabéns!!!  Digite seu nome.";
        return;
    }
    const auto& name = state.CurrentRecord.HolderName;
    form2.setText1(cp1252ToUtf8(std::string_view(name.data(), name.size())));
    form2.Text2.text = std::to_string(state.CurrentRecord.RecordMinutes);
    form2.Label3.caption = "Seu tempo: " + std::to_string(state.MinutesTaken) +
                           (state.MinutesTaken > 1 ? " minutos!" : " minuto!");
    form2.Command1.enabled = true;
    form2.Command2.enabled = true;
}

void Game::SaveRecord() {
    // The name box takes only what Windows-1252 can represent.
    setHolderName(state.CurrentRecord, utf8ToCp1252(form2.Text1.text).value_or(std::string()));
    state.CurrentRecord.RecordMinutes = state.MinutesTaken;
    RecordFile* file = files.file(state.FileNumber);
    if (file == nullptr || !file->write(recordNumber, encode(state.CurrentRecord))) {
        warnRecordFile();
    }
}

void Game::warnRecordFile() {
    if (recordFileWarned_) {
        return;
    }
    recordFileWarned_ = true;
    const std::filesystem::path path = programFolder / recordFileName;
    desktop.messageBox({"Não foi possível ler ou gravar o melhor tempo:\r" + path.string(),
                        messageTitle, MessageButtons::Ok, MessageIcon::Exclamation, 1});
}

} // namespace pq
