#pragma once
// The JSON form of remote values, shared by the server's answer and the saved file:
// one object whose members are all strings.
#include "platform/json/Json.h"
#include "platform/remote/RemoteConfigTypes.h"

#include <string>
#include <string_view>

namespace engine {

// Fails (with a reason fit for the log, never the text itself) unless `text` is such an object.
JsonResult<RemoteValues> ParseRemoteValues(std::string_view text);
std::string RemoteValuesToJson(const RemoteValues& values);

}  // namespace engine
