#pragma once
// A platform with no window, no fonts and a virtual clock: for tests and --no-render runs.
#include "engine/core/Platform.h"

namespace engine {

class NullPlatform : public Platform {
public:
    RenderBackend* Renderer() override { return nullptr; }
    FontBackend* Fonts() override { return nullptr; }
    bool DecodeImage(const std::string&, Image&) override { return false; }
    bool EncodePng(const std::string&, const Image&) override { return false; }
    void PollEvents(std::vector<InputEvent>& out) override {
        out.insert(out.end(), queued.begin(), queued.end());
        queued.clear();
    }
    double WallSeconds() const override { return clock; }
    CalendarDate LocalDate() const override { return date; }
    std::string DefaultDataFolder() const override { return dataFolder; }

    std::vector<InputEvent> queued;
    double clock = 0;
    CalendarDate date;
    std::string dataFolder = "/tmp/nomcast-null";
};

} // namespace engine
