#pragma once
// Scenario scripts: one command a line, '#' starts a comment, arguments split on spaces with
// "double quotes" for texts that hold spaces.
#include "engine/core/Platform.h"

#include <optional>
#include <string>
#include <vector>

namespace app {

struct ScenarioCommand {
    int line = 0;
    std::string verb;
    std::vector<std::string> args;
    std::string source; // the line as written, for messages
};

struct ScenarioParse {
    std::vector<ScenarioCommand> commands;
    std::vector<std::string> errors; // "line N: ..." for unknown verbs and wrong argument counts
};

ScenarioParse ParseScenario(const std::string& text);

// The command-line arguments a script asks for on its first line ("#!args --demo home"), split
// as commands are; none without such a line. False (with error set) for an unclosed quote.
bool ScenarioArguments(const std::string& text, std::vector<std::string>& out, std::string& error);

// "YYYY-MM-DD" as a calendar date at noon, or none when it is not a real day.
std::optional<engine::CalendarDate> ParseDate(const std::string& text);

} // namespace app
