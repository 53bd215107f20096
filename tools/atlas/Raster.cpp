/*
 * An SVG is rendered by librsvg onto a cairo surface and converted to straight RGBA, once as a
 * whole and once more for its shadow element if it has one. RasteriseSvg drives this: it loads the
 * file, derives the pixel size, calls Render for each picture and finally reads the pivot and
 * border from the file's text. It owns the handle and the GError and releases both on its exits.
 */
#include "tools/atlas/Raster.h"

#include "tools/atlas/Pixels.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>

namespace atlas {
namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Our own attributes on the root <svg> element; rsvg ignores them.
std::optional<std::string> RootAttribute(const std::string& text, const std::string& name) {
    auto open = text.find("<svg");
    if (open == std::string::npos) return std::nullopt;
    auto close = text.find('>', open);
    // If the tag is never closed, the length is clamped and the rest of the text is searched.
    std::string tag = text.substr(open, close - open);
    std::smatch m;
    // The name goes into the pattern unescaped, so it must not contain regex metacharacters. Only
    // double-quoted values match.
    std::regex re(name + "\\s*=\\s*\"([^\"]*)\"");
    if (!std::regex_search(tag, m, re)) return std::nullopt;
    return m[1].str();
}

void ReadOwnAttributes(const std::string& path, SvgPicture& out) {
    std::string text = ReadAll(path);
    if (auto pivot = RootAttribute(text, "data-pivot")) {
        std::istringstream(*pivot) >> out.pivotX >> out.pivotY;
    }
    if (auto border = RootAttribute(text, "data-border")) {
        std::array<float, 4> b{};
        std::istringstream in(*border);
        // All four numbers must parse, otherwise border stays unset rather than half filled.
        if (in >> b[0] >> b[1] >> b[2] >> b[3]) out.border = b;
    }
}

// Renders the whole document, or only the element `id` in its place, to straight RGBA.
bool Render(RsvgHandle* handle, const char* id, const RsvgRectangle& viewport, Image& out,
            GError** gerr) {
    int pw = static_cast<int>(viewport.width), ph = static_cast<int>(viewport.height);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
    cairo_t* cr = cairo_create(surface);
    // Both calls get the same viewport, so a single element lands on the same pixels as in the
    // full drawing and the two images can be laid over each other.
    bool ok = id ? rsvg_handle_render_layer(handle, cr, id, &viewport, gerr)
                 : rsvg_handle_render_document(handle, cr, &viewport, gerr);
    cairo_destroy(cr);
    // Cairo may hold back drawing, so the surface is flushed before its bytes are read. They are
    // converted before the surface that owns them is destroyed.
    cairo_surface_flush(surface);
    if (ok)
        out = FromCairoArgb(cairo_image_surface_get_data(surface), pw, ph,
                            cairo_image_surface_get_stride(surface));
    cairo_surface_destroy(surface);
    return ok;
}

} // namespace

bool RasteriseSvg(const std::string& path, float scale, SvgPicture& out, std::string& error) {
    GError* gerr = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &gerr);
    if (!handle) {
        error = gerr ? gerr->message : "cannot read";
        if (gerr) g_error_free(gerr);
        return false;
    }
    double w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w <= 0 || h <= 0) {
        error = "needs width and height in px on the root element";
        g_object_unref(handle);
        return false;
    }
    out.refWidth = static_cast<float>(w);
    out.refHeight = static_cast<float>(h);
    // Sides round to the nearest pixel, so 101 at scale 0.5 becomes 51, and a very thin drawing
    // still gets one pixel. The viewport uses the rounded size, so the drawing is fitted to the
    // pixel grid.
    int pw = std::max(1, static_cast<int>(std::lround(w * scale)));
    int ph = std::max(1, static_cast<int>(std::lround(h * scale)));
    RsvgRectangle viewport{0, 0, static_cast<double>(pw), static_cast<double>(ph)};
    bool ok = Render(handle, nullptr, viewport, out.image, &gerr);
    // librsvg expects the id with its leading '#'. The shadow is also part of the full image,
    // since that renders the whole document.
    if (ok && rsvg_handle_has_sub(handle, "#shadow")) {
        Image shadow;
        ok = Render(handle, "#shadow", viewport, shadow, &gerr);
        out.shadow = std::move(shadow);
    }
    // The attributes are read from the file a second time, and only once rendering has succeeded.
    if (ok)
        ReadOwnAttributes(path, out);
    else
        error = gerr ? gerr->message : "render failed";
    if (gerr) g_error_free(gerr);
    g_object_unref(handle);
    return ok;
}

} // namespace atlas
