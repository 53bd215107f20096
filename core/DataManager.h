#pragma once
// Owns the save tree for the whole run: loads it at start, writes it whole after every change, and
// holds the progression operations (coins, experience, ingredients, mail gifts, room lookups).
//
// The file is "data.dat" in the data folder, the tree's JSON scrambled with KEY. Every write is
// atomic and keeps the previous file as "data.dat.bak". A file that does not load is never
// overwritten: it is set aside as "data.dat.bad-<n>" (the newest five are kept), then the backup is
// tried, and only then the default save; when it cannot be set aside, nothing is saved this run.
// The file carries a checksum of its text; a mismatch counts as unreadable. Loaded values are
// range-checked. A failed write keeps the tree in memory; the next change writes again.
//
// A plain object: the scene component that registers it wraps one, and tests drive it directly.
#include "core/DataMailReward.h"
#include "core/LevelSO.h"
#include "core/UserSavegame.h"
#include "engine/core/FileSystem.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class DataManager {
public:
    static constexpr const char* FileName = "data.dat";
    static constexpr const char* BackupSuffix = ".bak";
    static constexpr const char* DefaultSaveAsset = "json/user-savegame";
    static constexpr const char* FallbackSaveAsset = "json/user-savegame-default";
    static constexpr int TargetFrameRate = 60;
    static constexpr int MailGiftLevel = 3;         // mail gifts start at this level
    static constexpr int MailGiftLimit = 5;         // no new gift while this many mails wait
    static constexpr size_t KeptBadFiles = 5;       // unreadable files kept aside, newest first
    static constexpr long MaxBadFileNumber = 99999; // past it a file cannot be set aside

    // KEY comes from the settings asset (GameSettings).
    DataManager();
    explicit DataManager(std::string key);

    // dataPath = the engine's data folder joined with "data.dat"; target frame rate 60.
    void OnRegistration();
    // dataPath = folder joined with "data.dat" (the folder is created if needed).
    void SetDataFolder(const std::string& folder);

    void LoadData();  // reads the file (or recovers, or resets), then migrates
    void ResetData(); // default save, migrate, write
    bool SaveData();  // false (logged) when the file could not be written
    static std::string XOROperator(const std::string& input, const std::string& key);

    // Reads a save's bytes with a key: unscramble, parse, migrate. False with the reason on
    // failure.
    static bool ParseSave(const std::string& bytes, const std::string& key, UserSavegame& out,
                          std::string& error);
    // Makes sure a pet is owned and equipped.
    static void Migrate(UserSavegame& save);
    // The default save from the text assets (the first that parses), not yet migrated.
    static UserSavegame LoadDefaultSave();

    UserSavegame& Savegame() { return _savegame; }
    const UserSavegame& Savegame() const { return _savegame; }
    void SetSavegame(UserSavegame save) { _savegame = std::move(save); }
    const ::UserInfo& UserInfo() const { return _savegame.UserInfo; }
    const ::LevelSavegame& LevelSavegame() const { return _savegame.LevelSavegame; }
    const ::CurrencySavegame& CurrencySavegame() const { return _savegame.CurrencySavegame; }
    const ::SkinCollectionSavegame& SkinCollectionSavegame() const {
        return _savegame.SkinSavegames;
    }
    const MailSavegame& Mails() const { return _savegame.MailSavegame; }
    const std::vector<DecorSavegame>& Decors() const { return _savegame.DecorSavegames.Decors; }
    const SkinRoomCollectionSavegame& SkinRoomCollection() const {
        return _savegame.SkinRoomSavegames;
    }
    // A change is in memory that the last write could not put on disk.
    bool HasUnsavedChanges() const { return _unsaved; }

    // The shared tables (held by the game manager). Without a level table experience only
    // accumulates; without a mail table no gift is drawn.
    void SetLevelTable(std::shared_ptr<const LevelSO> table) { _levelSO = std::move(table); }
    void SetMailTable(std::shared_ptr<const DataMailReward> table) {
        _mailTable = std::move(table);
    }
    const LevelSO* LevelTable() const { return _levelSO.get(); }
    const DataMailReward* MailTable() const { return _mailTable.get(); }

    // Coins. onChangeCoin is one slot (the coin bar enabled last owns it), told the new total.
    bool CanTakeCoin(int amount) const;
    bool TakeCoin(int amount);
    void AddCoin(int amount);
    // Experience: reaching the row's ExpComplete raises the level by one (not past the table's
    // maximum) and sets Exp to 0; the surplus is dropped.
    void AddExp(int exp);
    // Unlocks an ingredient (id within its kind); false when it was already unlocked.
    bool AddItemDecor(int32_t id, DecorType type);
    template <typename Decor> bool AddItemDecor(const Decor& decor) {
        return AddItemDecor(decor.Id, decor.ItemType);
    }
    // From level 3, every second call adds a random mail while fewer than five wait.
    void AddRandomMailItemGift();
    // Removes the first mail with that id; saves either way.
    bool RemoveMailReward(int mailId);
    // A coin mail taken: the mail leaves and its coins arrive in one write, so quitting during
    // the coin flight neither loses the coins nor leaves the mail to be taken again. False (and
    // nothing changed) when no mail with that id waits.
    bool TakeMailCoins(int mailId, int coins);
    // A daily reward taken: its coins and the count of rewards taken (the login record's
    // TotalDayLogin) go into one write, without telling the coin bar (it counts up as the coins
    // land). When the write fails both are put back and false is returned.
    bool ClaimDailyReward(int coins, int claimedDays);
    // The item placed in a room place, or none.
    std::optional<RoomSavegame> GetRoomSavegameEquip(TypeRoomDecor type) const;

    std::string KEY;
    std::string dataPath;
    std::function<void(int)> onChangeCoin;
    // Tests stop a write after a step to simulate a crash there.
    std::function<bool(engine::WriteStep)> writeStepHook;

private:
    bool TryLoad(const std::string& path, std::string& error);
    bool RecoverFromBackup();
    static std::string SetAside(const std::string& path);
    void NotifyCoin();
    // Values a loaded file may hold but the game cannot: the level clamped to the level table,
    // experience and coins to zero or more, entries of unknown kinds or ids dropped. Each logged.
    void ClampRanges(UserSavegame& save) const;

    UserSavegame _savegame;
    std::shared_ptr<const LevelSO> _levelSO;
    std::shared_ptr<const DataMailReward> _mailTable;
    bool _keyValid = false;
    bool _unsaved = false;
    bool _saveBlocked = false; // an unreadable file could not be set aside: never overwrite it
};
