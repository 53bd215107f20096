/*
 * Reads the canteen's foods, bowls and recipes from JSON assets and answers lookups on them. Each
 * Load fetches its named list through LoadList, then reads the records field by field with the
 * Read helpers. A missing field keeps the default of its struct, while a field of the wrong type
 * or range makes the whole load fail with a logged error, so a caller gets a complete catalogue or
 * none.
 */
#include "modes/canteen/CanteenData.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace SLunch {
namespace {

using nlohmann::json;

// Catalogue numbers stay small; anything else is authoring damage.
constexpr int64_t kMaxNumber = 1'000'000;

// True means "no objection", not "found": a missing key leaves out as it was. An explicit null is
// refused here, unlike in the text and list readers.
bool ReadInt(const json& j, const char* key, int32_t& out) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_number_integer()) return false;
    int64_t v = it->get<int64_t>();
    // The check is done in 64 bits, before the cast, so a large value is refused rather than cut
    // down to 32 bits.
    if (v < -kMaxNumber || v > kMaxNumber) return false;
    out = static_cast<int32_t>(v);
    return true;
}

bool ReadText(const json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// Entries are appended as they are read, so out may be half filled on failure; ReadFood then drops
// the whole record.
bool ReadTexts(const json& j, const char* key, std::vector<std::string>& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return true;
    if (!it->is_array()) return false;
    for (const auto& e : *it) {
        if (!e.is_string()) return false;
        out.push_back(e.get<std::string>());
    }
    return true;
}

bool ReadPositions(const json& j, const char* key, std::vector<engine::Vec2>& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return true;
    if (!it->is_array()) return false;
    for (const auto& e : *it) {
        // A position is exactly two numbers, [x, y]; whole numbers are accepted and become floats.
        if (!e.is_array() || e.size() != 2 || !e[0].is_number() || !e[1].is_number()) return false;
        out.push_back({e[0].get<float>(), e[1].get<float>()});
    }
    return true;
}

// max is the highest value accepted, itself included. Reading into a separate integer keeps out
// untouched until the range check has passed; a missing key checks and keeps the current value.
template <typename E> bool ReadEnum(const json& j, const char* key, E& out, int32_t max) {
    int32_t v = static_cast<int32_t>(out);
    if (!ReadInt(j, key, v) || v < 0 || v > max) return false;
    out = static_cast<E>(v);
    return true;
}

// The reads are chained with &&, so the first bad field ends the reading and the record is given
// up.
std::optional<Tray::FoodItemData> ReadFood(const json& j) {
    if (!j.is_object()) return std::nullopt;
    Tray::FoodItemData d;
    bool ok =
        ReadInt(j, "ID", d.ID) && ReadText(j, "FoodName", d.FoodName) &&
        ReadText(j, "ToolFull", d.ToolFull) && ReadText(j, "EndSmallPhase", d.EndSmallPhase) &&
        ReadText(j, "EndBigPhase", d.EndBigPhase) && ReadTexts(j, "SmallPhases", d.SmallPhases) &&
        ReadTexts(j, "BigPhases", d.BigPhases) &&
        ReadPositions(j, "SmallPhasesPos", d.SmallPhasesPos) &&
        ReadPositions(j, "BigPhasesPos", d.BigPhasesPos) &&
        ReadEnum(j, "Emotion", d.Emotion, static_cast<int32_t>(EmotionType::Spicy)) &&
        ReadEnum(j, "EatSound", d.EatSound, static_cast<int32_t>(SoundType::Open)) &&
        ReadInt(j, "LevelUnlock", d.LevelUnlock) && ReadInt(j, "UnlockValue", d.UnlockValue) &&
        ReadInt(j, "BonusValue", d.BonusValue);
    if (!ok) return std::nullopt;
    return d;
}

// Returns a copy of the list, since the loaded document ends with this function. A root that is
// not an object is treated like a missing list.
std::optional<json> LoadList(const std::string& path, const char* listKey) {
    auto j = engine::AssetStore::LoadJson(path);
    if (!j) return std::nullopt;
    auto it = j->is_object() ? j->find(listKey) : j->end();
    if (it == j->end() || !it->is_array()) {
        engine::Log::Error("Malformed asset {0}: no {1} list", path, listKey);
        return std::nullopt;
    }
    return *it;
}

} // namespace

namespace Tray {

// The last big phase doubles as the drink's icon; a food without big phases gives an empty name.
std::string FoodItemData::GetIconDrink() const {
    return BigPhases.empty() ? std::string() : BigPhases.back();
}

// Told from the picture's name alone, so renaming the last big phase's picture can change the
// answer.
bool FoodItemData::IsBoxedDrink() const {
    return !BigPhases.empty() && BigPhases.back().ends_with("_0");
}

// Phases count from 1 and are clamped to the list. With three pictures, phase 0 or 1 gives the
// first, 2 the second, and 3 or more the third; endPicture is used only when the list is empty.
std::string PhasePicture(const std::vector<std::string>& phases, int32_t phase,
                         const std::string& endPicture) {
    if (phases.empty()) return endPicture;
    auto last = static_cast<int32_t>(phases.size()) - 1;
    return phases[static_cast<size_t>(std::clamp(phase - 1, 0, last))];
}

std::optional<engine::Vec2> PhasePosition(const std::vector<engine::Vec2>& positions) {
    if (positions.empty()) return std::nullopt;
    return positions.front();
}

// The first match wins, so a food appended later under an ID already present is not found. Null
// entries are skipped, as an added collection may hold them.
FoodItemPtr FoodItemSO::GetFoodItemByID(int32_t id) const {
    for (const auto& f : _foodItems)
        if (f && f->ID == id) return f;
    return nullptr;
}

void FoodItemSO::AddFoodItemDataCollection(const std::vector<FoodItemPtr>& list) {
    _foodItems.insert(_foodItems.end(), list.begin(), list.end());
}

std::optional<FoodItemSO> FoodItemSO::FromJson(const json& list, const std::string& what) {
    FoodItemSO so;
    for (const auto& e : list) {
        auto food = ReadFood(e);
        if (!food) {
            engine::Log::Error("Malformed asset {0}: a food record is unreadable", what);
            return std::nullopt;
        }
        so._foodItems.push_back(std::make_shared<const FoodItemData>(std::move(*food)));
    }
    return so;
}

std::optional<FoodItemSO> FoodItemSO::Load(const std::string& path) {
    auto list = LoadList(path, "_foodItems");
    if (!list) return std::nullopt;
    return FromJson(*list, path);
}

} // namespace Tray

void CanteenDataConfig::SetCanteenDataConfigCollection(std::vector<BowlFoodData> list) {
    _bowlFoodDatas = std::move(list);
}

std::optional<CanteenDataConfig> CanteenDataConfig::Load(const std::string& path) {
    auto list = LoadList(path, "_bowlFoodDatas");
    if (!list) return std::nullopt;
    CanteenDataConfig config;
    for (const auto& e : *list) {
        BowlFoodData b;
        bool ok = e.is_object() && ReadInt(e, "Id", b.Id) && ReadText(e, "FoodName", b.FoodName) &&
                  ReadText(e, "PieceSprite", b.PieceSprite) &&
                  ReadText(e, "FullSprite", b.FullSprite) &&
                  ReadText(e, "UsedSprite", b.UsedSprite) &&
                  ReadText(e, "LockedSprite", b.LockedSprite) &&
                  ReadText(e, "soundPick", b.soundPick) && ReadText(e, "soundDrop", b.soundDrop);
        if (!ok) {
            engine::Log::Error("Malformed asset {0}: a bowl record is unreadable", path);
            return std::nullopt;
        }
        config._bowlFoodDatas.push_back(std::move(b));
    }
    // Bowls end up in Id order whatever the order in the asset, and a stable sort keeps equal Ids
    // in file order. A list given through SetCanteenDataConfigCollection is not sorted.
    if (config._bowlFoodDatas.size() > 1)
        std::stable_sort(config._bowlFoodDatas.begin(), config._bowlFoodDatas.end(),
                         [](const BowlFoodData& a, const BowlFoodData& b) { return a.Id < b.Id; });
    return config;
}

// The pointer leads into _recipes, so it holds only while that vector is unchanged.
const RecipeData* RecipeDataConfig::GetRecipeByID(int32_t id) const {
    for (const auto& r : _recipes)
        if (r.ResultId == id) return &r;
    return nullptr;
}

// Rebuilds each text from the ids: {3, 7} becomes "3;7", the form ConvertStringToListInt reads. A
// recipe without ids ends with an empty text, whatever it held before.
void RecipeDataConfig::SetPara() {
    for (auto& r : _recipes) {
        std::string text;
        for (size_t i = 0; i < r.IngredientIds.size(); ++i) {
            if (i) text += ';';
            text += std::to_string(r.IngredientIds[i]);
        }
        r.Ingredients = std::move(text);
    }
}

// Parts that are not whole numbers are dropped without a word: "3; 7;;x" gives {3, 7}.
std::vector<int32_t> RecipeDataConfig::ConvertStringToListInt(const std::string& text) {
    std::vector<int32_t> out;
    size_t start = 0;
    // With end at the text's size, start moves one past it and the loop ends; an empty text makes
    // one pass and yields nothing.
    while (start <= text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        std::string_view part(text.data() + start, end - start);
        while (!part.empty() && part.front() == ' ')
            part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ')
            part.remove_suffix(1);
        int32_t v = 0;
        auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        // from_chars stops at the first character it cannot use, so "12a" parses as 12; requiring
        // p to reach the end rejects it. A number too big for 32 bits is rejected through ec.
        if (!part.empty() && ec == std::errc() && p == part.data() + part.size()) out.push_back(v);
        start = end + 1;
    }
    return out;
}

std::optional<RecipeDataConfig> RecipeDataConfig::Load(const std::string& path) {
    auto list = LoadList(path, "_recipes");
    if (!list) return std::nullopt;
    RecipeDataConfig config;
    for (const auto& e : *list) {
        RecipeData r;
        bool ok = e.is_object() && ReadInt(e, "ResultId", r.ResultId) &&
                  ReadText(e, "ResultName", r.ResultName) &&
                  ReadText(e, "Ingredients", r.Ingredients);
        // The ids are optional. find is called only on an object; for other records ok is already
        // false.
        auto ids = e.is_object() ? e.find("IngredientIds") : e.end();
        if (ok && ids != e.end()) {
            ok = ids->is_array();
            // When IngredientIds is not an array, the loop runs over an empty one and the error is
            // reported below.
            for (const auto& v : ok ? *ids : json::array()) {
                if (!v.is_number_integer()) {
                    ok = false;
                    break;
                }
                r.IngredientIds.push_back(v.get<int32_t>());
            }
        }
        if (!ok) {
            engine::Log::Error("Malformed asset {0}: a recipe is unreadable", path);
            return std::nullopt;
        }
        config._recipes.push_back(std::move(r));
    }
    return config;
}

} // namespace SLunch
