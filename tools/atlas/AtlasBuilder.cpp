/*
 * Turns a folder of SVG and PNG pictures into packed pages with a JSON index. LoadSources reads
 * every picture, MakeSteps derives the partly eaten or lowered versions that the bite manifests
 * ask for, PackGroups places all of them on pages and WriteOutputs saves the result. Work carries
 * the sprites and their pixels from stage to stage, and BuildAtlas fixes the order, since each
 * stage reads what the one before it left there. The first failure ends the build with its message
 * in the result's error.
 */
#include "tools/atlas/AtlasBuilder.h"

#include "tools/atlas/Bites.h"
#include "tools/atlas/Packer.h"
#include "tools/atlas/Pixels.h"
#include "tools/atlas/Png.h"
#include "tools/atlas/Raster.h"
#include "tools/atlas/Sheet.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace atlas {
namespace fs = std::filesystem;
namespace {

struct Source {
    std::string name, group, path;
    SvgPicture picture;
};

// Sprites and images grow together in AddSprite, so one position serves both. The index stores
// these positions too, so nothing may be removed or reordered once it is added.
struct Work {
    std::map<std::string, Source> sources; // by sprite name
    std::vector<BuiltSprite> sprites;
    std::vector<Image> images;           // parallel to sprites
    std::map<std::string, size_t> index; // every name (aliases too) -> sprite
};

// The group is the top folder: "food/fruit/apple.svg" gives "food", and a file directly in the
// root gives "misc".
std::string GroupOf(const fs::path& rel) {
    auto it = rel.begin();
    return std::next(it) == rel.end() ? std::string("misc") : it->string();
}

std::vector<fs::path> ListFiles(const fs::path& root, const std::string& suffix) {
    std::vector<fs::path> out;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (auto& e : fs::recursive_directory_iterator(root, ec)) {
        std::string n = e.path().filename().string();
        // The strict size comparison skips a file whose whole name is the suffix, which would
        // leave no item name.
        if (e.is_regular_file() && n.size() > suffix.size() &&
            n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(fs::relative(e.path(), root));
    }
    // Directory order differs between systems; sorting keeps sprite order, and with it the packing
    // input, the same everywhere.
    std::sort(out.begin(), out.end(), [](const fs::path& a, const fs::path& b) {
        return a.generic_string() < b.generic_string();
    });
    return out;
}

// Names are unique across all groups, aliases included. The first name given to a sprite stays at
// the front and is the one PackGroups passes to the packer, so every sprite needs at least one.
bool AddName(Work& w, const std::string& name, size_t sprite, std::string& error) {
    if (!w.index.emplace(name, sprite).second) {
        error = "sprite name used twice: " + name;
        return false;
    }
    if (w.sprites[sprite].names.empty() || w.sprites[sprite].names.front() != name)
        w.sprites[sprite].names.push_back(name);
    return true;
}

size_t AddSprite(Work& w, const std::string& group, const SvgPicture& from, Image image) {
    BuiltSprite s;
    s.group = group;
    s.width = from.refWidth;
    s.height = from.refHeight;
    s.pivotX = from.pivotX;
    s.pivotY = from.pivotY;
    s.border = from.border;
    w.sprites.push_back(std::move(s));
    w.images.push_back(std::move(image));
    return w.sprites.size() - 1;
}

// A PNG source is taken as drawn: its pixels are the sprite's, its size in reference units is its
// pixel size over the scale (generated pictures, such as the bench scenes', come this way).
bool ReadPngPicture(const std::string& path, float scale, SvgPicture& out, std::string& error) {
    if (!ReadPng(path, out.image)) {
        error = "not a readable PNG";
        return false;
    }
    // At scale 2, a picture 200 pixels wide is 100 units wide.
    out.refWidth = static_cast<float>(out.image.width) / scale;
    out.refHeight = static_cast<float>(out.image.height) / scale;
    return true;
}

bool LoadSources(const BuildOptions& o, Work& w, std::string& error) {
    auto files = ListFiles(o.sourceDir, ".svg");
    auto pngs = ListFiles(o.sourceDir, ".png");
    files.insert(files.end(), pngs.begin(), pngs.end());
    for (auto& rel : files) {
        Source s;
        s.name = rel.stem().string();
        s.group = GroupOf(rel);
        s.path = (fs::path(o.sourceDir) / rel).string();
        // Only the stem counts, so equal names clash even in different folders or as SVG and PNG.
        // The SVGs are listed first, so a clash found at an SVG is always between two SVGs.
        if (w.sources.count(s.name)) {
            error = std::string(rel.extension() == ".svg" ? "two SVGs" : "two pictures") +
                    " are named " + s.name;
            return false;
        }
        std::string why;
        bool read = rel.extension() == ".png" ? ReadPngPicture(s.path, o.scale, s.picture, why)
                                              : RasteriseSvg(s.path, o.scale, s.picture, why);
        if (!read) {
            error = rel.generic_string() + ": " + why;
            return false;
        }
        // The sprite gets a copy of the pixels; the source keeps its own, from which MakeSteps
        // cuts later.
        size_t id = AddSprite(w, s.group, s.picture, s.picture.image);
        if (!AddName(w, s.name, id, error)) return false;
        w.sources.emplace(s.name, std::move(s));
    }
    return true;
}

// The returned pointer stays valid while sprites are added, because it points into the map and not
// into the growing vectors.
const Source* Need(const Work& w, const std::string& name, const std::string& why,
                   std::string& error) {
    auto it = w.sources.find(name);
    if (it == w.sources.end()) {
        error = why + " needs " + name + ".svg";
        return nullptr;
    }
    return &it->second;
}

// Makes the step sprites of one item. With "burger.bites.json" and 4 steps, burger_1 to burger_3
// become new pictures, while burger_4 is another name for the whole burger. A leftover adds
// burger_99 for burger_left, and a box adds burger_0 for burger_box. Aliases take no extra room on
// the page.
bool MakeSteps(const BuildOptions& o, const fs::path& rel, Work& w, BuildResult& r,
               std::string& error) {
    std::string file = rel.filename().string();
    std::string item = file.substr(0, file.size() - std::string(".bites.json").size());
    std::ifstream in(fs::path(o.sourceDir) / rel);
    auto j = nlohmann::json::parse(in, nullptr, false);
    BiteManifest m;
    std::string why;
    // The parser is told not to throw, so bad JSON, or a file that did not open, comes back as
    // discarded and must be tested before ParseManifest.
    if (j.is_discarded() || !ParseManifest(j, m, why)) {
        error = rel.generic_string() + ": " + (j.is_discarded() ? "not valid JSON" : why);
        return false;
    }
    // A name ending in a number could be confused with the step names built below.
    if (!IsValidItemName(item)) {
        error = item + ": item names are lower_case words and must not end in a number";
        return false;
    }
    const Source* whole = Need(w, item, rel.generic_string(), error);
    if (!whole) return false;
    const Source* left = nullptr;
    // Level mode needs the left picture even without a leftover, as LowerLevel combines it with
    // the whole one. In bite mode without a leftover the pointer stays null and is not used.
    if (m.leftover || m.mode == BiteMode::Level) {
        if (!(left = Need(w, item + "_left", rel.generic_string(), error))) return false;
        if (m.mode == BiteMode::Level &&
            (left->picture.image.width != whole->picture.image.width ||
             left->picture.image.height != whole->picture.image.height)) {
            error = item + "_left.svg must have the size of " + item + ".svg";
            return false;
        }
    }
    if (m.boxed && !Need(w, item + "_box", rel.generic_string(), error)) return false;
    auto names = StepNames(item, m);
    for (int kept = 1; kept < m.steps; ++kept) {
        Image img = m.mode == BiteMode::Bite
                        ? CutBites(whole->picture.image,
                                   whole->picture.shadow ? &*whole->picture.shadow : nullptr, item,
                                   kept, m, o.scale)
                        : LowerLevel(whole->picture.image, left->picture.image, kept, m, o.scale);
        size_t id = AddSprite(w, whole->group, whole->picture, std::move(img));
        if (!AddName(w, item + "_" + std::to_string(kept), id, error)) return false;
    }
    // The lookups with at cannot fail: Need has found each source, and LoadSources registered
    // every source's name.
    if (!AddName(w, item + "_" + std::to_string(m.steps), w.index.at(item), error)) return false;
    if (m.leftover && !AddName(w, item + "_99", w.index.at(item + "_left"), error)) return false;
    if (m.boxed && !AddName(w, item + "_0", w.index.at(item + "_box"), error)) return false;
    r.steps.emplace_back(item, std::move(names));
    return true;
}

// Packs each group on pages of its own, in alphabetical order. The entries in r.pages and the
// images in pages are added in pairs and must stay parallel, as WriteOutputs matches them by
// position.
bool PackGroups(const BuildOptions& o, Work& w, BuildResult& r, std::vector<Image>& pages,
                std::string& error) {
    std::set<std::string> groups;
    for (auto& s : w.sprites)
        groups.insert(s.group);
    for (const std::string& g : groups) {
        std::vector<size_t> members;
        std::vector<PackInput> inputs;
        for (size_t i = 0; i < w.sprites.size(); ++i) {
            if (w.sprites[i].group != g) continue;
            members.push_back(i);
            inputs.push_back({w.sprites[i].names.front(), w.images[i].width, w.images[i].height});
        }
        PackResult packed = Pack(inputs, o.maxPageSize, o.padding);
        if (!packed.error.empty()) {
            error = packed.error;
            return false;
        }
        // The packer counts pages from 0 within the group. If 3 pages exist already, its page 1
        // becomes page 4 of the atlas.
        size_t first = pages.size();
        for (size_t p = 0; p < packed.pages.size(); ++p) {
            r.pages.push_back({g + "_" + std::to_string(p) + ".png", g, packed.pages[p].width,
                               packed.pages[p].height});
            pages.push_back(MakeImage(packed.pages[p].width, packed.pages[p].height));
        }
        // Relies on placement k belonging to input k, which in turn is sprite members[k].
        for (size_t k = 0; k < members.size(); ++k) {
            BuiltSprite& s = w.sprites[members[k]];
            const PackPlacement& at = packed.placements[k];
            s.page = static_cast<int>(first) + at.page;
            s.rect = {at.x, at.y, w.images[members[k]].width, w.images[members[k]].height};
            Image& page = pages[s.page];
            Blit(w.images[members[k]], page, at.x, at.y);
            // Extrude is given only the page and the rectangle, so the sprite must be drawn first.
            Extrude(page, s.rect, o.padding);
        }
    }
    return true;
}

// x, y, w and h are pixels on the page, while width and height are in reference units. The border
// key is left out when there is none.
nlohmann::json SpriteJson(const BuiltSprite& s) {
    nlohmann::json j = {{"page", s.page},     {"x", s.rect.x},
                        {"y", s.rect.y},      {"w", s.rect.w},
                        {"h", s.rect.h},      {"width", s.width},
                        {"height", s.height}, {"pivot", {s.pivotX, s.pivotY}}};
    if (s.border) j["border"] = *s.border;
    return j;
}

bool WriteText(const fs::path& path, const std::string& text) {
    // Binary mode keeps line ends as written, so the files are the same on every platform.
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << text;
    return static_cast<bool>(f);
}

bool WriteOutputs(const BuildOptions& o, const BuildResult& r, const std::vector<Image>& pages,
                  std::string& error) {
    fs::path out(o.outputDir);
    std::error_code ec;
    // A failure here is not reported at once; it shows when the first file cannot be written.
    fs::create_directories(out, ec);
    std::set<std::string> written;
    nlohmann::json index = {{"version", 1}, {"scale", o.scale}, {"padding", o.padding}};
    index["pages"] = nlohmann::json::array();
    for (size_t i = 0; i < pages.size(); ++i) {
        if (!WritePng((out / r.pages[i].file).string(), pages[i])) {
            error = "cannot write " + (out / r.pages[i].file).string();
            return false;
        }
        written.insert(r.pages[i].file);
        index["pages"].push_back({{"file", r.pages[i].file},
                                  {"group", r.pages[i].group},
                                  {"width", r.pages[i].width},
                                  {"height", r.pages[i].height}});
    }
    nlohmann::json sprites = nlohmann::json::object();
    // Every name gets a full entry of its own, so an alias is looked up like any other sprite and
    // shows the same rectangle.
    for (auto& s : r.sprites)
        for (auto& n : s.names)
            sprites[n] = SpriteJson(s);
    index["sprites"] = std::move(sprites);
    nlohmann::json steps = nlohmann::json::object();
    for (auto& [item, names] : r.steps)
        steps[item] = names;
    if (!WriteText(out / "atlas.json", index.dump(1) + "\n") ||
        !WriteText(out / "steps.json", steps.dump(1) + "\n")) {
        error = "cannot write the atlas index in " + out.string();
        return false;
    }
    // Pages of groups that no longer exist would otherwise linger in the build.
    for (auto& e : fs::directory_iterator(out, ec)) {
        if (e.path().extension() == ".png" && !written.count(e.path().filename().string()))
            fs::remove(e.path(), ec);
    }
    return true;
}

} // namespace

// Counts 4 bytes per pixel, so a 1024 by 1024 page is 4194304 bytes. The cast comes first so that
// the product is computed in size_t and not in int.
size_t BuildResult::PixelBytes() const {
    size_t n = 0;
    for (auto& p : pages)
        n += static_cast<size_t>(p.width) * p.height * 4;
    return n;
}

BuildResult BuildAtlas(const BuildOptions& o) {
    BuildResult r;
    Work w;
    if (!LoadSources(o, w, r.error)) return r;
    for (auto& rel : ListFiles(o.sourceDir, ".bites.json")) {
        if (!MakeSteps(o, rel, w, r, r.error)) return r;
    }
    // Comes after MakeSteps, so that the derived pictures are treated too, and before packing,
    // which copies the pixels onto the pages.
    for (auto& img : w.images)
        BleedTransparent(img, o.bleedPasses);
    std::vector<Image> pages;
    if (!PackGroups(o, w, r, pages, r.error)) return r;
    // Copied only now because PackGroups fills in page and rect, which WriteOutputs reads from the
    // result.
    r.sprites = w.sprites;
    if (!WriteOutputs(o, r, pages, r.error)) return r;
    // The sheets are optional: an empty folder name skips them.
    if (!o.sheetDir.empty() && !WriteSheets(o.sheetDir, r, w.images, r.error)) return r;
    return r;
}

} // namespace atlas
