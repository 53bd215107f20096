#include "engine/sdl/GlDriverPreload.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

const char* Env(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

} // namespace

bool GlDriverPreload::WorthIt(const std::string& renderer) {
    if (!renderer.empty() && renderer != "opengl") return false;
    if (!Env("DISPLAY")) return false;
    const char* driver = Env("SDL_VIDEODRIVER");
    return !driver || std::strcmp(driver, "x11") == 0;
}

std::string GlDriverPreload::MesaDriverPath(const char* driversPath, const std::string& vendorDir) {
    std::string dir;
    if (driversPath && *driversPath) {
        dir = driversPath;
        dir = dir.substr(0, dir.find(':'));
    } else if (!vendorDir.empty()) {
        dir = vendorDir + "/dri";
    }
    if (dir.empty()) return {};
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    return dir + "/swrast_dri.so";
}

void GlDriverPreload::Start() {
    if (worker_.joinable()) return;
    loaded_.clear();
    worker_ = std::thread([this] { Load(); });
}

void GlDriverPreload::Join() {
    if (worker_.joinable()) worker_.join();
}

void GlDriverPreload::Load() {
    // SDL's X11 GL loader: its library (the hint's environment twin may name another), opened
    // the way SDL_LoadObject opens it.
    const char* gl = Env("SDL_OPENGL_LIBRARY");
    if (!gl) gl = "libGL.so.1";
    if (dlopen(gl, RTLD_NOW | RTLD_LOCAL)) loaded_.emplace_back(gl);

    // The GL dispatcher then opens the display's vendor library lazily; only Mesa's comes with
    // a driver to load ahead. A machine with NVIDIA's driver uses that vendor instead.
    const char* vendor = Env("__GLX_VENDOR_LIBRARY_NAME");
    if ((vendor && std::strcmp(vendor, "mesa") != 0) || access("/proc/driver/nvidia", F_OK) == 0)
        return;
    void* mesa = dlopen("libGLX_mesa.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (!mesa) return;
    loaded_.emplace_back("libGLX_mesa.so.0");
    char origin[PATH_MAX] = {};
    if (dlinfo(mesa, RTLD_DI_ORIGIN, origin) != 0) origin[0] = '\0';
    // Mesa's loader opens its driver (and through it the code generator) now and global.
    const std::string driver = MesaDriverPath(Env("LIBGL_DRIVERS_PATH"), origin);
    if (!driver.empty() && dlopen(driver.c_str(), RTLD_NOW | RTLD_GLOBAL))
        loaded_.push_back(driver);
}

} // namespace engine
