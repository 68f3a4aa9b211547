/*
 * Turns a list of pairs into NRBF records or XML text, and back. The binary writer puts down the
 * list, its array of references, and then the pairs as objects, with an id for whatever is
 * referred to later. The reader walks through the records in that order, gathers the ids first,
 * and looks the finished pairs up by id at the end, so the order of the array decides the order of
 * the result. Both sides use the same class descriptions: a change to one of them also changes
 * which old data can be read.
 */
#include "framework/save/pair_formats.h"

#include <map>
#include <sstream>

#include <pugixml.hpp>

#include "base/error.h"

namespace fizzwick::inline Brackwen::inline Framework {
namespace {

// These are the type bytes that stand at the start of the stored records, so a value cannot be
// renumbered without making existing data unreadable.
enum Record : uint8_t {
    kHeader = 0,
    kClassWithId = 1,
    kSystemClass = 4,
    kClass = 5,
    kString = 6,
    kReference = 9,
    kNull = 10,
    kEnd = 11,
    kLibrary = 12,
    kFewNulls = 13,
    kManyNulls = 14,
    kObjectArray = 16,
};

// The ids up to the last pair are fixed before anything is written, because the array refers to
// pairs that come after it. With two pairs they are 3 and 4.
constexpr int32_t kListId = 1;
constexpr int32_t kArrayId = 2;
constexpr int32_t kFirstPairId = 3;

constexpr const char* kXmlList = "ArrayOfBaseElement";
constexpr const char* kXmlItem = "BaseElement";

// The member types are raw bytes: first one for each member, then a further one for each
// primitive. In the list's 5, 0, 0, 8, 8 the first three belong to the three members, and the two
// eights to the two integers.
Bytes ClassInfo(std::string_view name, std::initializer_list<std::string_view> members, const Bytes& memberTypes) {
    ByteWriter out;
    out.WriteText(name);
    out.Write<int32_t>(static_cast<int32_t>(members.size()));
    for (const std::string_view member : members) out.WriteText(member);
    out.WriteRaw(memberTypes);
    return out.Take();
}

/// An array of objects, and two primitives that are 32-bit integers.
Bytes ListClass() {
    return ClassInfo("System.Collections.ArrayList", {"_items", "_size", "_version"}, {5, 0, 0, 8, 8});
}

/// Two strings.
Bytes PairClass() {
    return ClassInfo("Brackwen.Framework.Pair", {"Key", "value"}, {1, 1});
}

class BinaryWriter {
public:
    // Needs a fresh writer, since ids are not given out twice. For two pairs the references are 3
    // and 4, the library gets 5, the first pair's strings 6 and 7, and the second pair's 8 and 9.
    Bytes Write(const std::vector<Pair>& pairs) {
        const auto count = static_cast<int32_t>(pairs.size());
        Put(kHeader, {kListId, -1, 1, 0});
        Put(kSystemClass, {kListId});
        out_.WriteRaw(ListClass());
        Put(kReference, {kArrayId, count, count});
        Put(kObjectArray, {kArrayId, count});
        for (int32_t i = 0; i < count; ++i) Put(kReference, {kFirstPairId + i});
        // The library and the strings are numbered from here on, past the ids that the array has
        // already promised to the pairs.
        nextId_ = kFirstPairId + count;
        for (int32_t i = 0; i < count; ++i) PutPair(kFirstPairId + i, pairs[i]);
        Put(kEnd, {});
        return out_.Take();
    }

private:
    void Put(Record record, std::initializer_list<int32_t> numbers) {
        out_.Write<uint8_t>(record);
        for (const int32_t number : numbers) out_.Write<int32_t>(number);
    }

    void PutNamed(Record record, std::string_view text) {
        Put(record, {nextId_++});
        out_.WriteText(text);
    }

    // The first pair carries the library and the full class description. The later ones only name
    // the first pair's id as the place where their class is found, so the first must be written
    // before them. An empty list has no library record at all.
    void PutPair(int32_t id, const Pair& pair) {
        if (id == kFirstPairId) {
            // Kept before PutNamed moves nextId_ on, because the class record has to end with this
            // same id.
            const int32_t libraryId = nextId_;
            PutNamed(kLibrary, "Fizzwick");
            Put(kClass, {id});
            out_.WriteRaw(PairClass());
            out_.Write<int32_t>(libraryId);
        } else {
            Put(kClassWithId, {id, kFirstPairId});
        }
        PutNamed(kString, pair.Key);
        PutNamed(kString, pair.Value());
    }

    ByteWriter out_;
    int32_t nextId_ = 0;
};

class BinaryReader {
public:
    explicit BinaryReader(ByteView bytes) : in_(bytes, "save data") {}

    std::vector<Pair> Read() {
        Require(Next() == kHeader);
        // The four numbers of the header are skipped: the root's id and three that the writer sets
        // to -1, 1 and 0.
        in_.ReadRaw(4 * sizeof(int32_t));
        const std::vector<int32_t> ids = ReadList();
        for (uint8_t record = Next(); record != kEnd; record = Next()) ReadObject(record);
        in_.ExpectEnd();
        std::vector<Pair> pairs;
        for (const int32_t id : ids) {
            // Taking the pair out of the map means that an id listed twice fails the second time,
            // just like an id that has no object.
            auto entry = pairs_.extract(id);
            Require(!entry.empty());
            pairs.push_back(std::move(entry.mapped()));
        }
        return pairs;
    }

private:
    uint8_t Next() { return in_.Read<uint8_t>(); }
    int32_t Number() { return in_.Read<int32_t>(); }
    void Expect(const Bytes& bytes) { Require(std::ranges::equal(in_.ReadRaw(bytes.size()), bytes)); }

    // Callers go on as if the condition held, so Fail must not return.
    void Require(bool condition) const {
        if (!condition) in_.Fail("this is not a list of pairs");
    }

    /// The ids of its items. Its array may be longer than the list, with nulls for the rest.
    std::vector<int32_t> ReadList() {
        Require(Next() == kSystemClass);
        Number();
        Expect(ListClass());
        Require(Next() == kReference);
        const int32_t arrayId = Number();
        const int32_t size = Number();
        Number();
        Require(Next() == kObjectArray && Number() == arrayId);
        const int32_t capacity = Number();
        // Keeps the number of spare places from being negative. A list of size 3 with a capacity
        // of 8 has 5 of them.
        Require(size >= 0 && capacity >= size);

        std::vector<int32_t> ids;
        // The ids grow with the references that are really read, so the size in the data reserves
        // no memory beforehand. A null among these first items is refused.
        while (std::ssize(ids) < size) {
            Require(Next() == kReference);
            ids.push_back(Number());
        }
        for (int32_t spare = capacity - size; spare > 0;) spare -= ReadNulls(spare);
        return ids;
    }

    int32_t ReadNulls(int32_t atMost) {
        const uint8_t record = Next();
        // A single null has no count, a short run has it in one byte and a long run in four. Any
        // other record gives 0, which the next check refuses. That check also makes sure that the
        // caller's loop moves on and does not overshoot.
        const int32_t count = record == kNull ? 1 : record == kFewNulls ? Next() : record == kManyNulls ? Number() : 0;
        Require(count > 0 && count <= atMost);
        return count;
    }

    void ReadObject(uint8_t record) {
        const int32_t id = Number();
        if (record == kLibrary) {
            in_.ReadText();
            return;
        }
        if (record == kClass) {
            Expect(PairClass());
            Number();
        } else {
            // The number that follows names an object whose class this one shares. Only one class
            // is accepted, so it is enough that some pair has been read before.
            Require(record == kClassWithId && !pairs_.empty());
            Number();
        }
        // Read in a statement of its own, because the order in which arguments are evaluated is
        // not fixed, and the key comes first in the data.
        std::string key = ReadString();
        pairs_.emplace(id, Pair(std::move(key), ReadString()));
    }

    // A text that occurs again may be stored as a reference to its first record, so texts are
    // remembered by id. A reference can only point back. The writer here makes no use of this and
    // writes equal texts in full.
    std::string ReadString() {
        const uint8_t record = Next();
        // A null record has no id, so this has to return before the next number is read.
        if (record == kNull) return {};
        const int32_t id = Number();
        if (record == kString) return strings_[id] = in_.ReadText();
        Require(record == kReference && strings_.contains(id));
        return strings_[id];
    }

    ByteReader in_;
    std::map<int32_t, std::string> strings_;
    std::map<int32_t, Pair> pairs_;
};

}  // namespace

Bytes PairsToBinary(const std::vector<Pair>& pairs) {
    return BinaryWriter().Write(pairs);
}

std::vector<Pair> PairsFromBinary(ByteView bytes) {
    return BinaryReader(bytes).Read();
}

std::string PairsToXml(const std::vector<Pair>& pairs) {
    pugi::xml_document document;
    pugi::xml_node list = document.append_child(kXmlList);
    list.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    for (const Pair& pair : pairs) {
        pugi::xml_node item = list.append_child(kXmlItem);
        // Part of the stored form only: PairsFromXml does not look at it.
        item.append_attribute("xsi:type") = "Pair";
        item.append_child("Key").text() = pair.Key.c_str();
        item.append_child("Value").text() = pair.Value().c_str();
    }
    std::ostringstream xml;
    document.save(xml, "  ");
    return xml.str();
}

std::vector<Pair> PairsFromXml(std::string_view xml) {
    // A value keeps its blanks and line ends as they were.
    constexpr unsigned kVerbatim = (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;
    pugi::xml_document document;
    // A list element without items is valid and gives no pairs; only broken XML or another root is
    // refused.
    if (!document.load_buffer(xml.data(), xml.size(), kVerbatim) || !document.child(kXmlList)) {
        throw FormatError("this is not a list of pairs");
    }
    std::vector<Pair> pairs;
    for (const pugi::xml_node item : document.child(kXmlList).children(kXmlItem)) {
        // A missing child gives an empty text, so an item without a Key or Value is still read.
        pairs.emplace_back(item.child_value("Key"), item.child_value("Value"));
    }
    return pairs;
}

}  // namespace fizzwick::inline Brackwen::inline Framework
