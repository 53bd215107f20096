#pragma once
// Small persistent key-value store (int, float, text) in the data folder, written atomically.
#include <map>
#include <string>
#include <variant>

namespace engine {

class Prefs {
public:
    // Loads prefs.json from the folder (a missing or unreadable file starts empty; an unreadable
    // one is kept as prefs.json.bad-<n>). Read-only: nothing is created, moved or written.
    static void Open(const std::string& dataFolder, bool readOnly = false);
    static void Close(); // forgets everything in memory (tests)
    static const std::string& DataFolder();

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the store if anything changed since the last save. Returns false if the write failed;
    // a failure streak is logged once, and FlushIfDirty retries after growing waits.
    static bool Save();
    // Setters save at the end of the frame; the engine calls this. Tests may call Save directly.
    static void FlushIfDirty();

    // Parses the stored text form; garbage yields an empty store and false.
    using Value = std::variant<int, float, std::string>;
    static bool Parse(const std::string& text, std::map<std::string, Value>& out);
    static std::string Serialize(const std::map<std::string, Value>& values);
};

} // namespace engine
