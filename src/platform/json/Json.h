#pragma once
// Filling plain records from JSON text by member name: a missing member keeps the record's
// default, unknown members are ignored, and malformed text is an error the caller sees.
//
//   struct DataFoo { int Level = 0; std::string Name; };
//   VAULTER_JSON_RECORD(DataFoo, Level, Name)
//   auto parsed = engine::Json::Parse<DataFoo>(text);
//   if (!parsed) Log::Info("bad table: {}", parsed.error);
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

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
    // Deeper documents are rejected: remote texts are untrusted.
    static constexpr int kMaxDepth = 64;

    // Parses a document, rejecting malformed text and nesting beyond kMaxDepth.
    static JsonResult<nlohmann::json> ParseDocument(std::string_view text);

    template <typename T>
    static JsonResult<T> Parse(std::string_view text) {
        auto document = ParseDocument(text);
        if (!document) return {std::nullopt, document.error};
        return From<T>(*document);
    }

    template <typename T>
    static JsonResult<T> From(const nlohmann::json& document) {
        try {
            return {document.get<T>(), {}};
        } catch (const nlohmann::json::exception& e) {
            return {std::nullopt, e.what()};
        }
    }
};

}  // namespace engine

// Declares the JSON form of a plain record: members by name, missing ones keep their default.
#define VAULTER_JSON_RECORD(Type, ...) NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Type, __VA_ARGS__)
