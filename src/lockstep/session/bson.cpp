/*
 * Turns one flat JSON object into a BSON document and back. The writer gathers the elements first,
 * because the document opens with its own length. The reader checks that length against the bytes
 * it was given, then takes a type, a name and a value in turn until a zero type byte, after which
 * nothing may follow.
 */
#include "lockstep/session/bson.h"

namespace fizzwick::lockstep {
namespace {

enum ElementType : uint8_t { kEnd = 0x00, kBinary = 0x05, kBool = 0x08, kInt64 = 0x12 };

constexpr uint8_t kGenericBinary = 0;
constexpr size_t kMaxElements = 64;

void WriteElement(ByteWriter& writer, const std::string& name, const Json& value) {
    // Text has to be Base64, as it is stored as the bytes it decodes to. What is neither text nor
    // bool is taken for an integer.
    writer.Write<uint8_t>(value.IsText() ? kBinary : value.IsBool() ? kBool : kInt64);
    writer.WriteRaw(AsBytes(name));
    writer.Write<uint8_t>(0);
    if (value.IsText()) {
        const Bytes bytes = FromBase64(value.AsText());
        writer.Write<uint32_t>(static_cast<uint32_t>(bytes.size()));
        writer.Write<uint8_t>(kGenericBinary);
        writer.WriteRaw(bytes);
    } else if (value.IsBool()) {
        writer.WriteBool(value.AsBool());
    } else {
        writer.Write<int64_t>(value.AsInteger());
    }
}

std::string ReadName(ByteReader& reader) {
    std::string name;
    while (const auto letter = reader.Read<char>()) name += letter;
    return name;
}

Json ReadValue(ByteReader& reader, uint8_t type) {
    if (type == kBool) return reader.ReadBool();
    if (type == kInt64) return reader.Read<int64_t>();
    if (type != kBinary) reader.Fail("an element is of an unexpected type");
    const auto size = reader.Read<uint32_t>();
    if (reader.Read<uint8_t>() != kGenericBinary) reader.Fail("binary data is of an unexpected kind");
    return ToBase64(reader.ReadRaw(size));
}

}  // namespace

Bytes WriteFlatBson(const Json& object) {
    ByteWriter elements;
    for (const auto& [name, value] : object.Members()) WriteElement(elements, name, value);
    elements.Write<uint8_t>(kEnd);

    ByteWriter document;
    // The length counts its own four bytes and the closing zero, so an empty object gives 4 + 1 =
    // 5.
    document.Write<uint32_t>(static_cast<uint32_t>(sizeof(uint32_t) + elements.Size()));
    document.WriteRaw(elements.View());
    return document.Take();
}

Json ReadFlatBson(ByteView bytes, std::string_view what) {
    ByteReader reader(bytes, what);
    if (reader.Read<uint32_t>() != bytes.size()) reader.Fail("the file is not as long as it says");
    Json object = Json::Object();
    while (const auto type = reader.Read<uint8_t>()) {
        // Looked at before the next element is added, so 64 elements pass and the type byte of a
        // 65th fails.
        if (object.Members().size() == kMaxElements) reader.Fail("there are too many elements");
        const std::string name = ReadName(reader);
        object.Set(name, ReadValue(reader, type));
    }
    reader.ExpectEnd();
    return object;
}

}  // namespace fizzwick::lockstep
