#pragma once
// The room decoration catalogues: one data asset per room place ("SO/ItemRoom/<kind>", e.g.
// {"Type": "DataItemRoom", "TypeItem": 4, "dataSkin": [{"id": 0, "name": "Peach Gaming Chair",
// "typeUnlock": 1, "price": 300, "sprite": "room_chair_0", "icon": "room_chair_0_icon"}]}).
// tools/roomart/make_room_art.py writes them with the art.
#include "core/ItemDecorData.h"
#include "core/SaveEnums.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace RoomDecor {

inline constexpr int kRoomKindCount = 8;
// The eight room places in the order of their enumeration (the store lists them so).
inline constexpr std::array<TypeRoomDecor, kRoomKindCount> kRoomKinds = {
    TypeRoomDecor::bg,        TypeRoomDecor::nightstand, TypeRoomDecor::tree,
    TypeRoomDecor::table,     TypeRoomDecor::chair,      TypeRoomDecor::floor,
    TypeRoomDecor::walllight, TypeRoomDecor::pillow};

// "bg", "nightstand", ... (the catalogue's asset name); "?" outside the kind.
std::string_view ToString(TypeRoomDecor type);
bool IsRoomKind(int32_t value);

struct ItemRoomData {
    int32_t id = 0; // unique within its kind
    std::string name;
    TypeUnlockItemDecor typeUnlock = TypeUnlockItemDecor::coin; // the store sells coin and ad
    int32_t price = 0;                                          // coins, for a coin item
    std::string sprite;                                         // the piece in the room
    std::string icon;                                           // the store cell's picture
};

struct DataItemRoom {
    static constexpr const char* Kind = "DataItemRoom";
    static constexpr const char* Folder = "SO/ItemRoom/";
    static constexpr int32_t DefaultPrice = 300;

    TypeRoomDecor TypeItem = TypeRoomDecor::bg;
    std::vector<ItemRoomData> dataSkin;
    std::vector<std::string> _icons, _sprites; // authoring only

    // Authoring: one coin record per icon (id = index, DefaultPrice), with the sprite at the
    // same index where there is one.
    void SetItem();

    // "SO/ItemRoom/<kind>".
    static std::string PathOf(TypeRoomDecor type);
    // One catalogue; none (logged) when missing, of another kind or of a kind outside the room.
    // Records with a negative price or without a picture are dropped with a warning.
    static std::shared_ptr<DataItemRoom> Load(const std::string& path);
};

void from_json(const nlohmann::json& j, ItemRoomData& item);

} // namespace RoomDecor
