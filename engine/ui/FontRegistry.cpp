/*
 * Maps font names to file paths in one shared table, with two faces built in.
 */
#include "engine/ui/FontRegistry.h"

#include "engine/core/Log.h"

#include <map>
#include <set>

namespace engine {
namespace {
struct Fonts {
    std::map<std::string, std::string> paths{
        {"Rounded", "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf"},
        {"RoundedBold", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"},
    };
    std::set<std::string> warned;
};
// Built on first use, so registering during static initialisation works too.
Fonts& F() {
    static Fonts f;
    return f;
}
} // namespace

void FontRegistry::Register(const std::string& name, const std::string& path) {
    F().paths[name] = path;
}

bool FontRegistry::Has(const std::string& name) {
    return F().paths.count(name) > 0;
}

std::string FontRegistry::Path(const std::string& name) {
    auto& f = F();
    if (auto it = f.paths.find(name); it != f.paths.end()) return it->second;
    // insert reports true only for a new name, which limits the warning to one per name.
    if (f.warned.insert(name).second) Log::Warning("Unknown font {0}, using {1}", name, kDefault);
    return f.paths[kDefault];
}

std::string FontRegistry::BoldName(const std::string& name) {
    // "Rounded" gives "RoundedBold"; "RoundedBold" gives "RoundedBoldBold", which is not built in,
    // so the name itself comes back.
    std::string bold = name + "Bold";
    return Has(bold) ? bold : name;
}

} // namespace engine
