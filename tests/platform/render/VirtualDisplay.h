#pragma once
// A private X server (Xvfb) for tests that need a real window and OpenGL ES context: it picks a
// free display, points DISPLAY at it while it lives, and is stopped with the object.
#include <memory>
#include <string>
#include <utility>

namespace render_test {

class VirtualDisplay {
public:
    // Null, with *why set, when Xvfb is not installed or does not start.
    static std::unique_ptr<VirtualDisplay> Start(std::string* why);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

private:
    VirtualDisplay(int pid, std::string previousDisplay, bool hadDisplay)
        : pid_(pid), previousDisplay_(std::move(previousDisplay)), hadDisplay_(hadDisplay) {}

    int pid_;
    std::string previousDisplay_;
    bool hadDisplay_;
};

}  // namespace render_test
