#pragma once
// Filling plain records from JSON text by member name: a missing member keeps the record's
// default, unknown members are ignored, and malformed text is an error the caller sees.
//
//   struct DataFoo { int Level = 0; std::string Name; };
//   VAULTER_JSON_RECORD(DataFoo, Level, Name)
//   auto parsed = engine::Json::Parse<DataFoo>(text);
//   if (!parsed) Log::Info("bad table: {}", parsed.error);
//
// Member types are checked, not coerced: a string, boolean, null or fractional number where an
// integer is expected, an integer that does not fit the member, or a non-number where a real is
// expected is an error naming the member ("Rewards[2].Amount: expected an integer, got string").
// Integers are accepted for reals, and whole reals (3.0) for integers.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <typename T>
struct JsonResult {
    std::optional<T> value;
    std::string error;  // empty on success

    explicit operator bool() const { return value.has_value(); }
    const T& operator*() const { return *value; }
    const T* operator->() const { return &*value; }
};

class Json {
public:
    // Deeper documents are rejected: remote texts are untrusted. A document of exactly
    // kMaxDepth nested arrays/objects parses; one more level is an error.
    static constexpr int kMaxDepth = 64;

    // Parses a document, rejecting malformed text and nesting beyond kMaxDepth. Never throws
    // (short of running out of memory); parsing stops at the first nesting level too deep, so a
    // long run of '[' costs nothing. Strict JSON: no comments, no trailing text.
    static JsonResult<nlohmann::json> ParseDocument(std::string_view text);

    template <typename T>
    static JsonResult<T> Parse(std::string_view text) {
        auto document = ParseDocument(text);
        if (!document) return {std::nullopt, document.error};
        return From<T>(*document);
    }

    // The document read as T with the checks above, at the top level too (a top-level vector
    // or integer is checked like a member, never left to nlohmann's unchecked conversion).
    template <typename T>
    static JsonResult<T> From(const nlohmann::json& document);

    // The message of a JSON exception without nlohmann's "[json.exception.type_error.302] " tag.
    static std::string Describe(const nlohmann::json::exception& e);
};

namespace json_detail {

// A member that could not be read. Derives from nlohmann's exception so that anything catching
// those (Json::From, or a direct get<T>()) catches it too.
class ReadError : public nlohmann::json::exception {
public:
    ReadError(std::string path, std::string reason);

    const std::string& Path() const { return path_; }      // "Rewards[2].Amount", or empty
    const std::string& Reason() const { return reason_; }  // "expected an integer, got string"

    // `outer` is a member name ("Rewards") or an index ("[2]").
    [[noreturn]] void Rethrow(std::string_view outer) const;

private:
    static std::string Compose(const std::string& path, const std::string& reason);

    std::string path_;
    std::string reason_;
};

[[noreturn]] void ThrowExpected(const char* expected, const nlohmann::json& value);
[[noreturn]] void ThrowOutOfRange(const nlohmann::json& value, const char* target);
void ExpectObject(const nlohmann::json& value, const char* typeName);

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// Whether an integer read from JSON fits T (any integral type, the character types too: int8_t
// and uint8_t are small numbers in records; std::in_range refuses them).
template <typename T>
bool FitsUnsigned(std::uint64_t number) {
    return number <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
}
template <typename T>
bool FitsSigned(std::int64_t number) {
    if (number >= 0) return FitsUnsigned<T>(static_cast<std::uint64_t>(number));
    return std::is_signed_v<T> && number >= static_cast<std::int64_t>(std::numeric_limits<T>::min());
}

template <typename T>
const char* IntegerName() {
    if constexpr (sizeof(T) == 1) return std::is_signed_v<T> ? "an 8-bit integer" : "an unsigned 8-bit integer";
    else if constexpr (sizeof(T) == 2) return std::is_signed_v<T> ? "a 16-bit integer" : "an unsigned 16-bit integer";
    else if constexpr (sizeof(T) == 4) return std::is_signed_v<T> ? "a 32-bit integer" : "an unsigned 32-bit integer";
    else return std::is_signed_v<T> ? "a 64-bit integer" : "an unsigned 64-bit integer";
}

template <typename T>
void ReadInteger(const nlohmann::json& value, T& out) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (!FitsUnsigned<T>(number)) ThrowOutOfRange(value, IntegerName<T>());
        out = static_cast<T>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (!FitsSigned<T>(number)) ThrowOutOfRange(value, IntegerName<T>());
        out = static_cast<T>(number);
    } else if (value.is_number_float()) {
        // Whole reals are accepted (some exporters write 5.0); 2.5 is not an integer.
        const double number = value.get<double>();
        if (std::trunc(number) != number) ThrowExpected("an integer", value);
        if (std::fabs(number) >= 9007199254740992.0) ThrowOutOfRange(value, IntegerName<T>());  // 2^53
        const auto whole = static_cast<std::int64_t>(number);
        if (!FitsSigned<T>(whole)) ThrowOutOfRange(value, IntegerName<T>());
        out = static_cast<T>(whole);
    } else {
        ThrowExpected("an integer", value);
    }
}

template <typename T>
void ReadValue(const nlohmann::json& value, T& out);

template <typename T>
void ReadVector(const nlohmann::json& value, T& out) {
    if (!value.is_array()) ThrowExpected("an array", value);
    T read;
    read.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        typename T::value_type element{};
        try {
            ReadValue(value[i], element);
        } catch (const ReadError& e) {
            e.Rethrow("[" + std::to_string(i) + "]");
        } catch (const nlohmann::json::exception& e) {
            ReadError("", Json::Describe(e)).Rethrow("[" + std::to_string(i) + "]");
        }
        read.push_back(std::move(element));
    }
    out = std::move(read);
}

template <typename T>
void ReadValue(const nlohmann::json& value, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) ThrowExpected("a boolean", value);
        out = value.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        ReadInteger(value, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number()) ThrowExpected("a number", value);
        const double number = value.get<double>();
        if (std::fabs(number) > static_cast<double>(std::numeric_limits<T>::max())) {
            ThrowOutOfRange(value, "a float");
        }
        out = static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) ThrowExpected("a string", value);
        out = value.get_ref<const std::string&>();
    } else if constexpr (IsVector<T>::value) {
        ReadVector(value, out);
    } else {
        // Records (their own from_json, so a nested record reads onto its defaults), maps and
        // anything else nlohmann knows, with nlohmann's own conversions. Note that enums go this
        // way too, and nlohmann reads a number for an enum leniently (true reads as 1).
        value.get_to(out);
    }
}

// One member of a record: absent keeps the current value, present must have the right type.
template <typename T>
void ReadMember(const nlohmann::json& object, const char* name, T& member) {
    const auto found = object.find(name);
    if (found == object.end()) return;
    try {
        ReadValue(*found, member);
    } catch (const ReadError& e) {
        e.Rethrow(name);
    } catch (const nlohmann::json::exception& e) {
        ReadError("", Json::Describe(e)).Rethrow(name);
    }
}

}  // namespace json_detail

template <typename T>
JsonResult<T> Json::From(const nlohmann::json& document) {
    try {
        T value{};
        json_detail::ReadValue(document, value);
        return {std::move(value), {}};
    } catch (const nlohmann::json::exception& e) {
        return {std::nullopt, Describe(e)};
    }
}

}  // namespace engine

// Declares the JSON form of a plain record: members by name, missing ones keep their default,
// unknown ones are ignored, a member of the wrong type is an error (see the top of this file).
// Like NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT, it defines to_json and from_json next to
// the type (use it in the type's namespace, at most 63 members), but reads members with type
// checks and reads onto the object it is given: get<T>() starts from T{}, so "missing keeps the
// default"; get_to(existing) keeps the existing values of missing members.
#define VAULTER_JSON_RECORD(Type, ...)                                                        \
    inline void to_json(nlohmann::json& nlohmann_json_j, const Type& nlohmann_json_t) {     \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))             \
    }                                                                                        \
    inline void from_json(const nlohmann::json& nlohmann_json_j, Type& nlohmann_json_t) {   \
        ::engine::json_detail::ExpectObject(nlohmann_json_j, #Type);                         \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VAULTER_JSON_READ_MEMBER, __VA_ARGS__))     \
    }

#define VAULTER_JSON_READ_MEMBER(member) \
    ::engine::json_detail::ReadMember(nlohmann_json_j, #member, nlohmann_json_t.member);
