#include "engine/sdl/GlDriverPreload.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {

// Sets (or, with nullptr, clears) an environment variable for one scope.
class EnvFor {
public:
    EnvFor(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvFor() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    EnvFor(const EnvFor&) = delete;
    EnvFor& operator=(const EnvFor&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(GlDriverPreloadTest, LoadsOnlyForAWindowOnX11sGl) {
    struct Case {
        const char* renderer;
        const char* display;
        const char* videoDriver;
        bool worth;
    } cases[] = {
        {"opengl", ":0", nullptr, true},
        {"", ":0", nullptr, true}, // SDL's choice in a window is opengl first
        {"opengl", ":0", "x11", true},
        {"software", ":0", nullptr, false},
        {"software-sdl", ":0", nullptr, false},
        {"opengles2", ":0", nullptr, false},
        {"opengl", nullptr, nullptr, false}, // no X display: SDL takes another video driver
        {"opengl", "", nullptr, false},
        {"opengl", ":0", "offscreen", false},
        {"opengl", ":0", "wayland", false},
    };
    for (const Case& c : cases) {
        EnvFor display("DISPLAY", c.display);
        EnvFor driver("SDL_VIDEODRIVER", c.videoDriver);
        EXPECT_EQ(GlDriverPreload::WorthIt(c.renderer), c.worth)
            << "renderer '" << c.renderer << "', DISPLAY " << (c.display ? c.display : "unset")
            << ", SDL_VIDEODRIVER " << (c.videoDriver ? c.videoDriver : "unset");
    }
}

TEST(GlDriverPreloadTest, FindsMesasDriverWhereItsLoaderLooks) {
    struct Case {
        const char* driversPath;
        const char* vendorDir;
        const char* driver;
    } cases[] = {
        {nullptr, "/usr/lib/x86_64-linux-gnu", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"},
        {"", "/lib/x86_64-linux-gnu", "/lib/x86_64-linux-gnu/dri/swrast_dri.so"},
        // The loader's own search path wins, and only its first folder is tried ahead.
        {"/opt/mesa/dri:/usr/lib/dri", "/usr/lib", "/opt/mesa/dri/swrast_dri.so"},
        {"/opt/mesa/dri/", "", "/opt/mesa/dri/swrast_dri.so"},
        {nullptr, "", ""}, // nowhere to look
        {":/usr/lib/dri", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GlDriverPreload::MesaDriverPath(c.driversPath, c.vendorDir), c.driver)
            << (c.driversPath ? c.driversPath : "unset") << " / " << c.vendorDir;
}

TEST(GlDriverPreloadTest, WhatItLoadsStaysUsableForSdl) {
    GlDriverPreload preload;
    preload.Join(); // nothing started: nothing to wait for
    preload.Start();
    preload.Start(); // one load at a time
    preload.Join();
    void* gl = dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (!gl) {
        EXPECT_TRUE(preload.Loaded().empty()) << "nothing to load on a machine without GL";
        GTEST_SKIP() << "no libGL.so.1 here";
    }
    ASSERT_FALSE(preload.Loaded().empty());
    EXPECT_EQ(preload.Loaded().front(), "libGL.so.1");
    // What SDL looks up once it has the library.
    EXPECT_NE(dlsym(gl, "glXGetProcAddressARB"), nullptr);
    for (const std::string& name : preload.Loaded())
        EXPECT_NE(dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD), nullptr)
            << name << " is not resident after the preload";
}

} // namespace
} // namespace engine
