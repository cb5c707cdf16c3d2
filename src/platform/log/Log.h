#pragma once
// Debug log: plain lines to stderr, or to a capture that tests install.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
public:
    static void Write(std::string_view line);

    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(fmt::format(format, std::forward<Args>(args)...));
    }

    // While a capture lives, lines go to it instead of stderr.
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        const std::vector<std::string>& Lines() const { return lines_; }
        bool Contains(std::string_view fragment) const;
        void Clear() { lines_.clear(); }

    private:
        friend class Log;
        std::vector<std::string> lines_;
        Capture* previous_ = nullptr;
    };

private:
    static Capture*& ActiveCapture();
};

}  // namespace engine
