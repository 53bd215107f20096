#pragma once
// Drives the real game from a scenario script: taps, drags, waits, expectations and screenshots.
// Each expectation prints "ok: ..." or "FAIL: ..."; the run ends with "N passed, N failed".
#include "app/scenario/ScenarioScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace app {

class ScenarioRunner {
public:
    struct Hooks {
        std::function<void()> frame;         // advance one frame
        std::function<float()> frameSeconds; // length of a frame
        std::function<std::optional<std::string>(engine::GameObject*)> readText;
        std::function<std::optional<nlohmann::json>()> readSave; // the save tree as JSON
        std::function<bool(const std::string& path)> saveShot;   // PNG of the current frame
        std::function<bool(const std::string& pointer, const nlohmann::json& value)> writeSave;
        // Checked at every screenshot: what the screen on show breaks of the layout rules.
        std::function<std::vector<std::string>()> layoutFaults;
    };

    explicit ScenarioRunner(Hooks hooks, std::string shotsDir = {});
    // Runs every command; returns the process exit code (0 when all passed and all ran).
    int Run(const std::string& scriptText, const std::string& scriptName);
    int Passed() const { return passed_; }
    int Failed() const { return failed_; }

    // Resolves a PATH as scripts write it (active scene first, then persistent objects).
    static engine::GameObject* Resolve(const std::string& path);
    // Compares a JSON value with a script's VALUE text (JSON when it parses, else a string).
    static bool ValueMatches(const nlohmann::json& actual, const std::string& expected);

private:
    bool Execute(const ScenarioCommand& c);
    void Ok(const std::string& what);
    void Fail(const std::string& what);
    void Frames(int n);
    int FramesFor(float seconds) const;
    bool CenterOf(const std::string& path, engine::Vec2& out, std::string& why);
    bool MovePointer(engine::Vec2 to, float seconds);
    void CheckLayout(const std::string& shot);

    Hooks hooks_;
    std::string shotsDir_;
    int passed_ = 0, failed_ = 0;
    bool pressed_ = false;
    engine::Vec2 pointer_;
};

// Prints the active object tree with paths (for writing scripts).
void DumpTree(std::ostream& out);

} // namespace app
