#pragma once
// The player's whole progress: one record tree, stored as compact JSON whose member names and order
// are the field names and order below. Enumerations are stored as numbers, date-times as ISO text.
// Reading ignores members it does not know; members the text lacks keep their zero value.
#include "core/DateTime.h"
#include "core/SaveEnums.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct UserInfo {
    std::string UserName;
    bool operator==(const UserInfo&) const = default;
};

struct LevelSavegame {
    int32_t Level = 0;
    int32_t Exp = 0; // toward the next level
    bool operator==(const LevelSavegame&) const = default;
};

struct CurrencySavegame {
    int32_t CoinsAmount = 0;
    bool operator==(const CurrencySavegame&) const = default;
};

// An unlocked dish ingredient: unlocked when an entry with both its id and its kind exists.
struct DecorSavegame {
    int32_t Id = 0;
    ::DecorType DecorType = ::DecorType::Chicken;
    bool operator==(const DecorSavegame&) const = default;
};

struct DecorCollectionSavegame {
    std::vector<DecorSavegame> Decors;
    bool operator==(const DecorCollectionSavegame&) const = default;
};

struct SkinSavegame {
    int32_t Id = 0; // within its kind
    TypeItemDecor Type = TypeItemDecor::hair;
    bool operator==(const SkinSavegame&) const = default;
};

// Wardrobe: everything owned and what is worn; an empty place is null in the file.
struct SkinCollectionSavegame {
    std::vector<SkinSavegame> Skins;
    std::optional<SkinSavegame> EquippedHair;
    std::optional<SkinSavegame> EquippedBody;
    std::optional<SkinSavegame> EquippedHat;
    std::optional<SkinSavegame> EquippedBackground;
    std::optional<SkinSavegame> EquippedTable;
    std::optional<SkinSavegame> EquippedPet; // never empty after loading
    bool operator==(const SkinCollectionSavegame&) const = default;
};

struct RoomSavegame {
    int32_t Id = 0; // within its kind
    TypeRoomDecor Type = TypeRoomDecor::bg;
    bool operator==(const RoomSavegame&) const = default;
};

struct SkinRoomCollectionSavegame {
    std::vector<RoomSavegame> Skins;
    std::optional<RoomSavegame> EquippedBackground;
    std::optional<RoomSavegame> EquippedNightstand;
    std::optional<RoomSavegame> EquippedTree;
    std::optional<RoomSavegame> EquippedTable;
    std::optional<RoomSavegame> EquippedChair;
    std::optional<RoomSavegame> EquippedFloor;
    std::optional<RoomSavegame> EquippedWalllight;
    std::optional<RoomSavegame> EquippedPillow;
    bool operator==(const SkinRoomCollectionSavegame&) const = default;
};

// Carried in the file for older builds; nothing reads or changes it.
struct DailyTasksSavegame {
    int32_t TaskId = 0;
    float ProgressOnTask = 0;
    bool isComplete = false;
    bool isClaim = false;
    bool operator==(const DailyTasksSavegame&) const = default;
};

struct TasksSavegame {
    int32_t TotalCompletedTasks = 0;
    std::vector<::DailyTasksSavegame> DailyTasksSavegame;
    DateTime LastTimeGenerated;
    bool operator==(const TasksSavegame&) const = default;
};

struct DailySavegame {
    bool isFirstTimeLogin = false;
    int32_t TotalDayLogin = 0;
    bool operator==(const DailySavegame&) const = default;
};

struct MailSavegame {
    int32_t Exp = 0;              // finished live sessions toward the next gift
    std::vector<int32_t> MailIds; // waiting mails, in arrival order
    bool operator==(const MailSavegame&) const = default;
};

struct UserSavegame {
    ::UserInfo UserInfo;
    ::LevelSavegame LevelSavegame;
    ::CurrencySavegame CurrencySavegame;
    DecorCollectionSavegame DecorSavegames;
    SkinCollectionSavegame SkinSavegames;
    ::TasksSavegame TasksSavegame;
    ::DailySavegame DailySavegame;
    ::MailSavegame MailSavegame;
    SkinRoomCollectionSavegame SkinRoomSavegames;
    bool operator==(const UserSavegame&) const = default;

    // Compact UTF-8 JSON in field order. Text that is not valid UTF-8 is written with
    // replacement characters rather than failing.
    std::string ToJson() const;
    // What the file stores: ToJson with one more, last member "Checksum", the CRC-32 of the
    // ToJson text as 8 hex digits. Readers that do not know the member ignore it.
    std::string ToFileText() const;
    // Parses a tree; on failure returns false and says why in error (out is left unspecified).
    // Refused: nesting deeper than the JSON limit, a checksum that does not match (a text without
    // one, written by older builds, is read as it is), and a text without LevelSavegame,
    // CurrencySavegame or SkinSavegames.Skins (loading walks the wardrobe list to make sure a pet
    // is owned).
    static bool FromJson(const std::string& text, UserSavegame& out, std::string& error);
};
