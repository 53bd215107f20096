/*
 * Turns scenario text into checked commands and reads two smaller formats: the first-line
 * arguments and calendar dates. ParseScenario takes each line through StripComment, Tokenize and
 * then the Verbs table, so a line ends as one command, one error or nothing, and parsing goes on
 * after an error. ScenarioArguments shares Tokenize but not StripComment, since the line it wants
 * begins with '#'. ParseDate stands alone, and the only lasting state is constant tables.
 */
#include "app/scenario/ScenarioScript.h"

#include <map>
#include <sstream>

namespace app {
namespace {
// Inclusive bounds on the arguments after the verb: {1, 2} for move accepts one or two.
struct Arity {
    int min, max;
};
// expect takes its own sub-verb; its arity is checked by the runner.
const std::map<std::string, Arity>& Verbs() {
    static const std::map<std::string, Arity> v = {
        {"wait", {1, 1}},  {"frames", {1, 1}}, {"until", {1, 2}},   {"tap", {1, 1}},
        {"tapxy", {2, 2}}, {"press", {1, 1}},  {"release", {0, 0}}, {"move", {1, 2}},
        {"drag", {2, 3}},  {"hold", {2, 2}},   {"shot", {1, 1}},    {"expect", {2, 3}},
        {"set", {2, 3}},   {"log", {1, 1}},    {"movexy", {2, 3}},
    };
    return v;
}

// Appends to out without clearing it, and on an unclosed quote leaves the tokens found so far, so
// callers must drop them. A quote opens a quoted token only where a token starts; inside one, a
// backslash keeps the next character as it is, so "a\"b" gives a"b.
bool Tokenize(const std::string& line, std::vector<std::string>& out, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        if (i >= line.size()) break;
        if (line[i] == '"') {
            std::string tok;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '\\' && i < line.size()) {
                    tok += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    tok += c;
                }
            }
            if (!closed) {
                error = "unclosed quote";
                return false;
            }
            // Pushed even when empty, so "" counts as an argument.
            out.push_back(tok);
        } else {
            size_t j = i;
            while (j < line.size() && line[j] != ' ' && line[j] != '\t')
                ++j;
            out.push_back(line.substr(i, j - i));
            i = j;
        }
    }
    return true;
}

std::string StripComment(const std::string& line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        // A quote after a backslash doesn't toggle, so a '#' later in the same quoted text is
        // still kept.
        if (line[i] == '"' && (i == 0 || line[i - 1] != '\\')) quoted = !quoted;
        if (line[i] == '#' && !quoted) return line.substr(0, i);
    }
    return line;
}
} // namespace

ScenarioParse ParseScenario(const std::string& text) {
    ScenarioParse out;
    std::istringstream in(text);
    std::string raw;
    int n = 0;
    while (std::getline(in, raw)) {
        // Blank and comment lines count too, so error numbers match the script as written.
        ++n;
        // getline leaves the '\r' of a CRLF ending, and Tokenize would keep it as part of the last
        // argument.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::string line = StripComment(raw);
        std::vector<std::string> tok;
        std::string err;
        if (!Tokenize(line, tok, err)) {
            out.errors.push_back("line " + std::to_string(n) + ": " + err);
            continue;
        }
        if (tok.empty()) continue;
        auto it = Verbs().find(tok[0]);
        if (it == Verbs().end()) {
            out.errors.push_back("line " + std::to_string(n) + ": unknown command '" + tok[0] +
                                 "'");
            continue;
        }
        int argc = static_cast<int>(tok.size()) - 1;
        if (argc < it->second.min || argc > it->second.max) {
            out.errors.push_back("line " + std::to_string(n) + ": wrong number of arguments for " +
                                 tok[0]);
            continue;
        }
        ScenarioCommand cmd;
        cmd.line = n;
        cmd.verb = tok[0];
        cmd.args.assign(tok.begin() + 1, tok.end());
        cmd.source = raw;
        out.commands.push_back(std::move(cmd));
    }
    return out;
}

bool ScenarioArguments(const std::string& text, std::vector<std::string>& out, std::string& error) {
    out.clear();
    // With no newline, find returns npos and substr takes the whole text.
    std::string first = text.substr(0, text.find('\n'));
    if (!first.empty() && first.back() == '\r') first.pop_back();
    constexpr std::string_view prefix = "#!args";
    if (!first.starts_with(prefix)) return true;
    std::string rest = first.substr(prefix.size());
    if (!rest.empty() && rest[0] != ' ' && rest[0] != '\t') return true; // "#!argsX": a comment
    if (!Tokenize(rest, out, error)) {
        out.clear();
        return false;
    }
    return true;
}

std::optional<engine::CalendarDate> ParseDate(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    // Checking digits first means stoi below can't throw or take a sign.
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    int y = std::stoi(text.substr(0, 4)), m = std::stoi(text.substr(5, 2)),
        d = std::stoi(text.substr(8, 2));
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // The month must be in range before it indexes days.
    if (y < 1 || m < 1 || m > 12 || d < 1) return std::nullopt;
    // February 2028 allows 28 + 1 = 29 days; 2100 divides by 100 but not by 400, so it allows 28.
    if (d > days[m - 1] + (m == 2 && leap ? 1 : 0)) return std::nullopt;
    return engine::CalendarDate{y, m, d, 12, 0, 0};
}

} // namespace app
