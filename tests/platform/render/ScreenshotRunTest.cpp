// Runs the game in a window on Mesa under xvfb-run and checks the screenshots it writes.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Png {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // RGB packed
};

Png Load(const fs::path& path) {
    Png png;
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &png.width, &png.height, &channels, 3);
    if (!data) return png;
    for (int i = 0; i < png.width * png.height; ++i) {
        png.pixels.push_back(data[i * 3] << 16 | data[i * 3 + 1] << 8 | data[i * 3 + 2]);
    }
    stbi_image_free(data);
    return png;
}

size_t ColourCount(const Png& png) { return std::set<std::uint32_t>(png.pixels.begin(), png.pixels.end()).size(); }

class RenderWindowRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
        dir = fs::temp_directory_path() / ("vaulter-shot-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        if (!dir.empty()) fs::remove_all(dir);
    }

    // The exit code of the game run with `arguments` after `prefix` (xvfb-run, or an environment).
    int Run(const std::string& prefix, const std::string& arguments) const {
        const std::string command = prefix + " " + std::string(VAULTER_BINARY) + " --seed 5 --data-dir " +
                                    (dir / "data").string() + " " + arguments + " >" + (dir / "log").string() + " 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // One windowed run that screenshots at `seconds` of game time. Two `xvfb-run -a` started at
    // the same moment can pick the same display and one loses its server: a run that found no
    // display gets one more try.
    int Shoot(const fs::path& png, double seconds, const std::string& more = "") const {
        const std::string arguments =
            "--screenshot " + png.string() + " --screenshot-at " + std::to_string(seconds) + " " + more;
        const int code = Run(kXvfbRun, arguments);
        return code == kExitNoWindow ? Run(kXvfbRun, arguments) : code;
    }

    // What the last run printed.
    std::string Output() const {
        std::ifstream in(dir / "log");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static constexpr const char* kXvfbRun = "xvfb-run -a -s '-screen 0 1080x1920x24'";
    static constexpr int kExitNoWindow = 4;

    fs::path dir;
};

}  // namespace

// The first frame is the loading scene, the second the game scene's menu after the load at 3 s.
TEST_F(RenderWindowRun, TheWindowWritesItsFrameAtTheAskedTimeAndExits) {
    const fs::path loading = dir / "a.png";
    const fs::path menu = dir / "b.png";
    ASSERT_EQ(Shoot(loading, 1.0), 0);
    ASSERT_EQ(Shoot(menu, 4.5), 0);

    const Png first = Load(loading);
    const Png second = Load(menu);
    ASSERT_EQ(first.width, 540) << "the default portrait window";
    ASSERT_EQ(first.height, 960);
    ASSERT_EQ(second.width, 540);
    EXPECT_GT(ColourCount(first), 1u) << "the loading screen draws its title and bar";
    EXPECT_GT(ColourCount(second), 1u) << "the game scene draws more than its sky";
    EXPECT_NE(first.pixels, second.pixels);
}

TEST_F(RenderWindowRun, TheSizeOptionSetsTheWindowAndABadOneIsRefused) {
    ASSERT_EQ(Shoot(dir / "small.png", 0.2, "--size 360x640"), 0);
    EXPECT_EQ(Load(dir / "small.png").width, 360);
    EXPECT_EQ(Load(dir / "small.png").height, 640);
    EXPECT_EQ(Shoot(dir / "bad.png", 0.2, "--size wide"), 104);  // a typo opens no window of another size
    EXPECT_FALSE(fs::exists(dir / "bad.png"));
    EXPECT_NE(Output().find("--size: wants WxH"), std::string::npos) << Output();
}

TEST_F(RenderWindowRun, WithoutADisplayTheWindowedGameExitsWithAClearError) {
    EXPECT_EQ(Run("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "--frames 5"), kExitNoWindow);
    EXPECT_NE(Output().find("no display to open a window on"), std::string::npos) << Output();
}
