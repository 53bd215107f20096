// atlas: rasterises assets/art into sprite atlases with bite steps for edible items.
//   atlas --src assets/art --out build/assets/atlas [--scale 0.5] [--sheet dir]
#include "tools/atlas/AtlasBuilder.h"

#include <CLI/CLI.hpp>

#include <cstdio>

// Command-line values are bound straight to the fields of o, so these are final only after
// parsing, and an option left out keeps the default from BuildOptions. Range checks run during
// parsing, before any build work.
int main(int argc, char** argv) {
    CLI::App app{"Packs the game's SVG art into sprite atlases"};
    atlas::BuildOptions o;
    app.add_option("--src", o.sourceDir, "folder of SVG sources")->required();
    app.add_option("--out", o.outputDir, "folder for the pages, atlas.json and steps.json")
        ->required();
    app.add_option("--scale", o.scale, "atlas pixels per reference unit")
        ->check(CLI::Range(0.1f, 4.0f));
    app.add_option("--max-page", o.maxPageSize, "largest page side in pixels")
        ->check(CLI::Range(64, 8192));
    app.add_option("--padding", o.padding, "extruded pixels around each sprite")
        ->check(CLI::Range(0, 16));
    app.add_option("--sheet", o.sheetDir,
                   "also write one contact sheet per group into this folder");
    // This macro returns from main by itself on a bad option or a help request, so the build below
    // is not reached.
    CLI11_PARSE(app, argc, argv);
    atlas::BuildResult r = atlas::BuildAtlas(o);
    // The error text alone decides the exit code. It goes to stderr, which leaves stdout to the
    // summary.
    if (!r.error.empty()) {
        std::fprintf(stderr, "atlas: %s\n", r.error.c_str());
        return 1;
    }
    std::printf("atlas: %zu sprites, %zu pages, %.1f MiB of pixels\n", r.sprites.size(),
                r.pages.size(), r.PixelBytes() / (1024.0 * 1024.0));
    return 0;
}
