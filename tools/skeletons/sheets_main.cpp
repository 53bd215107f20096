// skeleton_sheets: renders the content demo's pages to PNGs without the rest of the game, so
// art and animation can be checked while other parts of the tree are being written.
//   skeleton_sheets --out DIR [--demo content]
#include "app/demos/Demo.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Scene.h"
#include "engine/sdl/EngineBoot.h"
#include "engine/ui/Runtime.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    CLI::App cli{"Renders every page of a demo's contact sheets"};
    std::string out, demo = "content";
    int perPage = 60, settle = 40, width = 1080, height = 1920;
    cli.add_option("--out", out, "folder for page_<n>.png")->required();
    cli.add_option("--demo", demo, "demo to render");
    cli.add_option("--frames-per-page", perPage, "frames a page stays up (as the demo turns them)");
    cli.add_option("--settle", settle, "frames into a page before its shot");
    cli.add_option("--width", width, "output width in pixels");
    cli.add_option("--height", height, "output height in pixels");
    CLI11_PARSE(cli, argc, argv);

    engine::BootOptions b;
    b.headless = true;
    b.audio = "none";
    b.width = width;
    b.height = height;
    // This build's atlases, whatever folder the tool runs from.
    b.assetRoots = {std::string(NOMCAST_BINARY_DIR) + "/assets",
                    std::string(NOMCAST_SOURCE_DIR) + "/assets"};
    if (!engine::EngineBoot::Start(b)) return 1;
    auto it = app::Demos().find(demo);
    if (it == app::Demos().end()) {
        std::fprintf(stderr, "unknown demo '%s'\n", demo.c_str());
        engine::EngineBoot::Stop();
        return 2;
    }
    it->second();
    engine::FileSystem::CreateDirectories(out);
    int pages = 0;
    while (engine::SceneManager::Find("Canvas/ContentPanel/Page" + std::to_string(pages)))
        ++pages;
    for (int p = 0; p < pages; ++p) {
        for (int f = 0; f < (p == 0 ? settle : perPage); ++f)
            engine::Runtime::Frame();
        engine::Runtime::SavePng(
            engine::FileSystem::Join(out, "page_" + std::to_string(p) + ".png"));
    }
    std::printf("skeleton_sheets: %d pages\n", pages);
    engine::EngineBoot::Stop();
    return 0;
}
