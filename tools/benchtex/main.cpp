// benchtex: writes the pictures of the engine-comparison scenes as PNGs into a folder.
//   benchtex <out dir>
#include "tools/atlas/Png.h"
#include "tools/benchtex/BenchTextures.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: benchtex <out dir>\n");
        return 2;
    }
    std::filesystem::path out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    for (const auto& t : benchtex::AllTextures()) {
        if (!atlas::WritePng((out / t.file).string(), t.image)) {
            std::fprintf(stderr, "benchtex: cannot write %s\n", (out / t.file).c_str());
            return 1;
        }
    }
    return 0;
}
