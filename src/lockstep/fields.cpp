/*
 * Codes the fields whose wire form is more than a plain value: texts, number lists and byte
 * blocks. The plain and optional overloads share one form, so either reads what the other wrote.
 * The leading bit has opposite senses, though: set means none for a text, but present for a number
 * list.
 */
#include "lockstep/fields.h"

#include "base/error.h"

namespace fizzwick::lockstep {

void FieldWriter::Write(const std::string& text) {
    Write(false);
    WriteShortLength(text.size());
    stream_.WriteRaw(AsBytes(text));
}

void FieldWriter::Write(const std::optional<std::string>& text) {
    text ? Write(*text) : Write(true);
}

void FieldWriter::Write(const std::vector<int32_t>& numbers) {
    Write(true);
    WriteShortLength(numbers.size());
    for (const int32_t number : numbers) Write(number);
}

void FieldWriter::Write(const std::optional<std::vector<int32_t>>& numbers) {
    numbers ? Write(*numbers) : Write(false);
}

void FieldWriter::Write(const Bytes& bytes) {
    Write(static_cast<uint32_t>(bytes.size()));
    stream_.WriteRaw(bytes);
}

void FieldWriter::WriteShortLength(size_t length) {
    // 65535 still passes. The cast below would turn 65536 into 0, and the reader would take the
    // elements for the next field.
    if (length > UINT16_MAX) throw Error("A length of {} does not fit in 16 bits", length);
    Write(static_cast<uint16_t>(length));
}

void FieldReader::Read(PlayerRef& player) {
    const auto index = stream_.Read<int32_t>();
    if (index < -1 || index >= kMaxPlayers) stream_.Fail(fmt::format("there is no player {}", index));
    player = index;
}

void FieldReader::Read(std::string& text) {
    std::optional<std::string> read;
    Read(read);
    // None turns into an empty text here; the optional overload keeps the two apart.
    text = std::move(read).value_or("");
}

void FieldReader::Read(std::optional<std::string>& text) {
    text.reset();
    if (!stream_.ReadBool()) text = AsText(stream_.ReadRaw(stream_.Read<uint16_t>()));
}

void FieldReader::Read(std::vector<int32_t>& numbers) {
    // A count of 0 still clears what the list held.
    ReadItems(numbers, stream_.ReadBool() ? stream_.Read<uint16_t>() : 0);
}

void FieldReader::Read(std::optional<std::vector<int32_t>>& numbers) {
    numbers.reset();
    if (stream_.ReadBool()) ReadItems(numbers.emplace(), stream_.Read<uint16_t>());
}

void FieldReader::Read(Bytes& bytes) {
    bytes = stream_.ReadRaw(stream_.Read<uint32_t>());
}

}  // namespace fizzwick::lockstep
