/*
 * Gets a picture tool ready to draw, then writes its pictures. Start makes the folder before it
 * opens the window and builds the services last, so a failed step returns null and no tool exists
 * half made. Save hands the drawing to the window and reports on the console.
 */
#include "shots/PictureTool.h"

#include <cstdio>
#include <system_error>
#include <utility>

PictureCommandLine::PictureCommandLine(const std::string& description) : app(description) {
    // Without the option, `out` keeps the default set in its declaration.
    app.add_option("--out", out, "Folder for the PNG files");
}

std::unique_ptr<PictureTool> PictureTool::Start(std::string name, std::filesystem::path out, RunOptions run) {
    std::error_code failed;
    // Missing parents are made too, and a folder that already exists is no error.
    std::filesystem::create_directories(out, failed);
    if (failed) {
        std::fprintf(stderr, "%s: cannot make the folder %s: %s\n", name.c_str(), out.c_str(),
                     failed.message().c_str());
        return nullptr;
    }
    std::string error;
    auto window = PictureWindow::Open(name, &error);
    if (!window) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), error.c_str());
        return nullptr;
    }
    // Overwrites any size the caller put in `run`, so the services and the 540 by 960 picture
    // agree.
    run.screenWidth = PictureWindow::kWidth;
    run.screenHeight = PictureWindow::kHeight;
    return std::unique_ptr<PictureTool>(
        new PictureTool(std::move(name), std::move(out), std::move(window), std::move(run)));
}

PictureTool::PictureTool(std::string name, std::filesystem::path out, std::unique_ptr<PictureWindow> window,
                         RunOptions run)
    : name_(std::move(name)), out_(std::move(out)), window_(std::move(window)), services_(std::move(run)) {}

bool PictureTool::Save(engine::World& world, const std::string& file, bool withUi) {
    // An absolute `file` would replace the folder here, not extend it.
    const std::filesystem::path path = out_ / file;
    std::string error;
    if (!window_->Save(world, path, withUi, &error)) {
        std::fprintf(stderr, "%s: %s\n", name_.c_str(), error.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}
