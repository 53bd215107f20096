#pragma once
// Appends one JSON record per line to a file in the data folder (analytics and attribution logs).
#include <nlohmann/json.hpp>

#include <string>

namespace services {

// The file's full path in the data folder, or empty when no data folder is open.
std::string DataFolderFile(const std::string& fileName);
// Appends record as one line; false (logged once per path) when the file cannot be written.
bool AppendJsonLine(const std::string& path, const nlohmann::ordered_json& record);

} // namespace services
