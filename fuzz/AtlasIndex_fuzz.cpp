// Feeds arbitrary bytes to the atlas reader as a build's atlas/atlas.json (the part before the
// first NUL byte) and steps.json beside it (the part after, when there is one). Nothing may crash;
// every sprite an accepted index keeps must lie inside its page, and making it (with pages that
// decode as blank pictures when small, or fail when large) must give uv inside the page.
#include "engine/core/AssetStore.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/core/NullPlatform.h"
#include "engine/ui/Atlas.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;
using namespace engine;

void Check(bool ok) {
    if (!ok) std::abort();
}

// A plain write: the atomic one flushes to disk, which would dominate every run.
void Write(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    Check(static_cast<bool>(out));
}

// Pages decode as blank pictures of the size the index gives, up to a small limit.
class BlankPagePlatform : public NullPlatform {
public:
    bool DecodeImage(const std::string& path, Image& out) override {
        auto it = sizes.find(fs::path(path).filename().string());
        if (it == sizes.end()) return false;
        out.width = it->second.first;
        out.height = it->second.second;
        out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
        return true;
    }
    std::map<std::string, std::pair<int, int>> sizes;
};

struct Setup {
    std::string root;
    Setup() {
        Log::SetQuiet(true);
        root = (fs::temp_directory_path() / ("nomcast-fuzz-atlas-" + std::to_string(::getpid())))
                   .string();
        fs::create_directories(fs::path(root) / "atlas");
        AssetStore::SetRoots({root});
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(Get().root, ec);
        });
    }
    static Setup& Get() {
        static Setup* s = new Setup; // never destroyed: the exit hook still needs the folder
        return *s;
    }
};

// The sizes the index gives its pages, for the ones small enough to decode here.
void NoteSmallPages(const std::string& index, BlankPagePlatform& platform) {
    auto j = nlohmann::json::parse(index, nullptr, false);
    if (!j.is_object() || !j.contains("pages") || !j["pages"].is_array()) return;
    for (auto& p : j["pages"]) {
        if (!p.is_object() || !p.contains("file") || !p["file"].is_string()) continue;
        auto w = p.value("width", nlohmann::json()), h = p.value("height", nlohmann::json());
        if (!w.is_number_integer() || !h.is_number_integer()) continue;
        auto wi = w.get<int64_t>(), hi = h.get<int64_t>();
        if (wi > 0 && hi > 0 && wi <= 512 && hi <= 512)
            platform.sizes[p["file"].get<std::string>()] = {static_cast<int>(wi),
                                                            static_cast<int>(hi)};
    }
}

void UseEverySprite(Atlas& atlas, const std::string& index) {
    auto j = nlohmann::json::parse(index, nullptr, false);
    std::set<std::string> groups;
    for (auto& p : j.at("pages"))
        groups.insert(p.value("group", std::string()));
    for (auto& [name, s] : j.at("sprites").items()) {
        const AtlasSpriteInfo* info = atlas.Info(name);
        if (!info) continue;
        Check(info->page >= 0 && static_cast<size_t>(info->page) < atlas.PageCount());
        if (auto sprite = atlas.MakeSprite(name)) {
            Check(sprite->uv.x >= 0 && sprite->uv.y >= 0 &&
                  sprite->uv.x + sprite->uv.w <= 1.0001f && sprite->uv.y + sprite->uv.h <= 1.0001f);
            Check(sprite->pixels != nullptr);
        }
        (void)atlas.Steps(name);
    }
    for (auto& g : groups) {
        atlas.LoadGroup(g);
        atlas.UnloadGroup(g);
    }
    (void)atlas.MemoryBytes();
    Check(atlas.DecodedPageCount() <= atlas.PageCount());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& root = Setup::Get().root;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    auto nul = bytes.find('\0');
    std::string index = bytes.substr(0, nul);
    std::string steps = FileSystem::Join(root, "atlas/steps.json");
    Write(FileSystem::Join(root, "atlas/atlas.json"), index);
    std::error_code ec;
    fs::remove(steps, ec);
    if (nul != std::string::npos) Write(steps, bytes.substr(nul + 1));

    BlankPagePlatform platform;
    NoteSmallPages(index, platform);
    Atlas atlas(platform);
    if (atlas.Load()) UseEverySprite(atlas, index);
    return 0;
}
