/*
 * Plays a parsed script against the running game, one command after another, by sending pointer
 * events and stepping frames through the hooks. Objects are looked up by path when a command needs
 * them, so a path may name something an earlier command brought up. The pointer's place and
 * whether it is down are kept between commands, which lets press, move and release form one
 * gesture. Failures are counted and printed as they occur, and the script carries on; the exit
 * code comes from the count at the end.
 */
#include "app/scenario/ScenarioRunner.h"

#include "app/scenario/ScenarioScript.h"

#include "engine/core/FileSystem.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>

namespace app {
using engine::GameObject;
using engine::Vec2;

// The frame hook has to be set, as it is called without a test. The other hooks are optional and
// are tested where they are used.
ScenarioRunner::ScenarioRunner(Hooks hooks, std::string shotsDir)
    : hooks_(std::move(hooks)), shotsDir_(std::move(shotsDir)) {}

void ScenarioRunner::Ok(const std::string& what) {
    ++passed_;
    std::printf("ok: %s\n", what.c_str());
}
void ScenarioRunner::Fail(const std::string& what) {
    ++failed_;
    std::printf("FAIL: %s\n", what.c_str());
}

GameObject* ScenarioRunner::Resolve(const std::string& path) {
    return engine::SceneManager::Find(path);
}

int ScenarioRunner::FramesFor(float seconds) const {
    float step = hooks_.frameSeconds ? hooks_.frameSeconds() : 1.0f / 60.0f;
    if (step <= 0) step = 1.0f / 60.0f;
    // Rounds up, so a wait is not cut short, but first takes off a sliver for float error: 0.3 s
    // at 60 frames a second may divide to 18.000001, which must give 18 frames and not 19. A
    // negative time gives 0.
    return std::max(0, static_cast<int>(std::ceil(seconds / step - 1e-4f)));
}

void ScenarioRunner::Frames(int n) {
    for (int i = 0; i < n; ++i)
        hooks_.frame();
}

// On failure why says what was wrong and out is left alone. The point is the middle of the
// rectangle at this moment; an object that moves afterwards is not followed.
bool ScenarioRunner::CenterOf(const std::string& path, Vec2& out, std::string& why) {
    GameObject* go = Resolve(path);
    if (!go) {
        why = "no object at " + path;
        return false;
    }
    if (!go->ActiveInHierarchy()) {
        why = path + " is not active";
        return false;
    }
    auto* rt = engine::RectOf(go);
    if (!rt) {
        why = path + " has no rectangle";
        return false;
    }
    engine::Rect r = rt->LocalRect();
    out = rt->LocalToWorld(r.Center());
    return true;
}

bool ScenarioRunner::MovePointer(Vec2 to, float seconds) {
    // At least one frame, so a move of 0 seconds still arrives.
    int n = std::max(1, FramesFor(seconds));
    // Kept apart because pointer_ is overwritten in the loop; each step is measured from the
    // starting point. Over 18 frames, step 9 is halfway and step 18 is the target.
    Vec2 from = pointer_;
    for (int i = 1; i <= n; ++i) {
        pointer_ = Vec2::Lerp(from, to, static_cast<float>(i) / n);
        // With the finger up the position still travels, but no event is sent.
        if (pressed_) engine::EventSystem::PointerMove(pointer_);
        hooks_.frame();
    }
    return true;
}

// Every screen photographed keeps the layout rules. What is only passing through (a slide, a
// dragged item) is not held against it: a fault counts when it is still there, the same, one
// frame later.
void ScenarioRunner::CheckLayout(const std::string& shot) {
    if (!hooks_.layoutFaults) return;
    auto first = hooks_.layoutFaults();
    if (first.empty()) return;
    // This extra frame runs just when the first look found something, so a shot without faults
    // takes no game time here.
    hooks_.frame();
    for (const auto& fault : hooks_.layoutFaults())
        if (std::find(first.begin(), first.end(), fault) != first.end())
            Fail("shot " + shot + ": " + fault);
}

// The expected text is tried as JSON first, then as plain text. So 5 matches a stored 5.0, true
// matches a boolean, and both noodle and 5 match strings holding exactly those characters.
bool ScenarioRunner::ValueMatches(const nlohmann::json& actual, const std::string& expected) {
    auto parsed = engine::ParseJsonBounded(expected);
    if (!parsed.is_discarded()) {
        if (actual.is_number() && parsed.is_number())
            return std::fabs(actual.get<double>() - parsed.get<double>()) < 1e-6;
        if (actual == parsed) return true;
    }
    if (actual.is_string()) return actual.get<std::string>() == expected;
    return false;
}

// Returns true even when the command fails: the failure is already counted by Fail, and the script
// goes on. Fail returns nothing, hence the comma form that reports and leaves in one statement.
// Arguments read by index without a size test must have been supplied with the command.
bool ScenarioRunner::Execute(const ScenarioCommand& c) {
    const auto& a = c.args;
    auto num = [&](size_t i, float def) {
        if (i >= a.size()) return def;
        char* end = nullptr;
        float v = std::strtof(a[i].c_str(), &end);
        // The whole argument has to be a number: 2s falls back to the default, as a missing
        // argument does.
        return (end && *end == 0) ? v : def;
    };
    std::string why;
    Vec2 p;
    if (c.verb == "wait") {
        Frames(FramesFor(num(0, 0)));
    } else if (c.verb == "frames") {
        Frames(static_cast<int>(num(0, 0)));
    } else if (c.verb == "until") {
        float limit = num(1, 30);
        int max = FramesFor(limit);
        // Looks once before a frame has passed and a last time after max frames: the default 30 s
        // at 60 frames a second is 1800 frames, hence up to 1801 looks.
        for (int i = 0; i <= max; ++i) {
            GameObject* go = Resolve(a[0]);
            if (go && go->ActiveInHierarchy()) {
                Ok("until " + a[0]);
                return true;
            }
            hooks_.frame();
        }
        Fail("until " + a[0] + " (not active after " + (a.size() > 1 ? a[1] : std::string("30")) +
             " s)");
    } else if (c.verb == "tap" || c.verb == "tapxy") {
        if (c.verb == "tap") {
            if (!CenterOf(a[0], p, why)) return Fail(c.source + ": " + why), true;
        } else {
            p = {num(0, 0), num(1, 0)};
        }
        pointer_ = p;
        engine::EventSystem::PointerDown(p);
        // The finger stays down for one frame, so the game runs an update between the press and
        // the release.
        hooks_.frame();
        engine::EventSystem::PointerUp(p);
        hooks_.frame();
    } else if (c.verb == "press") {
        if (!CenterOf(a[0], p, why)) return Fail(c.source + ": " + why), true;
        pointer_ = p;
        pressed_ = true;
        engine::EventSystem::PointerDown(p);
        hooks_.frame();
    } else if (c.verb == "release") {
        // Lifts where the finger last was. With no finger down, the command just lets a frame
        // pass.
        if (pressed_) engine::EventSystem::PointerUp(pointer_);
        pressed_ = false;
        hooks_.frame();
    } else if (c.verb == "move") {
        if (!CenterOf(a[0], p, why)) return Fail(c.source + ": " + why), true;
        MovePointer(p, num(1, 0.3f));
    } else if (c.verb == "movexy") {
        // To a canvas point: where the finger must be, when no object marks the spot. A number
        // that does not read is a script error, not a move to 0.
        const float nan = std::nanf("");
        // X and Y default to NaN, so a missing one fails the check below like an unreadable one. S
        // may be left out and is then 0.3 s, but an S that is given and does not read becomes NaN
        // too.
        float x = num(0, nan), y = num(1, nan), s = num(2, a.size() > 2 ? nan : 0.3f);
        if (std::isnan(x) || std::isnan(y) || std::isnan(s))
            return Fail(c.source + ": 'movexy X Y [S]' takes numbers"), true;
        MovePointer({x, y}, s);
    } else if (c.verb == "drag") {
        Vec2 to;
        // Both ends are found before the press, so a bad path leaves no finger down. The target is
        // where the second object stood before the drag began.
        if (!CenterOf(a[0], p, why) || !CenterOf(a[1], to, why))
            return Fail(c.source + ": " + why), true;
        pointer_ = p;
        pressed_ = true;
        engine::EventSystem::PointerDown(p);
        hooks_.frame();
        MovePointer(to, num(2, 0.5f));
        engine::EventSystem::PointerUp(pointer_);
        pressed_ = false;
        hooks_.frame();
    } else if (c.verb == "hold") {
        if (!CenterOf(a[0], p, why)) return Fail(c.source + ": " + why), true;
        // A finger already down is not pressed again; it slides from where it is to the object in
        // the 0.1 s below. A new press starts on the object, and the slide then stays in place.
        if (!pressed_) {
            pointer_ = p;
            pressed_ = true;
            engine::EventSystem::PointerDown(p);
        }
        MovePointer(p, 0.1f);
        int n = FramesFor(num(1, 1));
        for (int i = 0; i < n; ++i) {
            // The move event is repeated each frame although the finger rests, so the game keeps
            // hearing from it. The finger is still down when the command ends; a later release
            // lifts it.
            engine::EventSystem::PointerMove(pointer_);
            hooks_.frame();
        }
    } else if (c.verb == "shot") {
        // The layout is checked even when no pictures are wanted. If the check used a frame, the
        // picture shows the screen after it.
        CheckLayout(a[0]);
        if (shotsDir_.empty()) return true; // screenshots only when asked for
        engine::FileSystem::CreateDirectories(shotsDir_);
        std::string path = engine::FileSystem::Join(shotsDir_, a[0] + ".png");
        if (!hooks_.saveShot || !hooks_.saveShot(path))
            Fail("shot " + a[0] + " could not be saved");
        else
            std::printf("shot: %s\n", path.c_str());
    } else if (c.verb == "log") {
        std::printf("%s\n", a[0].c_str());
    } else if (c.verb == "set" && a[0] == "date") {
        auto date = a.size() == 2 ? ParseDate(a[1]) : std::nullopt;
        if (!date) return Fail(c.source + ": 'set date YYYY-MM-DD'"), true;
        engine::Time::SetDateOverride(*date);
    } else if (c.verb == "set" && a[0] == "save") {
        if (a.size() != 3) return Fail(c.source + ": 'set save POINTER VALUE'"), true;
        auto value = engine::ParseJsonBounded(a[2]);
        // Text that is not JSON is written as a string: 500 goes in as a number, noodle as text.
        if (value.is_discarded()) value = a[2];
        if (!hooks_.writeSave || !hooks_.writeSave(a[1], value))
            return Fail(c.source + ": the save does not take " + a[1] + " " + a[2]), true;
    } else if (c.verb == "set") {
        if (a[0] != "pref" || a.size() != 3)
            return Fail(c.source + ": 'set pref KEY VALUE' or 'set date YYYY-MM-DD'"), true;
        char* end = nullptr;
        long iv = std::strtol(a[2].c_str(), &end, 10);
        // Stored as an int just when the whole text reads as one; 1.5 is kept as the string 1.5,
        // which expect pref still matches as text.
        if (end && *end == 0)
            engine::Prefs::SetInt(a[1], static_cast<int>(iv));
        else
            engine::Prefs::SetString(a[1], a[2]);
        engine::Prefs::Save();
    } else if (c.verb == "expect") {
        const std::string& what = a[0];
        if (what == "active" || what == "inactive") {
            GameObject* go = Resolve(a[1]);
            bool active = go && go->ActiveInHierarchy();
            // The object must exist for either word, so a mistyped path does not pass as inactive;
            // absent is the check for something gone.
            if (go && active == (what == "active"))
                Ok(what + " " + a[1]);
            else
                Fail(what + " " + a[1] + (go ? "" : " (no such object)"));
        } else if (what == "absent") {
            GameObject* go = Resolve(a[1]);
            // An object that can still be found but is marked destroyed counts as gone.
            if (!go || go->IsDestroyed())
                Ok("absent " + a[1]);
            else
                Fail("absent " + a[1] + " (it is there" +
                     (go->ActiveInHierarchy() ? ", active)" : ", inactive)"));
        } else if (what == "text" && a.size() == 3) {
            GameObject* go = Resolve(a[1]);
            std::optional<std::string> t =
                go && hooks_.readText ? hooks_.readText(go) : std::nullopt;
            if (t && *t == a[2])
                Ok("text " + a[1] + " \"" + a[2] + "\"");
            else
                Fail("text " + a[1] + " is \"" + (t ? *t : std::string("<none>")) +
                     "\", expected \"" + a[2] + "\"");
        } else if (what == "save" && a.size() == 3) {
            auto tree = hooks_.readSave ? hooks_.readSave() : std::nullopt;
            if (!tree) return Fail("save " + a[1] + ": no save tree"), true;
            nlohmann::json::json_pointer ptr;
            bool okPtr = true;
            try { // the pointer text is script input; a malformed one is a failed expectation
                ptr = nlohmann::json::json_pointer(a[1]);
            } catch (const nlohmann::json::exception&) {
                okPtr = false;
            }
            // Tested before the lookup, because operator[] on a tree that can be changed would add
            // a missing key as null instead of reporting it.
            if (!okPtr || !tree->contains(ptr))
                return Fail("save " + a[1] + ": no such value"), true;
            const auto& v = (*tree)[ptr];
            if (ValueMatches(v, a[2]))
                Ok("save " + a[1] + " " + a[2]);
            else
                Fail("save " + a[1] + " is " + v.dump() + ", expected " + a[2]);
        } else if (what == "pref" && a.size() == 3) {
            if (!engine::Prefs::HasKey(a[1])) return Fail("pref " + a[1] + " is not set"), true;
            std::string s = engine::Prefs::GetString(a[1], "\x01");
            nlohmann::json actual;
            // The \x01 passed as the default marks that no string came back; the value is then
            // read as a number.
            if (s != "\x01")
                actual = s;
            else {
                float f = engine::Prefs::GetFloat(a[1]);
                int i = engine::Prefs::GetInt(a[1]);
                // If the int and float readings agree the value is shown as an int, so 3 prints as
                // 3; a reading of 0.5 differs from its int and stays a float.
                actual = (static_cast<float>(i) == f) ? nlohmann::json(i) : nlohmann::json(f);
            }
            if (ValueMatches(actual, a[2]))
                Ok("pref " + a[1] + " " + a[2]);
            else
                Fail("pref " + a[1] + " is " + actual.dump() + ", expected " + a[2]);
        } else {
            Fail(c.source + ": unknown expectation");
        }
    }
    return true;
}

int ScenarioRunner::Run(const std::string& text, const std::string& name) {
    auto parsed = ParseScenario(text);
    // A line that does not parse counts as a failure, yet the commands that did parse are still
    // run.
    for (auto& e : parsed.errors)
        Fail(name + " " + e);
    for (auto& c : parsed.commands)
        Execute(c);
    // A script may end with the finger down; it is lifted here so the game is not left in the
    // middle of a press.
    if (pressed_) engine::EventSystem::PointerUp(pointer_);
    std::printf("%d passed, %d failed\n", passed_, failed_);
    std::fflush(stdout);
    return failed_ == 0 ? 0 : 1;
}

namespace {
void DumpNode(std::ostream& out, const GameObject* g, int depth) {
    // An inactive object ends its branch, so the dump holds what is active in the scene, indented
    // two spaces a level.
    if (!g->ActiveInHierarchy()) return;
    out << std::string(depth * 2, ' ') << g->Path() << "\n";
    for (auto& c : g->Children())
        DumpNode(out, c.get(), depth + 1);
}
} // namespace

// Writes the active scene first and the persistent one after it, each under its own heading.
void DumpTree(std::ostream& out) {
    for (auto* scene :
         {engine::SceneManager::ActiveScene(), engine::SceneManager::PersistentScene()}) {
        out << "# scene " << scene->Name() << "\n";
        for (auto& r : scene->Roots())
            DumpNode(out, r.get(), 0);
    }
}

} // namespace app
