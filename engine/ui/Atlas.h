#pragma once
// Sprite atlases built by tools/atlas: reads atlas/atlas.json (and steps.json beside it) and
// serves AssetStore::Get<Sprite>. With a renderer, a page becomes a texture the first time
// something draws from it, and past the texture budget the pages drawn longest ago are dropped
// again (they decode anew when next drawn). Groups that take opaque-pixel hits ("ui"), and every
// page when there is no renderer, decode when a sprite is asked for and keep their pixels on the
// CPU (Sprite::pixels).
#include "engine/core/Platform.h"
#include "engine/core/Sprite.h"

#include <array>
#include <functional>
#include <future>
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
    // Without a platform the index loads and pages prefetch; nothing becomes a sprite until
    // UsePlatform.
    Atlas();
    explicit Atlas(Platform& platform);
    void UsePlatform(Platform& platform);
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

    // Decodes the pages that hold these sprites on worker threads, so that they are ready when
    // first drawn (what the first screens show, while the window and the renderer come up).
    // `decode` must be safe off the main thread; by default the platform's decoder is used.
    using Decoder = std::function<bool(const std::string& path, Image& out)>;
    void Prefetch(const std::vector<std::string>& sprites, Decoder decode = {});
    // The same for every page of these groups (what the next screen draws from).
    void PrefetchGroups(const std::vector<std::string>& groups);
    // Between frames, once a frame: makes textures of the prefetched pages whose decode has
    // finished, so they do not wait in memory twice for their first draw, and drops the pages
    // past the texture budget that the last frame did not draw (a screen that went away does not
    // keep its pictures until the next page is made).
    void UploadPrefetched();
    // Bytes of page textures to stay under (0: no limit). Pages that nothing drew in the current
    // frame or the one before are dropped, least recently drawn first, before a new page becomes
    // a texture and between frames. While a frame draws, a page it needs may also take the place
    // of one the frame before drew and this one has not (the screen that showed it has usually
    // just gone): that makes a screen change hold its own pages, not the old screen's as well.
    // Should the frame draw such a page after all, it comes back and no other goes that frame.
    void SetTextureBudget(size_t bytes) { textureBudget_ = bytes; }
    size_t TextureBudget() const { return textureBudget_; }
    // The atlas that serves AssetStore sprites (null when none is registered).
    static std::shared_ptr<Atlas> Current();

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
    // Bytes of decoded pixels already made textures that the first frame still holds: freeing
    // a page's pixels unmaps megabytes, which the first frame leaves to the frame after it.
    size_t FirstFramePixelBytes() const;
    // Groups whose sprites keep their pixels beside the texture ("ui" by default).
    void SetKeepPixelGroups(std::set<std::string> groups) { keepPixelGroups_ = std::move(groups); }

private:
    // What an atlas sprite draws with: its page, made a texture on first draw. Outlives the atlas
    // harmlessly (it then draws nothing).
    struct PageSource : TextureSource {
        Atlas* atlas = nullptr;
        int page = -1;
        TextureId Acquire() override { return atlas ? atlas->AcquirePage(page) : 0; }
    };
    struct Page {
        std::string file, group, path;
        int width = 0, height = 0;
        std::shared_ptr<const Image> pixels;
        TextureId texture = 0;
        size_t bytes = 0;
        bool ready = false;
        bool failed = false;
        uint64_t lastDrawn = 0;
        uint64_t droppedWhileDrawing = 0; // the frame it made room for a page drawn in it
        std::shared_ptr<PageSource> source;
        std::shared_future<std::shared_ptr<Image>> decoding; // a prefetch under way
    };
    bool EnsurePage(int index, bool drawing = false);
    void StartDecode(int index, Decoder decode);
    TextureId AcquirePage(int index);
    bool KeepsPixels(const Page& page) const;
    void MakeRoomFor(size_t bytes, int except, bool drawing = false);
    void FreePage(Page& page);
    void DropPages();
    void LoadSteps(const std::string& indexPath);

    Platform* platform_ = nullptr;
    size_t textureBudget_ = 0;
    uint64_t keepLastFrame_ = 0; // a frame that drew a page it had dropped: it drops no more
    std::vector<Page> pages_;
    std::set<std::string> keepPixelGroups_{"ui"};
    std::map<std::string, AtlasSpriteInfo> sprites_;
    std::map<std::string, std::vector<std::string>> steps_;
    std::vector<std::shared_ptr<Image>> firstFramePixels_;
};

} // namespace engine
