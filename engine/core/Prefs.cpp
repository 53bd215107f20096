/*
 * Keeps the settings in a map in memory and stores them as one JSON file. Open() resets the shared
 * state and fills it through Parse(); the setters change the map and mark it dirty. FlushIfDirty()
 * passes a dirty store to Save(), which writes the text from Serialize() atomically. A failed
 * write leaves the store dirty and sets the time before which FlushIfDirty() does not try again.
 */
#include "engine/core/Prefs.h"

#include "engine/core/FileSystem.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {
struct PrefsState {
    // Empty while the store is closed or was opened without a folder; Save() then writes nothing
    // and reports success.
    std::string folder;
    std::map<std::string, Prefs::Value> values;
    // Cleared by a successful write or when the whole state is reset.
    bool dirty = false;
    bool readOnly = false;
    // A file that cannot be written is retried with a growing wait, and each streak of failures
    // is logged once (FlushIfDirty runs every frame).
    int failures = 0;
    // In Time::UnscaledNow() seconds; consulted only while failures is above 0.
    double retryAt = 0;
};
PrefsState& S() {
    static PrefsState s;
    return s;
}
std::string PrefsPath() {
    return FileSystem::Join(S().folder, "prefs.json");
}
// A float beyond the float range would read as infinite, which the file cannot hold.
bool FitsFloat(double d) {
    return std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max();
}
void Set(const std::string& key, Prefs::Value v) {
    auto& s = S();
    auto it = s.values.find(key);
    // Setting the same value again must not mark the store dirty, or a setter called every frame
    // would cause a write every frame. The comparison includes the type, so int 1 over float 1.0
    // is a change.
    if (it != s.values.end() && it->second == v) return;
    s.values[key] = std::move(v);
    s.dirty = true;
}
} // namespace

void Prefs::Open(const std::string& dataFolder, bool readOnly) {
    auto& s = S();
    // Drops the values, the dirty flag and the failure streak of the previous store, so changes
    // not yet saved are lost here.
    s = PrefsState{};
    s.folder = dataFolder;
    s.readOnly = readOnly;
    if (dataFolder.empty()) return;
    if (!readOnly) FileSystem::CreateDirectories(dataFolder);
    auto text = FileSystem::ReadFile(PrefsPath());
    // A file that could not be read at all is skipped without a warning, as on a first start.
    // Read-only mode still parses, but leaves a bad file where it is.
    if (text && !Parse(*text, s.values) && !readOnly) {
        // Numbered like unreadable saves, so a second bad file never replaces the first.
        std::string aside;
        // Takes the first free number from 1 to 999. If none is free, aside stays empty and
        // nothing is renamed.
        for (int n = 1; n < 1000 && aside.empty(); ++n)
            if (!FileSystem::Exists(PrefsPath() + ".bad-" + std::to_string(n)))
                aside = PrefsPath() + ".bad-" + std::to_string(n);
        Log::Warning("Prefs file is unreadable, starting with defaults; kept as {0}", aside);
        if (!aside.empty()) FileSystem::RenameFile(PrefsPath(), aside);
    }
}

void Prefs::Close() {
    S() = PrefsState{};
}

// The reference stays valid, but its text changes with the next Open() or Close().
const std::string& Prefs::DataFolder() {
    return S().folder;
}

int Prefs::GetInt(const std::string& key, int defaultValue) {
    auto it = S().values.find(key);
    if (it == S().values.end()) return defaultValue;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    // Cuts toward zero: a stored 2.9 reads as 2.
    if (auto* f = std::get_if<float>(&it->second)) return static_cast<int>(*f);
    return defaultValue;
}
float Prefs::GetFloat(const std::string& key, float defaultValue) {
    auto it = S().values.find(key);
    if (it == S().values.end()) return defaultValue;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    // A float has 24 significant bits, so larger ints may round: 16777217 reads as 16777216.
    if (auto* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
    return defaultValue;
}
std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    auto it = S().values.find(key);
    if (it == S().values.end()) return defaultValue;
    // Numbers are not turned into text; a key that holds one gives the default.
    if (auto* t = std::get_if<std::string>(&it->second)) return *t;
    return defaultValue;
}
void Prefs::SetInt(const std::string& key, int value) {
    Set(key, value);
}
void Prefs::SetFloat(const std::string& key, float value) {
    // Written out, NaN or infinity would make the whole file unreadable at the next start.
    if (!std::isfinite(value)) {
        Log::Warning("Prefs {0}: {1} is not a number that can be stored; ignored", key, value);
        return;
    }
    Set(key, value);
}
void Prefs::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}
bool Prefs::HasKey(const std::string& key) {
    return S().values.count(key) != 0;
}
void Prefs::DeleteKey(const std::string& key) {
    // erase() returns how many entries went, so deleting an absent key causes no write.
    if (S().values.erase(key)) S().dirty = true;
}
void Prefs::DeleteAll() {
    if (!S().values.empty()) S().dirty = true;
    S().values.clear();
}

bool Prefs::Save() {
    auto& s = S();
    if (s.folder.empty() || s.readOnly) return true; // in-memory only
    AtomicWriteOptions quiet;
    // The failure is reported below, once per streak, instead of on each try.
    quiet.logFailures = false;
    if (!FileSystem::WriteFileAtomic(PrefsPath(), Serialize(s.values), quiet)) {
        if (s.failures++ == 0)
            Log::Error("Cannot write the settings file {0}; retrying with growing waits",
                       PrefsPath());
        // 0.5 s, 1 s, 2 s, ... up to a minute between tries.
        double wait = std::min(60.0, 0.5 * std::pow(2.0, std::min(s.failures - 1, 7)));
        // failures is already raised, so the first failure waits 0.5 * 2^0 = 0.5 s and the seventh
        // 0.5 * 2^6 = 32 s. The eighth would wait 64 s and is held at 60; the exponent stops
        // growing at 7.
        s.retryAt = Time::UnscaledNow() + wait;
        return false;
    }
    if (s.failures > 0) Log::Info("Settings file written again after {0} failed tries", s.failures);
    s.failures = 0;
    s.dirty = false;
    return true;
}

void Prefs::FlushIfDirty() {
    auto& s = S();
    if (!s.dirty) return;
    // Only this path waits; a direct call to Save() tries at once.
    if (s.failures > 0 && Time::UnscaledNow() < s.retryAt) return;
    Save();
}

bool Prefs::Parse(const std::string& text, std::map<std::string, Value>& out) {
    out.clear();
    bool tooDeep = false;
    auto j = ParseJsonBounded(text, &tooDeep);
    if (tooDeep) Log::Warning("Prefs text nested deeper than {0}; refused", kJsonMaxDepth);
    if (j.is_discarded() || !j.is_object()) return false;
    for (auto& [k, v] : j.items()) {
        // Each entry must be an object with a type tag "t" and a value "v". One bad entry refuses
        // the whole text and drops those already read, so a caller never gets half a store.
        if (!v.is_object() || !v.contains("t") || !v.contains("v") || !v["t"].is_string()) {
            out.clear();
            return false;
        }
        const auto& t = v["t"].get_ref<const std::string&>();
        const auto& val = v["v"];
        // The tag decides which values are accepted: "i" refuses 1.5, while "f" also takes a whole
        // number such as 3.
        if (t == "i" && val.is_number_integer()) {
            // Read unsigned numbers as such: past INT64_MAX they would wrap to negatives.
            const bool inRange =
                val.is_number_unsigned()
                    ? val.get<uint64_t>() <= uint64_t{INT32_MAX}
                    : val.get<int64_t>() >= INT32_MIN && val.get<int64_t>() <= INT32_MAX;
            if (!inRange) {
                out.clear();
                return false;
            }
            out[k] = static_cast<int>(val.get<int64_t>());
        } else if (t == "f" && val.is_number() && FitsFloat(val.get<double>())) {
            out[k] = val.get<float>();
        } else if (t == "s" && val.is_string()) {
            out[k] = val.get<std::string>();
        } else {
            out.clear();
            return false;
        }
    }
    return true;
}

std::string Prefs::Serialize(const std::map<std::string, Value>& values) {
    // Starts as an object so that an empty store is written as {}; a default json value would come
    // out as null, which Parse() refuses.
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : values) {
        if (auto* i = std::get_if<int>(&v))
            j[k] = {{"t", "i"}, {"v", *i}};
        else if (auto* f = std::get_if<float>(&v))
            j[k] = {{"t", "f"}, {"v", *f}};
        else
            j[k] = {{"t", "s"}, {"v", std::get<std::string>(v)}};
    }
    // With the replace handler, invalid UTF-8 in a key or text becomes U+FFFD instead of making
    // dump() throw, so one bad string does not stop the save.
    return j.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
}

} // namespace engine
