#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fizzwick {

struct JsonMember;

/// How a member's name is matched when reading.
enum class JsonNames { Exact, CaseBlind };

/// Any JSON value, with an object's members kept in order. It stands in front of the JSON library, whose header is slow
/// to compile. For data of a known shape use a record (json_record.h).
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, Array, Object };

    Json();
    Json(std::nullptr_t) : Json() {}
    Json(double value);
    Json(std::string text);
    Json(std::string_view text) : Json(std::string(text)) {}
    Json(const char* text) : Json(std::string(text)) {}

    template <std::integral T>
    Json(T value) : Json() {
        kind_ = std::same_as<T, bool> ? Kind::Bool : Kind::Integer;
        whole_ = static_cast<int64_t>(value);
        aboveInt64_ = std::is_unsigned_v<T> && whole_ < 0;
    }

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Array(std::vector<Json> items = {});
    static Json Object(std::initializer_list<JsonMember> members = {});

    /// Throws a FormatError that names `what` was being read, the line and the column.
    static Json Parse(std::string_view text, std::string_view what = "JSON");

    /// Compact, or over several lines when `indent` is given. Invalid UTF-8 becomes U+FFFD.
    std::string Dump(int indent = -1) const;

    Kind GetKind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsBool() const { return kind_ == Kind::Bool; }
    bool IsNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Real; }
    bool IsText() const { return kind_ == Kind::Text; }
    bool IsArray() const { return kind_ == Kind::Array; }
    bool IsObject() const { return kind_ == Kind::Object; }

    // Each of these throws FormatError for a value of another kind. 2.0 counts as a whole number.
    bool AsBool() const;
    int64_t AsInteger() const;
    uint64_t AsUnsigned() const;
    double AsReal() const;
    const std::string& AsText() const;
    const std::vector<Json>& Items() const;
    const std::vector<JsonMember>& Members() const;

    /// Null without such a member, or when this is no object. An exact match wins; among equals, the last.
    const Json* Find(std::string_view name, JsonNames names = JsonNames::Exact) const;

    /// Throws FormatError without such a member.
    const Json& At(std::string_view name) const;

    // For an object and an array. Null turns into one.
    void Set(std::string_view name, Json value);
    void Add(Json item);

    bool operator==(const Json& other) const;

private:
    friend struct JsonLibrary;

    void Expect(Kind kind) const;

    Kind kind_ = Kind::Null;
    bool aboveInt64_ = false;
    int64_t whole_ = 0;
    double real_ = 0;
    std::string text_;
    std::vector<Json> items_;
    std::vector<JsonMember> members_;
};

struct JsonMember {
    std::string name;
    Json value;

    bool operator==(const JsonMember&) const = default;
};

}  // namespace fizzwick
