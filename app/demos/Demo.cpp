/*
 * Holds the table of demos by name, built on first use so that registrars running during static
 * initialisation in other files find it ready.
 */
#include "app/demos/Demo.h"

namespace app {
std::map<std::string, DemoBuilder>& Demos() {
    static std::map<std::string, DemoBuilder> demos;
    return demos;
}
} // namespace app
