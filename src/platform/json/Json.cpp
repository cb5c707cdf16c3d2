#include "platform/json/Json.h"

#include <fmt/format.h>

#include <cstddef>
#include <new>

namespace engine {

namespace {

using nlohmann::json;

// Strips nlohmann's "[json.exception.parse_error.101] " tag: the rest is the readable part.
std::string Untagged(const char* message) {
    std::string_view text(message);
    constexpr std::string_view tag = "[json.exception.";
    if (text.substr(0, tag.size()) == tag) {
        const auto end = text.find("] ");
        if (end != std::string_view::npos) text.remove_prefix(end + 2);
    }
    return std::string(text);
}

// Builds the document from nlohmann's SAX events, like its own DOM parser, but refuses to open a
// container deeper than the limit. Returning false stops the parser at once, so nothing past the
// offending bracket is read. The parser itself is iterative (and so is json's destructor), so
// depth costs no native stack either way.
class BoundedDomBuilder {
public:
    BoundedDomBuilder(json& root, std::size_t maxDepth) : root_(root), maxDepth_(maxDepth) {}

    const std::string& Error() const { return error_; }

    bool null() { return Put(json(nullptr)); }
    bool boolean(bool value) { return Put(json(value)); }
    bool number_integer(json::number_integer_t value) { return Put(json(value)); }
    bool number_unsigned(json::number_unsigned_t value) { return Put(json(value)); }
    bool number_float(json::number_float_t value, const json::string_t& /*text*/) { return Put(json(value)); }
    bool string(json::string_t& value) { return Put(json(std::move(value))); }
    bool binary(json::binary_t& value) { return Put(json::binary(std::move(value))); }

    bool start_object(std::size_t /*elements*/) { return Open(json::value_t::object); }
    bool key(json::string_t& name) {
        // std::map nodes do not move, so the slot stays valid while its value is parsed.
        slot_ = &(*open_.back())[std::move(name)];
        return true;
    }
    bool end_object() { return Close(); }

    bool start_array(std::size_t /*elements*/) { return Open(json::value_t::array); }
    bool end_array() { return Close(); }

    bool parse_error(std::size_t position, const std::string& /*lastToken*/, const json::exception& e) {
        error_ = Untagged(e.what());
        // Syntax errors say "at line L, column C"; a few (number overflow) say nowhere.
        if (error_.find(" line ") == std::string::npos) error_ += fmt::format(" (at byte {})", position);
        return false;
    }

private:
    // Stores a value where the parser is: the root, the next array element, or the last key's slot.
    json* Place(json&& value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        json& container = *open_.back();
        if (container.is_array()) {
            // The array only grows while it is the innermost open container, so pointers to
            // elements held in open_ (descendants of this array) are never invalidated.
            container.emplace_back(std::move(value));
            return &container.back();
        }
        *slot_ = std::move(value);
        return slot_;
    }

    bool Put(json&& value) {
        Place(std::move(value));
        return true;
    }

    bool Open(json::value_t type) {
        if (open_.size() >= maxDepth_) {
            error_ = fmt::format("document nested deeper than {} levels", maxDepth_);
            return false;
        }
        json* container = Place(json(type));
        open_.push_back(container);
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    json& root_;
    std::size_t maxDepth_;
    std::vector<json*> open_;  // innermost last
    json* slot_ = nullptr;
    std::string error_;
};

}  // namespace

JsonResult<nlohmann::json> Json::ParseDocument(std::string_view text) {
    try {
        json document;
        BoundedDomBuilder builder(document, kMaxDepth);
        const bool ok = json::sax_parse(text, &builder, json::input_format_t::json,
                                        /*strict=*/true, /*ignore_comments=*/false);
        if (!ok) {
            return {std::nullopt, builder.Error().empty() ? std::string("malformed JSON") : builder.Error()};
        }
        return {std::move(document), {}};
    } catch (const json::exception& e) {  // not expected: the builder reports errors by value
        return {std::nullopt, Untagged(e.what())};
    } catch (const std::bad_alloc&) {
        return {std::nullopt, "document too large for memory"};
    }
}

std::string Json::Describe(const nlohmann::json::exception& e) { return Untagged(e.what()); }

namespace json_detail {

ReadError::ReadError(std::string path, std::string reason)
    : nlohmann::json::exception(302, Compose(path, reason).c_str()),
      path_(std::move(path)),
      reason_(std::move(reason)) {}

std::string ReadError::Compose(const std::string& path, const std::string& reason) {
    return path.empty() ? reason : path + ": " + reason;
}

void ReadError::Rethrow(std::string_view outer) const {
    std::string path(outer);
    if (!path_.empty()) {
        if (path_.front() != '[') path += '.';
        path += path_;
    }
    throw ReadError(std::move(path), reason_);
}

namespace {
std::string Shown(const nlohmann::json& value) {
    // Scalars are shown ("got 2.5", "got \"abc\""); containers by kind ("got array").
    if (value.is_structured()) return value.type_name();
    std::string text = value.dump();
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    if (value.is_string()) return "string " + text;
    return text;
}
}  // namespace

void ThrowExpected(const char* expected, const nlohmann::json& value) {
    throw ReadError("", fmt::format("expected {}, got {}", expected, Shown(value)));
}

void ThrowOutOfRange(const nlohmann::json& value, const char* target) {
    throw ReadError("", fmt::format("{} does not fit in {}", value.dump(), target));
}

void ExpectObject(const nlohmann::json& value, const char* typeName) {
    if (!value.is_object()) {
        throw ReadError("", fmt::format("expected an object ({}), got {}", typeName, Shown(value)));
    }
}

}  // namespace json_detail

}  // namespace engine
