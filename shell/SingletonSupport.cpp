/*
 * Reduces a type's mangled name to its bare class name, and climbs from an object to its scene
 * root so that its whole tree survives a scene load.
 */
#include "shell/SingletonSupport.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace singleton_support {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the owner must release it with free
    // rather than delete.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && name ? name.get() : type.name();
    auto colon = full.rfind("::");
    // "engine::GameObject" becomes "GameObject".
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

engine::GameObject* RootOf(engine::GameObject* obj) {
    // Scene roots hang under the scene's holder, the one object without a parent.
    while (obj && obj->Parent() && obj->Parent()->Parent())
        obj = obj->Parent();
    return obj;
}

void SurviveSceneLoads(engine::GameObject* obj) {
    if (auto* root = RootOf(obj)) root->DontDestroyOnLoad();
}

} // namespace singleton_support
