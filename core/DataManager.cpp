/*
 * Loads, repairs and writes the save tree, and applies progression changes to it. LoadData tries
 * the main file, then the backup, then the default save, and a loaded file is unscrambled, parsed,
 * migrated and range-checked before it becomes the live tree. Progression methods change the live
 * tree in place and rely on SaveData, which writes it whole and records in _unsaved whether the
 * disk lags behind. The data folder must be set before LoadData, and the shared tables too if
 * levels and mail ids are to be checked against them.
 */
#include "core/DataManager.h"

#include "core/DataExtensions.h"
#include "core/GameSettings.h"
#include "core/LevelUtils.h"
#include "core/SaveScrambler.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <filesystem>
#include <limits>

using engine::FileSystem;
using engine::Log;

namespace {
// Coin and experience amounts are not checked; keep the sum inside 32 bits instead of overflowing.
int32_t SaturatingAdd(int32_t a, int64_t b) {
    int64_t s = static_cast<int64_t>(a) + b;
    s = std::clamp<int64_t>(s, std::numeric_limits<int32_t>::min(),
                            std::numeric_limits<int32_t>::max());
    return static_cast<int32_t>(s);
}
} // namespace

DataManager::DataManager() {
    // If the settings do not load, _keyValid stays false: LoadData then plays from the default
    // save and SaveData refuses to write.
    if (auto settings = GameSettings::Load()) {
        KEY = settings->KEY;
        _keyValid = true;
    }
}

DataManager::DataManager(std::string key) : KEY(std::move(key)) {
    _keyValid = GameSettings::IsValidKey(KEY);
    if (!_keyValid) Log::Error("Save key must be six capital letters or digits");
}

void DataManager::OnRegistration() {
    SetDataFolder(engine::Prefs::DataFolder());
    engine::Time::SetTargetFrameRate(TargetFrameRate);
}

void DataManager::SetDataFolder(const std::string& folder) {
    if (!folder.empty()) FileSystem::CreateDirectories(folder);
    dataPath = FileSystem::Join(folder, FileName);
}

// One operation serves both directions: SaveData applies it to the text and ParseSave applies it
// to the bytes, so both need the same key.
std::string DataManager::XOROperator(const std::string& input, const std::string& key) {
    return SaveScrambler::XOROperator(input, key);
}

// ---- file ------------------------------------------------------------------------------------

bool DataManager::ParseSave(const std::string& bytes, const std::string& key, UserSavegame& out,
                            std::string& error) {
    if (!UserSavegame::FromJson(XOROperator(bytes, key), out, error)) return false;
    Migrate(out);
    return true;
}

// Only fills gaps, so running it again on a migrated tree changes nothing. A normal load relies on
// that, since ParseSave and ClampRanges both call it.
void DataManager::Migrate(UserSavegame& save) {
    auto& skins = save.SkinSavegames;
    bool ownsPet = std::any_of(skins.Skins.begin(), skins.Skins.end(),
                               [](const SkinSavegame& s) { return s.Type == TypeItemDecor::pet; });
    if (!ownsPet) skins.Skins.push_back({0, TypeItemDecor::pet});
    if (!skins.EquippedPet) skins.EquippedPet = SkinSavegame{0, TypeItemDecor::pet};
}

UserSavegame DataManager::LoadDefaultSave() {
    UserSavegame save;
    for (const char* asset : {DefaultSaveAsset, FallbackSaveAsset}) {
        auto text = engine::AssetStore::LoadText(asset);
        std::string error = "the asset is missing";
        // Default saves are plain JSON text, so they are parsed without XOROperator.
        if (text && UserSavegame::FromJson(*text, save, error)) return save;
        Log::Error("Default save {0} is unusable: {1}", asset, error);
    }
    Log::Error("No default save could be read; starting from an empty one");
    // Starts from a fresh tree so that nothing a failed parse may have put into save survives.
    save = UserSavegame{};
    save.LevelSavegame.Level = 1;
    return save;
}

bool DataManager::TryLoad(const std::string& path, std::string& error) {
    auto bytes = FileSystem::ReadFile(path);
    if (!bytes) {
        error = "the file cannot be read";
        return false;
    }
    // Works on a local tree, so a file that fails to parse leaves _savegame as it was.
    UserSavegame save;
    if (!ParseSave(*bytes, KEY, save, error)) return false;
    ClampRanges(save);
    _savegame = std::move(save);
    return true;
}

// Returns the new path, or an empty string when the file could not be moved; LoadData takes the
// empty string as a reason to block saving.
std::string DataManager::SetAside(const std::string& path) {
    namespace fs = std::filesystem;
    // Numbered after the newest kept file, so the numbers say which is newest.
    fs::path target(path);
    std::string prefix = target.filename().string() + ".bad-";
    std::vector<std::pair<long, fs::path>> kept;
    std::error_code ec;
    fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        char* end = nullptr;
        long n = std::strtol(name.c_str() + prefix.size(), &end, 10); // LONG_MAX at most
        // The whole suffix must be a positive number: "data.dat.bad-3" counts as 3, while
        // "data.dat.bad-3x" leaves end on the x and is ignored.
        if (n > 0 && end && *end == '\0') kept.emplace_back(n, entry.path());
    }
    // Pairs sort by number first, so the oldest file comes first and 10 follows 9, which sorting
    // by name would not give.
    std::sort(kept.begin(), kept.end());
    long next = kept.empty() ? 1 : kept.back().first + 1;
    std::string aside = path + ".bad-" + std::to_string(next);
    if (next > MaxBadFileNumber || FileSystem::Exists(aside) ||
        !FileSystem::RenameFile(path, aside)) {
        Log::Error("Cannot set the unreadable file {0} aside", path);
        return {};
    }
    Log::Warning("Kept the unreadable file as {0}", aside);
    // Keep only the newest few: a save damaged at every start must not fill the folder.
    size_t excess = kept.size() + 1 > KeptBadFiles ? kept.size() + 1 - KeptBadFiles : 0;
    for (size_t i = 0; i < excess; ++i)
        FileSystem::Remove(kept[i].second.string());
    return aside;
}

bool DataManager::RecoverFromBackup() {
    std::string backup = dataPath + BackupSuffix;
    if (!FileSystem::Exists(backup)) return false;
    std::string error;
    if (TryLoad(backup, error)) {
        Log::Warning("Restored the save from its backup {0}", backup);
        // Puts the recovered tree back at dataPath at once. If saving is blocked this writes
        // nothing, but the recovered tree is still the one played, so the result stays true.
        SaveData();
        return true;
    }
    Log::Error("Cannot load the backup {0}: {1}", backup, error);
    SetAside(backup);
    return false;
}

void DataManager::LoadData() {
    if (!_keyValid) {
        Log::Error("No valid save key: the save file is left alone and progress is not saved");
        // ResetData would build the same tree but then call SaveData, which without a valid key
        // could only log another error and set _unsaved.
        _savegame = LoadDefaultSave();
        Migrate(_savegame);
        return;
    }
    if (!FileSystem::Exists(dataPath)) {
        if (FileSystem::Exists(dataPath + BackupSuffix)) {
            Log::Warning("Save file {0} is missing, trying its backup", dataPath);
            if (RecoverFromBackup()) return;
        }
        ResetData();
        return;
    }
    Log::Info("file exist");
    std::string error;
    if (TryLoad(dataPath, error)) return;
    Log::Error("Cannot load the save {0}: {1}", dataPath, error);
    // Must be settled before the recovery below: RecoverFromBackup and ResetData both call
    // SaveData, which would otherwise write over the file still lying at dataPath.
    if (SetAside(dataPath).empty()) {
        // What could not be moved away must not be overwritten: play on without saving.
        _saveBlocked = true;
        Log::Error("The save cannot be set aside; this run is not saved");
    }
    if (RecoverFromBackup()) return;
    Log::Warning("Starting again from the default save");
    ResetData();
}

void DataManager::ResetData() {
    _savegame = LoadDefaultSave();
    Migrate(_savegame);
    SaveData();
}

bool DataManager::SaveData() {
    // Returns without logging because LoadData has already reported the cause. _saveBlocked is not
    // cleared again, so it holds for the life of the object.
    if (_saveBlocked) {
        _unsaved = true;
        return false;
    }
    if (!_keyValid || dataPath.empty()) {
        Log::Error("Cannot save the game: {0}", _keyValid ? "no data path" : "no valid save key");
        _unsaved = true;
        return false;
    }
    std::string bytes = XOROperator(_savegame.ToFileText(), KEY);
    engine::AtomicWriteOptions options{BackupSuffix, writeStepHook};
    if (!FileSystem::WriteFileAtomic(dataPath, bytes, options)) {
        Log::Error("Could not save the game to {0}; progress stays in memory and is written with "
                   "the next change",
                   dataPath);
        _unsaved = true;
        return false;
    }
    _unsaved = false;
    return true;
}

void DataManager::ClampRanges(UserSavegame& save) const {
    auto& level = save.LevelSavegame;
    // Without a table the level has no upper bound. With a table whose MaxLevel has no value, the
    // bound falls back to 1.
    int maxLevel = _levelSO ? _levelSO->MaxLevel().value_or(1) : std::numeric_limits<int>::max();
    int minLevel =
        _levelSO && !_levelSO->LevelDatas.empty() ? _levelSO->LevelDatas.front().Level : 1;
    auto clampLogged = [](int32_t& v, int32_t lo, int32_t hi, const char* what) {
        // std::clamp requires lo <= hi, and std::max guarantees it. If the bounds crossed, say lo
        // 4 and hi 2, the range would become 4..4 and lo would win.
        int32_t c = std::clamp(v, lo, std::max(lo, hi));
        if (c == v) return;
        Log::Warning("Save value {0} = {1} is out of range; using {2}", what, v, c);
        v = c;
    };
    clampLogged(level.Level, minLevel, maxLevel, "Level");
    clampLogged(level.Exp, 0, std::numeric_limits<int32_t>::max(), "Exp");
    clampLogged(save.CurrencySavegame.CoinsAmount, 0, std::numeric_limits<int32_t>::max(),
                "CoinsAmount");
    clampLogged(save.MailSavegame.Exp, 0, std::numeric_limits<int32_t>::max(), "MailSavegame.Exp");
    // Entries whose kind or id no catalogue can hold are dropped, never trusted.
    auto dropLogged = [](auto& list, auto bad, const char* what) {
        size_t before = list.size();
        list.erase(std::remove_if(list.begin(), list.end(), bad), list.end());
        if (list.size() != before)
            Log::Warning("Dropped {0} out-of-range entries of {1}", before - list.size(), what);
    };
    dropLogged(
        save.DecorSavegames.Decors,
        [](const DecorSavegame& d) {
            // Compared as an integer because the file can hold a number that is no enumerator. The
            // upper bound is the Water enumerator itself, so a kind added with a higher value
            // needs this bound raised, or its entries are dropped at load; the wardrobe and room
            // checks below work the same way.
            auto k = static_cast<int32_t>(d.DecorType);
            return d.Id < 0 || k < 0 || k > static_cast<int32_t>(DecorType::Water);
        },
        "DecorSavegames");
    auto badSkin = [](const SkinSavegame& s) {
        auto k = static_cast<int32_t>(s.Type);
        return k < 0 || k > static_cast<int32_t>(TypeItemDecor::pet);
    };
    dropLogged(save.SkinSavegames.Skins, badSkin, "SkinSavegames");
    auto& sk = save.SkinSavegames;
    for (auto* e : {&sk.EquippedHair, &sk.EquippedBody, &sk.EquippedHat, &sk.EquippedBackground,
                    &sk.EquippedTable, &sk.EquippedPet})
        if (*e && badSkin(**e)) {
            Log::Warning("Dropped an equipped wardrobe entry of unknown kind {0}",
                         static_cast<int32_t>((*e)->Type));
            e->reset();
        }
    auto badRoom = [](const RoomSavegame& r) {
        auto k = static_cast<int32_t>(r.Type);
        return r.Id < 0 || k < 0 || k > static_cast<int32_t>(TypeRoomDecor::pillow);
    };
    dropLogged(save.SkinRoomSavegames.Skins, badRoom, "SkinRoomSavegames");
    // -1 means there is no table and switches the upper check off. A table of 8 kinds accepts ids
    // 0 to 7, while an empty table gives 0 and drops every id.
    int mailKinds = _mailTable ? static_cast<int>(_mailTable->ItemMailDatas.size()) : -1;
    dropLogged(
        save.MailSavegame.MailIds,
        [mailKinds](int32_t id) { return id < 0 || (mailKinds >= 0 && id >= mailKinds); },
        "MailSavegame.MailIds");
    // ParseSave has already migrated this tree, but the checks above may since have emptied the
    // pet slot; this fills it again with pet 0.
    Migrate(save);
}

// ---- progression -----------------------------------------------------------------------------

void DataManager::NotifyCoin() {
    if (onChangeCoin) onChangeCoin(_savegame.CurrencySavegame.CoinsAmount);
}

bool DataManager::CanTakeCoin(int amount) const {
    return _savegame.CurrencySavegame.CoinsAmount >= amount;
}

bool DataManager::TakeCoin(int amount) {
    if (!CanTakeCoin(amount)) return false;
    auto& coins = _savegame.CurrencySavegame.CoinsAmount;
    // Widened before negating, because -INT32_MIN does not fit in 32 bits.
    coins = SaturatingAdd(coins, -static_cast<int64_t>(amount));
    NotifyCoin();
    SaveData();
    return true;
}

void DataManager::AddCoin(int amount) {
    auto& coins = _savegame.CurrencySavegame.CoinsAmount;
    coins = SaturatingAdd(coins, amount);
    NotifyCoin();
    SaveData();
}

void DataManager::AddExp(int exp) {
    auto& level = _savegame.LevelSavegame;
    level.Exp = SaturatingAdd(level.Exp, exp);
    if (_levelSO) {
        // Looks up the row of the current level, before any rise. No row means no threshold, so
        // Exp simply keeps growing.
        const LeveData* row = LevelUtils::GetExpDataByLevel(_levelSO->LevelDatas, level.Level);
        if (row && level.Exp >= row->ExpComplete) {
            // Falling back to the current level makes the comparison false when the table has no
            // maximum. At the maximum the level stays but Exp still restarts: level 3 with Exp 4,
            // plus 1, against ExpComplete 5 ends at level 3 with Exp 0.
            if (level.Level < _levelSO->MaxLevel().value_or(level.Level)) ++level.Level;
            level.Exp = 0;
        }
    }
    SaveData();
}

bool DataManager::AddItemDecor(int32_t id, DecorType type) {
    auto& decors = _savegame.DecorSavegames.Decors;
    if (DataExtensions::HasItemDecor(decors, id, type)) return false;
    decors.push_back({id, type});
    SaveData();
    return true;
}

void DataManager::AddRandomMailItemGift() {
    auto& mail = _savegame.MailSavegame;
    if (_savegame.LevelSavegame.Level < MailGiftLevel) return;
    if (mail.MailIds.size() >= static_cast<size_t>(MailGiftLimit)) return;
    // Exp serves as a two-step counter here: 0 becomes 1, which is saved and ends the call; 1
    // becomes 2, which resets it and goes on to the draw. The checks above return first, so the
    // counter stands still while the box is full.
    mail.Exp = SaturatingAdd(mail.Exp, 1);
    if (mail.Exp <= 1) {
        SaveData();
        return;
    }
    mail.Exp = 0;
    // Ids come from [1, kinds), leaving out kinds the game cannot hand over (a mail nobody can
    // take would sit in the box for good and stop further gifts).
    std::vector<int32_t> ids = _mailTable ? _mailTable->GiftIds() : std::vector<int32_t>{};
    // Leaves without saving, so the counter reset just made is in memory only until some later
    // write.
    if (ids.empty()) return;
    // Draws a position in ids rather than an id, so left-out kinds leave no holes: for ids {2, 4}
    // it picks position 0 or 1.
    mail.MailIds.push_back(ids[engine::Random::Range(0, static_cast<int>(ids.size()))]);
    SaveData();
}

bool DataManager::TakeMailCoins(int mailId, int coins) {
    auto& ids = _savegame.MailSavegame.MailIds;
    auto it = std::find(ids.begin(), ids.end(), mailId);
    if (it == ids.end()) return false;
    ids.erase(it);
    auto& total = _savegame.CurrencySavegame.CoinsAmount;
    total = SaturatingAdd(total, coins);
    // Both changes are made before this single write, and onChangeCoin is not called. If the write
    // fails they stay in memory for the next one, unlike in ClaimDailyReward, which undoes them.
    SaveData();
    return true;
}

bool DataManager::ClaimDailyReward(int coins, int claimedDays) {
    auto& total = _savegame.CurrencySavegame.CoinsAmount;
    auto& days = _savegame.DailySavegame.TotalDayLogin;
    // Copies are kept because a saturated sum cannot be undone by subtracting: a total already at
    // INT32_MAX would come out too low.
    const int32_t totalBefore = total, daysBefore = days;
    // A negative reward counts as 0, so a claim cannot lower the total.
    total = SaturatingAdd(total, std::max(coins, 0));
    days = claimedDays;
    if (SaveData()) return true;
    total = totalBefore;
    days = daysBefore;
    return false;
}

bool DataManager::RemoveMailReward(int mailId) {
    auto& ids = _savegame.MailSavegame.MailIds;
    auto it = std::find(ids.begin(), ids.end(), mailId);
    bool found = it != ids.end();
    if (found) ids.erase(it);
    SaveData();
    return found;
}

std::optional<RoomSavegame> DataManager::GetRoomSavegameEquip(TypeRoomDecor type) const {
    const auto& r = _savegame.SkinRoomSavegames;
    switch (type) {
    case TypeRoomDecor::bg:
        return r.EquippedBackground;
    case TypeRoomDecor::nightstand:
        return r.EquippedNightstand;
    case TypeRoomDecor::tree:
        return r.EquippedTree;
    case TypeRoomDecor::table:
        return r.EquippedTable;
    case TypeRoomDecor::chair:
        return r.EquippedChair;
    case TypeRoomDecor::floor:
        return r.EquippedFloor;
    case TypeRoomDecor::walllight:
        return r.EquippedWalllight;
    case TypeRoomDecor::pillow:
        return r.EquippedPillow;
    }
    // Reached only for a value that names none of the places above, such as 8 cast to the enum.
    return std::nullopt;
}
