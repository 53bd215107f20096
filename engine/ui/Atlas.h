#pragma once
// Sprite atlases built by tools/atlas: reads atlas/atlas.json (and steps.json beside it), decodes
// a page the first time one of its sprites is asked for, and serves AssetStore::Get<Sprite>.
// Page pixels stay on the CPU (Sprite::pixels) for opaque-pixel hit tests, also when headless.
#include "engine/core/Platform.h"
#include "engine/core/Sprite.h"

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

struct AtlasSpriteInfo {
    int page = -1;
    RectI rect;                    // page pixels, y down
    Vec2 size;                     // reference units
    Vec2 pivot{0.5f, 0.5f};        // normalised, y up
    std::array<float, 4> border{}; // 9-slice left, bottom, right, top in reference units
    bool hasBorder = false;
};

class Atlas {
public:
    explicit Atlas(Platform& platform);
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    // Reads the index through AssetStore::Resolve; false (and logged) when missing or malformed.
    bool Load(const std::string& indexPath = "atlas/atlas.json");
    // Makes AssetStore::Get<Sprite>(name) resolve through `atlas` while it lives.
    static void Register(const std::shared_ptr<Atlas>& atlas);

    // A sprite by name, decoding its page when needed; null when unknown or its page is unreadable.
    std::shared_ptr<Sprite> MakeSprite(const std::string& name);
    const AtlasSpriteInfo* Info(const std::string& name) const;
    // The picture list of an edible item, eaten to whole; empty when the item has none.
    const std::vector<std::string>& Steps(const std::string& item) const;

    // Decodes every page of a group now (a screen preloads what it shows), or frees them.
    bool LoadGroup(const std::string& group);
    void UnloadGroup(const std::string& group);

    size_t SpriteCount() const { return sprites_.size(); }
    size_t PageCount() const { return pages_.size(); }
    size_t DecodedPageCount() const;
    // Bytes of decoded page pixels kept on the CPU (every page without a renderer; with one, only
    // the groups that keep pixels for opaque-pixel hit tests).
    size_t MemoryBytes() const;
    // Bytes held by the pages' textures.
    size_t TextureBytes() const;
    // Groups whose sprites keep their pixels beside the texture ("ui" by default).
    void SetKeepPixelGroups(std::set<std::string> groups) { keepPixelGroups_ = std::move(groups); }

private:
    struct Page {
        std::string file, group, path;
        int width = 0, height = 0;
        std::shared_ptr<const Image> pixels;
        TextureId texture = 0;
        size_t bytes = 0;
        bool ready = false;
        bool failed = false;
    };
    bool EnsurePage(int index);
    void FreePage(Page& page);
    void LoadSteps(const std::string& indexPath);

    Platform& platform_;
    std::vector<Page> pages_;
    std::set<std::string> keepPixelGroups_{"ui"};
    std::map<std::string, AtlasSpriteInfo> sprites_;
    std::map<std::string, std::vector<std::string>> steps_;
};

} // namespace engine
