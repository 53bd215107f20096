// Feeds arbitrary bytes to the remote-config reads: as the text of one value read as every type
// the game asks for (and as AdConfigParam), and as a whole values file whose every value is then
// read the same way. Nothing may crash or cast out of range; a record that reads must write back
// and read again as the same record, and a failed read must give exactly the caller's default.
#include "engine/core/Log.h"
#include "services/AdConfigParam.h"
#include "services/RemoteConfigService.h"
#include "services/RemoteValue.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

void ReadEveryType(const std::string& text) {
    using namespace services;
    (void)ParseRemoteValue<bool>(text, true);
    (void)ParseRemoteValue<int32_t>(text, 7);
    (void)ParseRemoteValue<int64_t>(text, 7);
    (void)ParseRemoteValue<float>(text, 0.5f);
    (void)ParseRemoteValue<double>(text, 0.5);
    (void)ParseRemoteValue<std::string>(text, "def");
    (void)ParseRemoteValue<std::vector<std::string>>(text, {"def"});

    const AdConfigParam def;
    AdConfigParam p = ParseRemoteValue<AdConfigParam>(text, def);
    AdConfigParam again = ParseRemoteValue<AdConfigParam>(ToJson(p).dump(), AdConfigParam{1, 2, 3});
    if (!(again == p)) std::abort();
    auto j = nlohmann::json::parse(text, nullptr, false);
    if ((j.is_discarded() || !j.is_object()) && !(p == def)) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::SetQuiet(true), true);
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);
    ReadEveryType(text);

    std::map<std::string, std::string> values;
    if (services::LocalRemoteConfig::ParseValuesFile(text, values)) {
        services::LocalRemoteConfig remote;
        remote.SetDefaults(values);
        for (const auto& key : remote.Keys())
            ReadEveryType(remote.GetValue(key));
        if (!remote.GetValue("\x01no such key").empty()) std::abort();
    }
    return 0;
}
