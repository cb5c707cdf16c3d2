/*
 * Turns JSON text into a map of strings and back. Parsing is all or nothing: one member that is
 * not a string rejects the whole document.
 */
#include "platform/remote/RemoteValuesJson.h"

namespace engine {

JsonResult<RemoteValues> ParseRemoteValues(std::string_view text) {
    auto document = Json::ParseDocument(text);
    if (!document) return {std::nullopt, "not JSON: " + document.error};
    if (!document->is_object()) {
        return {std::nullopt, std::string("a JSON ") + document->type_name() + ", not an object"};
    }
    RemoteValues values;
    for (const auto& [key, value] : document->items()) {
        if (!value.is_string()) {
            return {std::nullopt, std::string("a member holds a ") + value.type_name() + ", not a string"};
        }
        values.emplace(key, value.get<std::string>());
    }
    return {std::move(values), {}};
}

std::string RemoteValuesToJson(const RemoteValues& values) {
    // nlohmann's dump() throws when a key or value is not valid UTF-8, so callers must hold UTF-8
    // text.
    return nlohmann::json(values).dump();
}

}  // namespace engine
