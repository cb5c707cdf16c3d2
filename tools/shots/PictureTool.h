#pragma once
// The start every picture tool shares: the folder for its pictures, its window and renderer, then
// the run's services for a screen of the picture's size; and a Save that names each picture it
// writes on stdout.
#include "run/RunServices.h"
#include "shots/PictureWindow.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <memory>
#include <string>

// The command line every picture tool has, to which a tool adds its own options: --out, the
// folder for its PNG files.
struct PictureCommandLine {
    explicit PictureCommandLine(const std::string& description);

    CLI::App app;
    std::filesystem::path out = "docs/screenshots";
};

class PictureTool {
public:
    // Exit codes of the picture tools.
    static constexpr int kExitCannotStart = 4;
    static constexpr int kExitNotSaved = 5;

    // Makes the folder `out` and opens the window. Null, with the reason on stderr after
    // "<name>: ", when either fails; the screen size of `run` is the picture's.
    static std::unique_ptr<PictureTool> Start(std::string name, std::filesystem::path out, RunOptions run = {});

    RunServices& services() { return services_; }
    engine::Renderer& renderer() { return window_->renderer(); }

    // Draws `world` (its UI too when `withUi`) and writes it as the PNG file `file` of the
    // folder: its path on stdout, or false with the reason on stderr.
    bool Save(engine::World& world, const std::string& file, bool withUi = true);

private:
    PictureTool(std::string name, std::filesystem::path out, std::unique_ptr<PictureWindow> window, RunOptions run);

    std::string name_;
    std::filesystem::path out_;
    std::unique_ptr<PictureWindow> window_;  // before the services: they end first
    RunServices services_;
};
