#pragma once
// Font names the game uses ("Rounded", "RoundedBold") mapped to font files, so no screen ever
// spells a path. A name ending in "Bold" is the bold face of the name without it.
#include <string>

namespace engine {

class FontRegistry {
public:
    static constexpr const char* kDefault = "Rounded";
    static void Register(const std::string& name, const std::string& path);
    // The file for a name; the default font's file for an unknown name (logged once per name).
    static std::string Path(const std::string& name);
    static bool Has(const std::string& name);
    // The bold face of a font: "<name>Bold" when registered, else the name itself.
    static std::string BoldName(const std::string& name);
};

} // namespace engine
