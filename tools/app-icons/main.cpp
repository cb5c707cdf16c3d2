// Writes the browser build's launcher icons and favicon, painted by the game's own icon painters
// (the repository holds no binary art):
//   ./build/tools/app-icons --out build-web
#include "app-icons/AppIcons.h"
#include "app-icons/IcoFile.h"
#include "platform/window/PngFile.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// Returns false after printing the reason, so the caller needs only the result.
bool WriteIcon(const std::filesystem::path& path, const engine::PixelImage& image) {
    std::string error;
    if (!engine::WritePng(path, image, &error)) {
        std::fprintf(stderr, "app-icons: %s\n", error.c_str());
        return false;
    }
    return true;
}

bool WriteFavicon(const std::filesystem::path& path, const engine::PixelImage& image) {
    const auto bytes = IcoFile::Encode(image);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing before the check pushes out buffered bytes, so a failed open, write or flush all
    // show up here. Left to the destructor, a late failure would go unnoticed.
    if (!file.flush()) {
        std::fprintf(stderr, "app-icons: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Writes icon-192.png, icon-512.png, icon-maskable-512.png and favicon.ico"};
    std::filesystem::path out;
    app.add_option("--out", out, "folder to write them into")->required();
    CLI11_PARSE(app, argc, argv);

    using AppIcons::Shape;
    // With an error code the call does not throw. The code is not read: if the folder is missing,
    // the first write below fails and reports it.
    std::error_code error;
    std::filesystem::create_directories(out, error);
    // The chain stops at the first failure, so later icons are not painted, while those already
    // written stay on disk.
    const bool written = WriteIcon(out / "icon-192.png", AppIcons::Paint(192, Shape::Rounded)) &&
                         WriteIcon(out / "icon-512.png", AppIcons::Paint(512, Shape::Rounded)) &&
                         WriteIcon(out / "icon-maskable-512.png", AppIcons::Paint(512, Shape::Maskable)) &&
                         WriteFavicon(out / "favicon.ico", AppIcons::Paint(48, Shape::Rounded));
    return written ? 0 : 1;
}
