/*
 * Hand-built SDL events are pushed through the platform's Translate, and the tests check which
 * engine events come out and where they land in viewport pixels. The fixture makes a fresh
 * headless platform for each test, so finger slots and the paused state do not carry over from one
 * to the next. The queue and resize tests go through SDL's real event queue instead, and first
 * empty it of start-up events. The remaining tests check the clock, the date, the data folder and
 * the fallback renderer.
 */
#include "engine/sdl/SdlPlatform.h"

#include "engine/sdl/SdlTestSupport.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace engine {
namespace {

// 1000x1280 letterboxes the 720x1280 canvas 140 pixels in from the left.
class SdlPlatformTest : public ::testing::Test {
protected:
    // A fatal assertion here makes the test framework skip the test body, so the tests can use the
    // platform pointer without checking it.
    void SetUp() override {
        platform = test::Headless(1000, 1280);
        ASSERT_NE(platform, nullptr);
    }
    // Skips SDL's queue, so the result holds just what this one event produced.
    std::vector<InputEvent> Feed(const SDL_Event& e) {
        std::vector<InputEvent> out;
        platform->Translate(e, out);
        return out;
    }
    // SDL_Event is a union, and motion and button events keep x and y at different places in it,
    // so the type decides which member is filled.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = 1) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.which = which;
        } else {
            e.button.x = x, e.button.y = y, e.button.which = which, e.button.button = button;
        }
        return e;
    }
    // SDL gives finger positions as fractions of the window, not pixels. The default touch device
    // only has to differ from SDL_MOUSE_TOUCHID, which marks touches made up from the mouse.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 7) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    std::unique_ptr<SdlPlatform> platform;
};

TEST_F(SdlPlatformTest, MouseBecomesPointerZeroInViewportPixels) {
    struct Case {
        Uint32 type;
        InputType expected;
    } cases[] = {{SDL_MOUSEBUTTONDOWN, InputType::PointerDown},
                 {SDL_MOUSEMOTION, InputType::PointerMove},
                 {SDL_MOUSEBUTTONUP, InputType::PointerUp}};
    for (const Case& c : cases) {
        // The left bar is taken off x, 300 - 140 = 160. There is no bar above, so y stays 200.
        auto out = Feed(Mouse(c.type, 300, 200));
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].type, c.expected);
        EXPECT_EQ(out[0].pointerId, 0);
        EXPECT_EQ(out[0].position, Vec2(160, 200));
    }
    // SDL's mouse copies of touches and other buttons are not pointers.
    EXPECT_TRUE(Feed(Mouse(SDL_MOUSEBUTTONDOWN, 300, 200, SDL_TOUCH_MOUSEID)).empty());
    EXPECT_TRUE(Feed(Mouse(SDL_MOUSEMOTION, 300, 200, SDL_TOUCH_MOUSEID)).empty());
    EXPECT_TRUE(Feed(Mouse(SDL_MOUSEBUTTONDOWN, 300, 200, 0, SDL_BUTTON_RIGHT)).empty());
}

TEST_F(SdlPlatformTest, FingersGetTheirOwnPointersFromOne) {
    auto down1 = Feed(Finger(SDL_FINGERDOWN, 501, 0.5f, 0.25f));
    // 0.14 * 1000 - 140 = 0 and 1.0 * 1280 = 1280, the bottom-left corner of the viewport.
    auto down2 = Feed(Finger(SDL_FINGERDOWN, 77, 0.14f, 1.0f));
    ASSERT_EQ(down1.size(), 1u);
    ASSERT_EQ(down2.size(), 1u);
    EXPECT_EQ(down1[0].type, InputType::PointerDown);
    EXPECT_EQ(down1[0].pointerId, 1);
    EXPECT_EQ(down1[0].position, Vec2(360, 320)); // 0.5 * 1000 - 140, 0.25 * 1280
    EXPECT_EQ(down2[0].pointerId, 2);
    EXPECT_EQ(down2[0].position, Vec2(0, 1280));

    // The second finger moves while the first is still down, so its pointer must be found by
    // finger id and not by order.
    auto move = Feed(Finger(SDL_FINGERMOTION, 77, 0.2f, 0.5f));
    ASSERT_EQ(move.size(), 1u);
    EXPECT_EQ(move[0].type, InputType::PointerMove);
    EXPECT_EQ(move[0].pointerId, 2);
    auto up = Feed(Finger(SDL_FINGERUP, 501, 0.5f, 0.25f));
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].type, InputType::PointerUp);
    EXPECT_EQ(up[0].pointerId, 1);
    // The freed slot is reused; unknown fingers and touch copies of the mouse are ignored.
    EXPECT_EQ(Feed(Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f))[0].pointerId, 1);
    EXPECT_TRUE(Feed(Finger(SDL_FINGERMOTION, 12345, 0.5f, 0.5f)).empty());
    EXPECT_TRUE(Feed(Finger(SDL_FINGERUP, 12345, 0.5f, 0.5f)).empty());
    EXPECT_TRUE(Feed(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)).empty());
}

TEST_F(SdlPlatformTest, KeysTextAndQuit) {
    // One event serves for all the keys; the loop sets both the key and the repeat flag before
    // each Feed.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    const std::pair<SDL_Keycode, const char*> keys[] = {
        {SDLK_ESCAPE, "Escape"}, {SDLK_BACKSPACE, "Backspace"}, {SDLK_RETURN, "Return"}};
    for (auto [code, name] : keys) {
        key.key.keysym.sym = code;
        key.key.repeat = 0;
        auto out = Feed(key);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].type, InputType::KeyDown);
        EXPECT_EQ(out[0].text, name);
        // The same key with the repeat flag set must give nothing, so a held key acts once.
        key.key.repeat = 1;
        EXPECT_TRUE(Feed(key).empty()) << "held " << name;
    }

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The text lives in a fixed array inside the event. The accented letter takes two bytes in
    // UTF-8, and both must come through.
    SDL_strlcpy(text.text.text, "B\xc3\xa9", sizeof text.text.text); // "Bé"
    auto typed = Feed(text);
    ASSERT_EQ(typed.size(), 1u);
    EXPECT_EQ(typed[0].type, InputType::TextInput);
    EXPECT_EQ(typed[0].text, "B\xc3\xa9");

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    auto q = Feed(quit);
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].type, InputType::Quit);
}

TEST_F(SdlPlatformTest, PollEventsDrainsTheQueue) {
    std::vector<InputEvent> out;
    platform->PollEvents(out); // whatever window events the start-up queued
    out.clear();
    SDL_Event e = Mouse(SDL_MOUSEBUTTONDOWN, 150, 10);
    // The window id and pressed state are filled in so that the pushed event looks like a real
    // click on this window.
    e.button.windowID = SDL_GetWindowID(platform->Window());
    e.button.state = SDL_PRESSED;
    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on failure.
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    platform->PollEvents(out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, InputType::PointerDown);
    EXPECT_EQ(out[0].position, Vec2(10, 10));
    out.clear();
    // A second poll must find nothing, which shows that the first one took the event off the
    // queue.
    platform->PollEvents(out);
    EXPECT_TRUE(out.empty());
}

TEST_F(SdlPlatformTest, ResizingTheTargetMovesTheViewport) {
    std::vector<InputEvent> out;
    platform->PollEvents(out);
    out.clear();
    // The width is now the tight side: 540 * 1280 / 720 = 960 high, leaving bars of (1280 - 960) /
    // 2 = 160 above and below.
    SDL_SetWindowSize(platform->Window(), 540, 1280);
    platform->PollEvents(out);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back().type, InputType::Resized);
    EXPECT_EQ(out.back().position, Vec2(540, 960));
    EXPECT_EQ(platform->Render().Viewport(), (RectI{0, 160, 540, 960}));
    out.clear();
    // The new top bar comes off y, 200 - 160 = 40, and x has no bar any more.
    auto moved = Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    EXPECT_EQ(moved[0].position, Vec2(100, 40));
}

TEST_F(SdlPlatformTest, ClockDateAndDataFolder) {
    double a = platform->WallSeconds();
    // Waits at least two milliseconds, so the second reading must be strictly later.
    SDL_Delay(2);
    double b = platform->WallSeconds();
    EXPECT_GE(a, 0.0);
    EXPECT_GT(b, a);

    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    CalendarDate d = platform->LocalDate();
    // tm_year counts from 1900 and tm_mon from 0. The day is checked for its range alone, so
    // midnight between the two readings matters just at a month's end.
    EXPECT_EQ(d.year, t.tm_year + 1900);
    EXPECT_EQ(d.month, t.tm_mon + 1);
    EXPECT_GE(d.day, 1);
    EXPECT_LE(d.day, 31);

    // Keep the per-user folder inside a scratch home.
    auto home = std::filesystem::temp_directory_path() / "nomcast_sdl_prefs";
    // Clears what an earlier run left, so finding the directory below shows that this run made it.
    std::filesystem::remove_all(home);
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    std::string folder = platform->DefaultDataFolder();
    EXPECT_EQ(folder, (home / "Nomcast" / "Nomcast").string());
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    std::filesystem::remove_all(home);
    unsetenv("XDG_DATA_HOME");
}

TEST(SdlPlatformOptions, HeadlessFallsBackToSoftwareForAnUnknownRenderer) {
    SdlPlatformOptions o;
    o.headless = true;
    o.renderer = "no-such-renderer";
    // 90x160 has the canvas's proportions, so there are no bars and the viewport is the whole
    // target.
    o.width = 90;
    o.height = 160;
    auto p = SdlPlatform::Create(o);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->RendererName(), "software");
    EXPECT_EQ(p->Render().ViewportSize(), Vec2(90, 160));
    EXPECT_NE(p->Fonts(), nullptr);
    EXPECT_NE(p->Renderer(), nullptr);
}

TEST_F(SdlPlatformTest, WindowLeavingAndComingBackIsOnePauseAndOneResume) {
    auto window = [this](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return Feed(e);
    };
    // The steps share one platform, so each expected result depends on the state the steps before
    // it left behind; their order matters.
    struct Step {
        Uint8 event;
        std::vector<InputType> reported;
    } steps[] = {
        {SDL_WINDOWEVENT_FOCUS_GAINED, {}}, // already in front: nothing to report
        {SDL_WINDOWEVENT_FOCUS_LOST, {InputType::Paused}},
        {SDL_WINDOWEVENT_MINIMIZED, {}}, // the same trip to the background
        {SDL_WINDOWEVENT_RESTORED, {InputType::Resumed}},
        {SDL_WINDOWEVENT_FOCUS_GAINED, {}},
        {SDL_WINDOWEVENT_MOVED, {}},
        {SDL_WINDOWEVENT_HIDDEN, {InputType::Paused}},
        {SDL_WINDOWEVENT_SHOWN, {InputType::Resumed}},
    };
    for (auto& s : steps) {
        std::vector<InputType> got;
        for (auto& e : window(s.event))
            got.push_back(e.type);
        // Printed as a number, since a Uint8 would come out as a character.
        EXPECT_EQ(got, s.reported) << int(s.event);
    }
}

} // namespace
} // namespace engine
