/*
 * Sprites are sorted into groups, and each group is painted on one cairo surface and saved as a
 * PNG. WriteSheets builds lists of indices, WriteOne lays them out in a grid, and the Draw
 * functions paint into the context it passes them. An index must refer to the same sprite in both
 * r.sprites and images, so indices are what gets grouped and sorted, not the sprites.
 */
#include "tools/atlas/Sheet.h"

#include "tools/atlas/Pixels.h"
#include "tools/atlas/Png.h"

#include <cairo.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <numeric>

namespace atlas {
namespace {

constexpr int kCell = 280, kLabel = 40, kColumns = 6;

void DrawSprite(cairo_t* cr, const Image& img, double x, double y, double box) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, img.width, img.height);
    // Cairo requires a flush before its pixels are touched directly and mark_dirty afterwards, or
    // it may paint from stale contents.
    cairo_surface_flush(s);
    ToCairoArgb(img, cairo_image_surface_get_data(s), cairo_image_surface_get_stride(s));
    cairo_surface_mark_dirty(s);
    // Large sprites shrink to fit and small ones keep their size. In a box of 260, a 520x260
    // sprite gets k = 0.5, becomes 260x130 and is moved down by 65 to be centred.
    double k = std::min(1.0, box / std::max(img.width, img.height));
    // Save and restore keep this translation and scale from affecting the labels and the next
    // cells.
    cairo_save(cr);
    cairo_translate(cr, x + (box - img.width * k) / 2, y + (box - img.height * k) / 2);
    cairo_scale(cr, k, k);
    // The source is fixed to the coordinates in force now, so it must come after the translate and
    // scale. The filter belongs to this source, so it has to be set after it.
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

void DrawChecker(cairo_t* cr, int w, int h) {
    for (int y = 0; y < h; y += 20) {
        for (int x = 0; x < w; x += 20) {
            bool dark = ((x / 20) + (y / 20)) % 2;
            cairo_set_source_rgb(cr, dark ? 0.90 : 0.96, dark ? 0.86 : 0.93, dark ? 0.83 : 0.90);
            cairo_rectangle(cr, x, y, 20, 20);
            cairo_fill(cr);
        }
    }
}

void DrawLabel(cairo_t* cr, const std::string& text, double x, double y) {
    cairo_set_source_rgb(cr, 0.29, 0.18, 0.16);
    cairo_select_font_face(cr, "Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 13);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

bool WriteOne(const std::string& path, const std::vector<size_t>& members, const BuildResult& r,
              const std::vector<Image>& images) {
    // Rounds up, so 7 sprites take (7 + 5) / 6 = 2 rows and give a sheet of 1680x640.
    int rows = static_cast<int>((members.size() + kColumns - 1) / kColumns);
    int w = kCell * kColumns, h = rows * (kCell + kLabel);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    DrawChecker(cr, w, h);
    for (size_t k = 0; k < members.size(); ++k) {
        const BuiltSprite& sp = r.sprites[members[k]];
        // Cells fill row by row: k = 7 is column 1, row 1, at (280, 320).
        double x = static_cast<double>(k % kColumns) * kCell;
        double y = static_cast<double>(k / kColumns) * (kCell + kLabel);
        DrawSprite(cr, images[members[k]], x + 10, y + 10, kCell - 20);
        // Needs at least one name per sprite. A second name is shown beside it, further ones are
        // not.
        std::string label = sp.names.front();
        if (sp.names.size() > 1) label += " = " + sp.names[1];
        DrawLabel(cr, label, x + 8, y + kCell + 14);
        DrawLabel(cr, std::to_string(sp.rect.w) + "x" + std::to_string(sp.rect.h), x + 8,
                  y + kCell + 32);
    }
    cairo_destroy(cr);
    cairo_surface_flush(s);
    // WritePng takes straight alpha, so the premultiplied surface is converted first.
    Image out =
        FromCairoArgb(cairo_image_surface_get_data(s), w, h, cairo_image_surface_get_stride(s));
    cairo_surface_destroy(s);
    return WritePng(path, out);
}

} // namespace

bool WriteSheets(const std::string& dir, const BuildResult& r, const std::vector<Image>& images,
                 std::string& error) {
    std::map<std::string, std::vector<size_t>> byGroup;
    for (size_t i = 0; i < r.sprites.size(); ++i)
        byGroup[r.sprites[i].group].push_back(i);
    std::error_code ec;
    // The error code keeps this call from throwing; a folder that could not be made shows up as a
    // failed write below.
    std::filesystem::create_directories(dir, ec);
    for (auto& [group, members] : byGroup) {
        std::sort(members.begin(), members.end(), [&](size_t a, size_t b) {
            return r.sprites[a].names.front() < r.sprites[b].names.front();
        });
        std::string path = (std::filesystem::path(dir) / (group + ".png")).string();
        // The first failure ends the run, and sheets already written stay on disk.
        if (!WriteOne(path, members, r, images)) {
            error = "cannot write " + path;
            return false;
        }
    }
    return true;
}

} // namespace atlas
