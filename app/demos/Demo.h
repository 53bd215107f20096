#pragma once
// Demos are small scenes the executable can open with --demo NAME (gallery, content, ...).
// A demo file registers itself:
//   NOMCAST_DEMO(gallery) { ...build the scene under a canvas... }
#include <functional>
#include <map>
#include <string>

namespace app {

using DemoBuilder = std::function<void()>;
std::map<std::string, DemoBuilder>& Demos();

struct DemoRegistrar {
    DemoRegistrar(const char* name, DemoBuilder fn) { Demos()[name] = std::move(fn); }
};

} // namespace app

#define NOMCAST_DEMO(name)                                                                         \
    static void NomcastDemo_##name();                                                              \
    static ::app::DemoRegistrar nomcastDemoRegistrar_##name(#name, &NomcastDemo_##name);           \
    static void NomcastDemo_##name()
