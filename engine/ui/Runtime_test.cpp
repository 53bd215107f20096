// The runtime hands the platform's trips to the background (window hidden, minimised, focus
// lost, and back) to whoever listens for the application's pause and resume.
#include "engine/ui/Runtime.h"

#include "engine/ui/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

InputEvent Event(InputType type) {
    InputEvent e;
    e.type = type;
    return e;
}

class ScriptedPlatform : public testing::FakePlatform {
public:
    std::vector<InputEvent> next;
    void PollEvents(std::vector<InputEvent>& out) override {
        out.insert(out.end(), next.begin(), next.end());
        next.clear();
    }
};

TEST(RuntimePause, PlatformPausesAndResumesReachTheListenersInOrder) {
    ScriptedPlatform platform;
    Runtime::Init(&platform, RuntimeOptions{true, 1.0f / 60.0f, {}});
    std::vector<bool> heard, gone;
    int id = Runtime::AddPauseListener([&heard](bool paused) { heard.push_back(paused); });
    int other = Runtime::AddPauseListener([&gone](bool paused) { gone.push_back(paused); });
    Runtime::RemovePauseListener(other);

    platform.next = {Event(InputType::Paused), Event(InputType::PointerMove),
                     Event(InputType::Resumed)};
    Runtime::Tick();
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_TRUE(gone.empty()) << "a removed listener hears nothing";

    Runtime::RemovePauseListener(id);
    platform.next = {Event(InputType::Paused)};
    Runtime::Tick();
    EXPECT_EQ(heard.size(), 2u);
    Runtime::Shutdown();
}

} // namespace
} // namespace engine
