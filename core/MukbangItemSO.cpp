/*
 * Reads edible item assets into records of the right kind and answers questions about their
 * pictures. A static map ties each "Type" text to a reader; Load and LoadFolder fetch the JSON,
 * find the reader and pass both to ReadAs, which builds the record and names it after the path. A
 * kind must therefore be registered before its assets are loaded.
 */
#include "core/MukbangItemSO.h"

#include "core/CookMukbangItemSO.h"
#include "engine/core/AssetStore.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <map>

namespace {
template <typename T> std::shared_ptr<MukbangItemSO> Read(const nlohmann::json& j) {
    auto so = std::make_shared<T>();
    // The overload is picked by T, and its exceptions pass through to ReadAs.
    from_json(j, *so);
    return so;
}

// The map is built on first use, so RegisterKind also works when called while other static objects
// are being initialised.
std::map<std::string, MukbangItemSO::Reader>& Kinds() {
    static std::map<std::string, MukbangItemSO::Reader> kinds = {
        {"MukbangItemSO", Read<MukbangItemSO>},
        {CookMukbangItemSO::Kind, Read<CookMukbangItemSO>},
    };
    return kinds;
}

// Gives empty text for a non-object and for a "Type" that is missing or not a string, so such
// assets cause no exception here.
std::string KindOf(const nlohmann::json& j) {
    auto t = j.is_object() ? j.find("Type") : j.end();
    return t != j.end() && t->is_string() ? t->get<std::string>() : std::string();
}

std::shared_ptr<MukbangItemSO> ReadAs(const MukbangItemSO::Reader& reader, const nlohmann::json& j,
                                      const std::string& path) {
    // Only JSON exceptions become a logged error; anything else a registered reader throws reaches
    // the caller. The reader must return a record, as the name is set through it at once.
    try {
        auto so = reader(j);
        so->name = AssetNameOf(path);
        return so;
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error("Malformed asset {0}: {1}", path, e.what());
        return nullptr;
    }
}
} // namespace

std::string AssetNameOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool NameEndsWith(const std::string& name, const std::string& suffix) {
    return name.ends_with(suffix);
}

std::string MukbangItemSO::GetIcon() const {
    return Steps.empty() ? std::string() : Steps.back();
}

bool MukbangItemSO::HasLastFrame() const {
    return !Steps.empty() && NameEndsWith(Steps.front(), "_99");
}

bool MukbangItemSO::HasBox() const {
    return !Steps.empty() && NameEndsWith(Steps.back(), "_0");
}

// cup_99, cup_1 gives 2 - 1 = 1 bite. An empty list has no leftover and gives 0, never -1.
int32_t MukbangItemSO::BitesToFinish() const {
    auto n = static_cast<int32_t>(Steps.size());
    return HasLastFrame() ? n - 1 : n;
}

// Registering a type again replaces its former reader.
void MukbangItemSO::RegisterKind(const std::string& type, Reader reader) {
    Kinds()[type] = std::move(reader);
}

bool MukbangItemSO::IsKnownKind(const std::string& type) {
    return Kinds().count(type) > 0;
}

std::shared_ptr<MukbangItemSO> MukbangItemSO::Load(const std::string& path) {
    auto j = engine::AssetStore::LoadJson(path);
    if (!j) return nullptr;
    auto kind = Kinds().find(KindOf(*j));
    if (kind == Kinds().end()) {
        engine::Log::Error("Asset {0} is not an edible item (Type \"{1}\")", path, KindOf(*j));
        return nullptr;
    }
    return ReadAs(kind->second, *j, path);
}

std::vector<std::shared_ptr<MukbangItemSO>> MukbangItemSO::LoadFolder(const std::string& folder) {
    std::vector<std::shared_ptr<MukbangItemSO>> out;
    for (auto& path : engine::AssetStore::ListFolder(folder)) {
        auto j = engine::AssetStore::LoadJson(path);
        if (!j) continue;
        auto kind = Kinds().find(KindOf(*j));
        if (kind == Kinds().end()) continue;
        if (auto so = ReadAs(kind->second, *j, path)) out.push_back(std::move(so));
    }
    return out;
}

void from_json(const nlohmann::json& j, MukbangItemSO& so) {
    so.Emotion = static_cast<EmotionType>(engine::JsonInt32Or(j, "Emotion", 0));
    so.EatSound = static_cast<SoundType>(engine::JsonInt32Or(j, "EatSound", 0));
    // Missing steps give an empty list, but steps that are not a list of strings throw, which
    // ReadAs catches.
    so.Steps = j.value("Steps", std::vector<std::string>{});
}
