#pragma once
// The wardrobe catalogues: one data asset per kind of item ("SO/ItemDecor/hair", ... "pet"),
// {"typeItem": 0, "dataSkin": [{"id": 0, "name": "hair/0", "typeUnlock": 0, "price": 0,
// "sprite": "", "icon": "icon_hair0"}, ...]}. For hair, body, hat and pet the name is the skin of
// the character's skeleton; the hat list holds id -1, no hat. Records are kept ordered by id.
#include "core/SaveEnums.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How a wardrobe item is obtained.
enum class TypeUnlockItemDecor : int32_t {
    free = 0,
    coin = 1,
    loginreward = 2,
    gacha = 3,
    ad = 4,
    starter = 6,
    dailyMission = 7,
    level = 8
};

inline constexpr std::array<TypeItemDecor, 6> kAllItemDecorTypes = {
    TypeItemDecor::hair,  TypeItemDecor::body, TypeItemDecor::hat,
    TypeItemDecor::table, TypeItemDecor::bg,   TypeItemDecor::pet};

struct ItemDecorData {
    int32_t id = 0;
    std::string name; // skin name (hair, body, hat, pet) or a label
    TypeUnlockItemDecor typeUnlock = TypeUnlockItemDecor::free;
    int32_t price = 0;  // coins, for coin items
    std::string sprite; // the full picture (table, background)
    std::string icon;   // the list and popup picture
};

struct DataItemDecor {
    static constexpr const char* Folder = "SO/ItemDecor/";

    TypeItemDecor typeItem = TypeItemDecor::hair;
    std::vector<ItemDecorData> dataSkin; // ordered by id
    std::vector<std::string> _icons, _sprites;

    // The first item with that id, or null.
    const ItemDecorData* Find(int32_t id) const;
    // The item worn when nothing (or nothing known) is equipped: the lowest id (for hats, -1).
    const ItemDecorData* Default() const;

    // Authoring: adds a coin record (price 2000) for every picture index no record has as id,
    // then sorts by id, logging each record.
    void AddMissingItemData();

    // The asset of a kind: "SO/ItemDecor/" + its name.
    static std::string PathFor(TypeItemDecor type);
    // Loaded and checked: records with a negative price or a repeated id are dropped (logged);
    // none (logged) when the asset is missing, malformed or names another kind than `expected`.
    static std::optional<DataItemDecor> Load(TypeItemDecor expected);
    static std::optional<DataItemDecor> FromJson(const nlohmann::json& j, const std::string& what);
};

void from_json(const nlohmann::json& j, ItemDecorData& d);

bool IsItemDecorType(int32_t value);
std::string_view ToString(TypeItemDecor type);
std::string_view ToString(TypeUnlockItemDecor type);
