#pragma once
// Reports each distinct problem once: a bad name used every frame logs one line, not sixty a second.
#include "platform/log/Log.h"

#include <string>
#include <unordered_set>

namespace engine {

class WarnOnce {
public:
    template <typename... Args>
    void operator()(fmt::format_string<Args...> format, Args&&... args) {
        std::string line = fmt::format(format, std::forward<Args>(args)...);
        if (seen_.insert(line).second) Log::Write(line);
    }

private:
    std::unordered_set<std::string> seen_;
};

}  // namespace engine
