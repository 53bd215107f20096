/*
 * Serves sprites cut from large page images listed in a JSON index and keeps page textures within
 * a memory budget. Load reads the index without decoding anything; Register makes the asset store
 * build its sprites through MakeSprite. A page is decoded either ahead of time on another thread
 * by the prefetch calls or on demand in EnsurePage, which also uploads it. Drawing goes through
 * AcquirePage, whose frame stamps tell MakeRoomFor which pages can be dropped. A dropped page is
 * loaded again the next time it is wanted.
 */
#include "engine/ui/Atlas.h"

#include "engine/core/AssetStore.h"
#include "engine/core/FileSystem.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>

namespace engine {
namespace {

// A missing file and broken JSON both give nullopt, and the caller reports them; only excessive
// nesting is logged here.
std::optional<nlohmann::json> ReadJson(const std::string& path) {
    auto text = FileSystem::ReadFile(path);
    if (!text) return std::nullopt;
    bool tooDeep = false;
    auto j = ParseJsonBounded(*text, &tooDeep);
    if (tooDeep) Log::Error("Atlas index {0} nested too deep", path);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

// A missing required key makes at() throw, which Load catches for the whole index. Pivot and
// border are optional, but when present they need two and four entries.
AtlasSpriteInfo ParseSprite(const nlohmann::json& s) {
    AtlasSpriteInfo info;
    info.page = JsonInt32(s.at("page"));
    info.rect = {JsonInt32(s.at("x")), JsonInt32(s.at("y")), JsonInt32(s.at("w")),
                 JsonInt32(s.at("h"))};
    info.size = {JsonFloat(s.at("width")), JsonFloat(s.at("height"))};
    if (s.contains("pivot"))
        info.pivot = {JsonFloat(s["pivot"].at(0)), JsonFloat(s["pivot"].at(1))};
    if (s.contains("border")) {
        for (size_t i = 0; i < 4; ++i)
            info.border[i] = JsonFloat(s["border"].at(i));
        info.hasBorder = true;
    }
    return info;
}

// In 64 bits: a corner near INT_MAX plus the size would overflow an int.
bool InsidePage(const RectI& r, int pageWidth, int pageHeight) {
    return r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && int64_t{r.x} + r.w <= pageWidth &&
           int64_t{r.y} + r.h <= pageHeight;
}

// Weak, so registering does not keep the atlas alive, and Current returns null once its owner lets
// go.
std::weak_ptr<Atlas> g_current; // the registered atlas

} // namespace

Atlas::Atlas() = default;

Atlas::Atlas(Platform& platform) : platform_(&platform) {}

void Atlas::UsePlatform(Platform& platform) {
    platform_ = &platform;
}

Atlas::~Atlas() {
    DropPages();
}

void Atlas::DropPages() {
    for (auto& p : pages_) {
        FreePage(p);
        // Lazy sprites share this link and can outlive the atlas, so it is cut here rather than
        // left dangling.
        if (p.source) p.source->atlas = nullptr; // sprites still held draw nothing
        // A running decode uses the platform, so it is waited for instead of being left behind.
        if (p.decoding.valid()) p.decoding.wait();
    }
}

std::shared_ptr<Atlas> Atlas::Current() {
    return g_current.lock();
}

bool Atlas::Load(const std::string& indexPath) {
    std::string full = AssetStore::Resolve(indexPath);
    auto j = full.empty() ? std::nullopt : ReadJson(full);
    if (!j) {
        Log::Error("Atlas index missing or unreadable: {0}", indexPath);
        return false;
    }
    std::string dir = std::filesystem::path(full).parent_path().string();
    // Everything is parsed into locals first, so a bad index leaves the loaded pages and sprites
    // as they were. Pages come before sprites because each sprite is checked against the size of
    // its page.
    std::vector<Page> pages;
    std::map<std::string, AtlasSpriteInfo> sprites;
    try {
        for (auto& p : j->at("pages")) {
            Page page;
            page.file = p.at("file").get<std::string>();
            page.group = p.value("group", std::string());
            page.width = JsonInt32(p.at("width"));
            page.height = JsonInt32(p.at("height"));
            page.path = FileSystem::Join(dir, page.file);
            pages.push_back(std::move(page));
        }
        for (auto& [name, s] : j->at("sprites").items()) {
            AtlasSpriteInfo info = ParseSprite(s);
            const bool inside =
                info.page >= 0 && info.page < static_cast<int>(pages.size()) &&
                InsidePage(info.rect, pages[info.page].width, pages[info.page].height);
            if (!inside) {
                Log::Warning("Atlas sprite {0} lies outside its page; skipped", name);
                continue;
            }
            sprites.emplace(name, info);
        }
    } catch (const nlohmann::json::exception& e) {
        Log::Error("Malformed atlas index {0}: {1}", indexPath, e.what());
        return false;
    }
    DropPages();
    pages_ = std::move(pages);
    sprites_ = std::move(sprites);
    LoadSteps(FileSystem::Join(dir, "steps.json"));
    return true;
}

// The file is optional, and the old steps go either way. One malformed entry discards the whole
// list, so no half-read set remains.
void Atlas::LoadSteps(const std::string& path) {
    steps_.clear();
    if (!FileSystem::Exists(path)) return;
    auto j = ReadJson(path);
    if (!j) {
        Log::Error("Malformed bite steps {0}: not valid JSON", path);
        return;
    }
    try {
        for (auto& [item, list] : j->items())
            steps_[item] = list.get<std::vector<std::string>>();
    } catch (const nlohmann::json::exception& e) {
        Log::Error("Malformed bite steps {0}: {1}", path, e.what());
        steps_.clear();
    }
}

void Atlas::Register(const std::shared_ptr<Atlas>& atlas) {
    std::weak_ptr<Atlas> weak = atlas;
    g_current = weak;
    // The loader holds a weak reference too, and yields null after the atlas is gone. The cache is
    // cleared afterwards so that sprites made by an earlier atlas are not handed out again.
    AssetStore::RegisterLoader<Sprite>([weak](const std::string& name) -> std::shared_ptr<Sprite> {
        auto a = weak.lock();
        return a ? a->MakeSprite(name) : nullptr;
    });
    AssetStore::ClearCache();
}

// Without a renderer there is no texture, so the CPU copy is the only form of the picture and has
// to stay.
bool Atlas::KeepsPixels(const Page& page) const {
    return !platform_ || !platform_->Renderer() || keepPixelGroups_.count(page.group) > 0;
}

void Atlas::Prefetch(const std::vector<std::string>& sprites, Decoder decode) {
    // A set, because many sprites sit on the same page and it needs only one decode.
    std::set<int> wanted;
    for (const auto& name : sprites) {
        auto it = sprites_.find(name);
        if (it != sprites_.end()) wanted.insert(it->second.page);
    }
    for (int index : wanted)
        StartDecode(index, decode);
}

void Atlas::PrefetchGroups(const std::vector<std::string>& groups) {
    for (size_t i = 0; i < pages_.size(); ++i)
        if (std::find(groups.begin(), groups.end(), pages_[i].group) != groups.end())
            StartDecode(int(i), {});
}

void Atlas::StartDecode(int index, Decoder decode) {
    if (!decode) {
        if (!platform_) return;
        decode = [platform = platform_](const std::string& path, Image& out) {
            return platform->DecodeImage(path, out);
        };
    }
    Page& page = pages_[size_t(index)];
    // Skips pages that are loaded, known to be bad or already being decoded, so repeated
    // prefetches cost nothing.
    if (page.ready || page.failed || page.decoding.valid()) return;
    // The task captures copies of the decoder and the path and never touches the page itself, so
    // all page state is changed outside it. A null image signals failure.
    page.decoding = std::async(std::launch::async, [decode, path = page.path] {
                        auto image = std::make_shared<Image>();
                        if (!decode(path, *image)) image.reset();
                        return image;
                    }).share();
}

void Atlas::UploadPrefetched() {
    // Between the first frame and the second: the first is on screen.
    if (Time::FrameCount() > 1) firstFramePixels_.clear();
    if (!platform_) return;
    for (size_t i = 0; i < pages_.size(); ++i) {
        auto& d = pages_[i].decoding;
        // A wait of zero only polls: pages still decoding are left for a later call, and the frame
        // is not held up.
        if (d.valid() && d.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            EnsurePage(int(i));
    }
    // No page is being loaded here, so this only trims textures to the budget and exempts none by
    // index.
    MakeRoomFor(0, -1);
}

bool Atlas::EnsurePage(int index, bool drawing) {
    Page& page = pages_[size_t(index)];
    if (page.ready) return true;
    if (page.failed || !platform_) return false;
    std::shared_ptr<Image> image;
    if (page.decoding.valid()) {
        // Blocks if the decode is still running, which is better than decoding the same file
        // twice.
        image = page.decoding.get();
        page.decoding = {};
    } else {
        image = std::make_shared<Image>();
        if (!platform_->DecodeImage(page.path, *image)) image.reset();
    }
    // Sprite coordinates are computed from the size in the index, so an image of another size
    // would show the wrong parts. The failure is remembered and the page is not tried again.
    if (!image || image->width != page.width || image->height != page.height) {
        Log::Error("Atlas page could not be decoded: {0}", page.path);
        page.failed = true;
        return false;
    }
    // Four bytes per pixel: a page of 1024 x 1024 takes 4,194,304 bytes.
    page.bytes = static_cast<size_t>(page.width) * static_cast<size_t>(page.height) * 4;
    RenderBackend* r = platform_->Renderer();
    if (r) {
        const uint64_t now = Time::FrameCount();
        // A page dropped earlier in this frame is needed after all. From here on, pages of the
        // previous frame are spared for the rest of the frame, or pages could keep pushing each
        // other out.
        if (page.droppedWhileDrawing == now) keepLastFrame_ = now; // the frame still wanted it
        // Room is made before the texture is created, so that old and new do not add up beyond the
        // budget where it can be avoided.
        MakeRoomFor(page.bytes, index, drawing);
        page.texture = r->CreateTexture(*image, true);
    }
    // Once a page is a texture, only groups that take opaque-pixel hits keep a CPU copy: the
    // pictures would otherwise sit in memory twice.
    if (KeepsPixels(page))
        page.pixels = std::move(image);
    else if (r && Time::FrameCount() == 1)
        firstFramePixels_.push_back(std::move(image)); // let go once the first frame is up
    // Loading counts as drawing, otherwise a freshly prefetched page would look like the oldest
    // one and be the first to go.
    page.lastDrawn = Time::FrameCount();
    page.ready = true;
    return true;
}

// Returns 0 for an index out of range or a page that cannot be loaded. The stamp set here protects
// the page from being dropped for the rest of the frame.
TextureId Atlas::AcquirePage(int index) {
    if (index < 0 || size_t(index) >= pages_.size() || !EnsurePage(index, true)) return 0;
    Page& page = pages_[size_t(index)];
    page.lastDrawn = Time::FrameCount();
    return page.texture;
}

// Pages drawn in this frame or the one before stay (an upload between frames must not drop what
// is on screen), and so do those whose pixels sprites hold for hit tests. While drawing, pages
// the frame before drew and this one has not yet may go too, after every older one.
void Atlas::MakeRoomFor(size_t bytes, int except, bool drawing) {
    // A budget of 0 means no limit.
    if (textureBudget_ == 0) return;
    const uint64_t now = Time::FrameCount();
    const bool lastFrameToo = drawing && keepLastFrame_ != now;
    size_t used = TextureBytes();
    while (used + bytes > textureBudget_) {
        Page* oldest = nullptr;
        for (size_t i = 0; i < pages_.size(); ++i) {
            Page& p = pages_[i];
            // In frame 10, a page last drawn in frame 8 goes first, one from frame 9 only while
            // drawing, and one from frame 10 never.
            if (int(i) == except || p.texture == 0 || p.lastDrawn >= now || KeepsPixels(p))
                continue;
            if (p.lastDrawn + 1 == now && !lastFrameToo) continue;
            if (!oldest || p.lastDrawn < oldest->lastDrawn) oldest = &p;
        }
        // Nothing more can go, so the budget is exceeded rather than a visible page lost.
        if (!oldest) return;
        used -= oldest->bytes;
        if (oldest->lastDrawn + 1 == now) oldest->droppedWhileDrawing = now;
        FreePage(*oldest);
    }
}

// The link shared with lazy sprites stays in place, so they can ask for the page again. Clearing
// the ready flag is what makes EnsurePage reload it.
void Atlas::FreePage(Page& page) {
    if (page.texture != 0) {
        if (RenderBackend* r = platform_ ? platform_->Renderer() : nullptr)
            r->DestroyTexture(page.texture);
    }
    page.texture = 0;
    page.pixels.reset();
    page.ready = false;
}

std::shared_ptr<Sprite> Atlas::MakeSprite(const std::string& name) {
    auto it = sprites_.find(name);
    if (it == sprites_.end() || !platform_) return nullptr;
    const AtlasSpriteInfo& info = it->second;
    Page& page = pages_[size_t(info.page)];
    // Pages that keep pixels decode now (hit tests read them before anything is drawn); the
    // others wait for their first draw.
    const bool lazy = !KeepsPixels(page);
    if (page.failed || (!lazy && !EnsurePage(info.page))) return nullptr;
    auto s = std::make_shared<Sprite>();
    s->name = name;
    if (lazy) {
        // One link per page, shared by its lazy sprites, so that DropPages can detach them all at
        // once.
        if (!page.source) {
            page.source = std::make_shared<PageSource>();
            page.source->atlas = this;
            page.source->page = info.page;
        }
        s->source = page.source;
    } else {
        s->texture = page.texture;
        s->pixels = page.pixels;
    }
    const float pw = static_cast<float>(page.width), ph = static_cast<float>(page.height);
    // Texture coordinates are fractions of the page: x = 256 and w = 128 on a page 1024 wide give
    // 0.25 and 0.125.
    s->uv = {info.rect.x / pw, info.rect.y / ph, info.rect.w / pw, info.rect.h / ph};
    s->size = info.size;
    s->pivot = info.pivot;
    s->border = info.border;
    s->pixelRect = info.rect;
    return s;
}

const AtlasSpriteInfo* Atlas::Info(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

const std::vector<std::string>& Atlas::Steps(const std::string& item) const {
    // Static, so that the returned reference stays valid when the item has no steps.
    static const std::vector<std::string> none;
    auto it = steps_.find(item);
    return it == steps_.end() ? none : it->second;
}

bool Atlas::LoadGroup(const std::string& group) {
    bool ok = true, any = false;
    for (size_t i = 0; i < pages_.size(); ++i) {
        if (pages_[i].group != group) continue;
        any = true;
        // EnsurePage stands before ok so that the remaining pages are still loaded after one has
        // failed.
        ok = EnsurePage(static_cast<int>(i)) && ok;
    }
    if (!any) Log::Warning("Atlas group not found: {0}", group);
    return ok && any;
}

void Atlas::UnloadGroup(const std::string& group) {
    for (auto& p : pages_) {
        if (p.group == group) FreePage(p);
    }
    // Cached sprites would point at freed textures.
    AssetStore::ClearCache();
}

size_t Atlas::DecodedPageCount() const {
    size_t n = 0;
    for (auto& p : pages_)
        n += p.ready;
    return n;
}

// Counts only the CPU copies that pages keep; textures and the pixels held for the first frame are
// summed separately.
size_t Atlas::MemoryBytes() const {
    size_t n = 0;
    for (auto& p : pages_)
        if (p.pixels) n += p.pixels->rgba.size();
    return n;
}

size_t Atlas::FirstFramePixelBytes() const {
    size_t n = 0;
    for (const auto& image : firstFramePixels_)
        n += image->rgba.size();
    return n;
}

size_t Atlas::TextureBytes() const {
    size_t n = 0;
    for (auto& p : pages_)
        if (p.texture != 0) n += p.bytes;
    return n;
}

} // namespace engine
