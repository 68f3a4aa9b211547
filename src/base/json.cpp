/*
 * Turns text into Json values and back, leaving the characters to the nlohmann library. Parse
 * hands a JsonLibrary to the library's event parser, which builds the tree on a stack of
 * unfinished containers; Dump converts the finished tree to the library's own value and lets that
 * write itself. The typed accessors go through Expect, so a value of the wrong kind ends in a
 * FormatError, while Find answers null instead. Whole numbers share one signed field, and
 * aboveInt64_ marks those whose bits must be read as unsigned.
 */
#include "base/json.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "base/error.h"
#include "base/text.h"

namespace fizzwick {
namespace {

// Copying, writing and destroying all recurse, so outside text may not choose the depth.
constexpr size_t kMaxDepth = 64;

std::string_view Describe(Json::Kind kind) {
    // In the order of Json::Kind, whose value is the index. They fill messages such as "expected a
    // whole number, found a text".
    constexpr std::string_view kNames[] = {"null",   "true or false", "a whole number", "a number",
                                           "a text", "an array",      "an object"};
    return kNames[static_cast<int>(kind)];
}

/// Where the first bracket lies that opens more than kMaxDepth containers, as the parser says where: "line 1, column
/// 65". The text before it is known to be well formed.
std::string WhereNestingGoesTooDeep(std::string_view text) {
    size_t depth = 0;
    size_t line = 1;
    size_t lineStart = 0;
    bool inText = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inText) {
            if (c == '\\') {
                ++at;
            } else if (c == '"') {
                inText = false;
            }
        } else if (c == '"') {
            inText = true;
        } else if (c == '\n') {
            ++line;
            lineStart = at + 1;
        } else if (c == ']' || c == '}') {
            // Cannot fall below zero, since brackets in well-formed text match.
            --depth;
        } else if ((c == '[' || c == '{') && ++depth > kMaxDepth) {
            // Counts bytes from 1: with a line break at 9, lineStart is 10, and a bracket at 12 is
            // in column 3.
            return fmt::format("line {}, column {}", line, at - lineStart + 1);
        }
    }
    return "the end";
}

}  // namespace

/// Both ways between Json and the library: its parser's event interface, and a conversion for writing.
struct JsonLibrary {
    using Value = nlohmann::ordered_json;

    // Each event returns whether to go on; false makes sax_parse stop and return false.
    bool null() { return Put({}); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(int64_t value) { return Put(value); }
    bool number_unsigned(uint64_t value) { return Put(value); }
    bool number_float(double value, const std::string&) { return Put(value); }
    bool string(std::string& text) { return Put(std::move(text)); }
    bool binary(Value::binary_t&) { return false; }
    bool start_object(size_t) { return Open(Json::Object()); }
    bool start_array(size_t) { return Open(Json::Array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    // The member waits with a null value until Put fills it. A repeated name is added again, not
    // merged.
    bool key(std::string& name) {
        open.back().members_.push_back({std::move(name), {}});
        return true;
    }

    bool parse_error(size_t, const std::string&, const Value::exception& error) {
        // What follows "last read" quotes the input, which may be a secret.
        const std::string_view message = error.what();
        const size_t start = message.find("] ") + 2;
        // Drops the library's "[json.exception...] " prefix as well. Without a "; last read" part
        // the length runs past the end, and substr keeps the rest.
        problem = message.substr(start, message.find("; last read") - start);
        return false;
    }

    bool Open(Json container) {
        // The 65th container is refused here. `problem` stays empty then, so tooDeep is what tells
        // Parse the cause.
        if (open.size() == kMaxDepth) {
            tooDeep = true;
            return false;
        }
        open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        // Taken off the stack before Put, which looks at the top for the container around this
        // one.
        Json container = std::move(open.back());
        open.pop_back();
        return Put(std::move(container));
    }

    // For {"a":[1]} the 1 is added to the array, the closed array becomes the value of "a", and
    // the closed object, with the stack now empty, becomes the result.
    bool Put(Json value) {
        if (open.empty()) {
            result = std::move(value);
        } else if (open.back().IsArray()) {
            open.back().Add(std::move(value));
        } else {
            open.back().members_.back().value = std::move(value);
        }
        return true;
    }

    static Value Convert(const Json& json) {
        switch (json.kind_) {
            case Json::Kind::Null: return nullptr;
            case Json::Kind::Bool: return json.AsBool();
            case Json::Kind::Integer: return json.aboveInt64_ ? Value(json.AsUnsigned()) : Value(json.whole_);
            case Json::Kind::Real: return json.real_;
            case Json::Kind::Text: return json.text_;
            case Json::Kind::Array: {
                Value::array_t items;
                for (const Json& item : json.items_) items.push_back(Convert(item));
                return items;
            }
            case Json::Kind::Object: {
                Value::object_t members;
                members.reserve(json.members_.size());
                // emplace_back does not look for an equal name, so order and repeated names
                // survive the writing.
                for (const auto& [name, value] : json.members_) members.emplace_back(name, Convert(value));
                return members;
            }
        }
        return nullptr;
    }

    // Begun but not yet ended, outermost first.
    std::vector<Json> open;
    Json result;
    std::string problem;
    bool tooDeep = false;
};

Json::Json() = default;
Json::Json(double value) : kind_(Kind::Real), real_(value) {}
Json::Json(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// By value, so that a value may be replaced by a part of itself.
Json& Json::operator=(Json other) noexcept {
    // A new field has to be added here by hand; the defaulted copy, move and comparison pick it up
    // by themselves.
    kind_ = other.kind_;
    aboveInt64_ = other.aboveInt64_;
    whole_ = other.whole_;
    real_ = other.real_;
    text_ = std::move(other.text_);
    items_ = std::move(other.items_);
    members_ = std::move(other.members_);
    return *this;
}

// Field by field: 2 and 2.0 differ in kind and so are unequal, as are objects with the same
// members in another order.
bool Json::operator==(const Json& other) const = default;

Json Json::Array(std::vector<Json> items) {
    Json array;
    array.kind_ = Kind::Array;
    array.items_ = std::move(items);
    return array;
}

Json Json::Object(std::initializer_list<JsonMember> members) {
    Json object;
    object.kind_ = Kind::Object;
    object.members_ = members;
    return object;
}

Json Json::Parse(std::string_view text, std::string_view what) {
    JsonLibrary parser;
    if (JsonLibrary::Value::sax_parse(text, &parser)) return std::move(parser.result);
    // Asked first, because only a parse error fills `problem`.
    if (parser.tooDeep) {
        throw FormatError("{}, at {}: nested more than {} deep", what, WhereNestingGoesTooDeep(text), kMaxDepth);
    }
    throw FormatError("{}: {}", what, parser.problem);
}

std::string Json::Dump(int indent) const {
    // The library's default handler would throw on invalid UTF-8; `replace` does not.
    return JsonLibrary::Convert(*this).dump(indent, ' ', false, JsonLibrary::Value::error_handler_t::replace);
}

bool Json::AsBool() const {
    Expect(Kind::Bool);
    return whole_ != 0;
}

int64_t Json::AsInteger() const {
    // The bound is strict because 2^63 itself does not fit an int64_t. 2.0 gives 2, while 2.5 and
    // NaN fall through to Expect, which throws.
    if (kind_ == Kind::Real && std::abs(real_) < 0x1p63 && real_ == std::trunc(real_)) {
        return static_cast<int64_t>(real_);
    }
    Expect(Kind::Integer);
    if (aboveInt64_) throw FormatError("{} is out of range", Dump());
    return whole_;
}

uint64_t Json::AsUnsigned() const {
    // Undoes the cast of the constructor: 2^64 - 1 is kept as -1 and comes back as
    // 18446744073709551615.
    if (aboveInt64_) return static_cast<uint64_t>(whole_);
    if (AsInteger() < 0) throw FormatError("{} is out of range", Dump());
    return AsInteger();
}

double Json::AsReal() const {
    // By way of AsUnsigned, or a number above the int64_t range would come out negative.
    if (kind_ == Kind::Integer) return aboveInt64_ ? static_cast<double>(AsUnsigned()) : static_cast<double>(whole_);
    Expect(Kind::Real);
    return real_;
}

const std::string& Json::AsText() const {
    Expect(Kind::Text);
    return text_;
}

const std::vector<Json>& Json::Items() const {
    Expect(Kind::Array);
    return items_;
}

const std::vector<JsonMember>& Json::Members() const {
    Expect(Kind::Object);
    return members_;
}

const Json* Json::Find(std::string_view name, JsonNames names) const {
    const Json* similar = nullptr;
    // Backwards, so the first hit is the last of its name. A match in other case is only noted, as
    // an exact one may still come: looking for "id" in {"id":1,"ID":2} gives 1 even when
    // case-blind.
    for (auto member = members_.rbegin(); member != members_.rend(); ++member) {
        if (member->name == name) return &member->value;
        if (!similar && names == JsonNames::CaseBlind && EqualsIgnoringCase(member->name, name)) {
            similar = &member->value;
        }
    }
    return similar;
}

const Json& Json::At(std::string_view name) const {
    // Without this, a value that is no object would be reported as a missing member.
    Expect(Kind::Object);
    const Json* value = Find(name);
    if (!value) throw FormatError("\"{}\" is missing", name);
    return *value;
}

void Json::Set(std::string_view name, Json value) {
    if (IsNull()) kind_ = Kind::Object;
    Expect(Kind::Object);
    if (const Json* existing = Find(name)) {
        // Replaced in place, so the member keeps its position. The cast is sound because this
        // method is not const.
        const_cast<Json&>(*existing) = std::move(value);
    } else {
        members_.push_back({std::string(name), std::move(value)});
    }
}

void Json::Add(Json item) {
    if (IsNull()) kind_ = Kind::Array;
    Expect(Kind::Array);
    items_.push_back(std::move(item));
}

void Json::Expect(Kind kind) const {
    if (kind_ != kind) throw FormatError("expected {}, found {}", Describe(kind), Describe(kind_));
}

}  // namespace fizzwick
