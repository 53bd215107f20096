// Feeds arbitrary bytes to the save loader: straight to the parser, and as the save file of a data
// folder that the manager then loads (with its recovery). The bytes are also tried as plain JSON
// scrambled with the key, so the fuzzer can reach deep into the tree's shape. Nothing may crash;
// whatever loads must own and wear a pet and write back as the same tree.
#include "core/DataManager.h"
#include "core/SaveScrambler.h"
#include "engine/core/AssetStore.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

struct Setup {
    std::string folder;
    std::string key;
    Setup() {
        engine::Log::SetQuiet(true);
        fs::path source = fs::path(__FILE__).parent_path().parent_path();
        engine::AssetStore::SetRoots({(source / "assets").string()});
        key = DataManager().KEY;
        if (key.empty()) key = "NMC7Q4";
        folder =
            (fs::temp_directory_path() / ("nomcast-fuzz-saveloader-" + std::to_string(::getpid())))
                .string();
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(Get().folder, ec);
        });
    }
    static Setup& Get() {
        static Setup* s = new Setup; // never destroyed: the exit hook still needs the folder
        return *s;
    }
};

void Check(bool ok) {
    if (!ok) std::abort();
}

bool HasPet(const UserSavegame& s) {
    for (auto& skin : s.SkinSavegames.Skins)
        if (skin.Type == TypeItemDecor::pet) return s.SkinSavegames.EquippedPet.has_value();
    return false;
}

void ParseDirectly(const std::string& bytes, const std::string& key) {
    UserSavegame save;
    std::string error;
    if (!DataManager::ParseSave(bytes, key, save, error)) {
        Check(!error.empty());
        return;
    }
    Check(HasPet(save));
    UserSavegame again;
    Check(DataManager::ParseSave(DataManager::XOROperator(save.ToJson(), key), key, again, error));
    Check(again == save);
}

void LoadFromFolder(const std::string& bytes, const std::string& key) {
    const std::string& folder = Setup::Get().folder;
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
    DataManager dm(key);
    dm.SetDataFolder(folder);
    Check(engine::FileSystem::WriteFileAtomic(dm.dataPath, bytes));
    dm.LoadData();
    Check(HasPet(dm.Savegame()));
    // The bytes are either what loaded or kept aside, never lost.
    bool loadedAsIs = engine::FileSystem::ReadFile(dm.dataPath) == bytes;
    Check(loadedAsIs || engine::FileSystem::ReadFile(dm.dataPath + ".bad-1") == bytes);
    // What is on disk now reads back as the tree in memory (up to the migration, which reaches
    // the file with the next write).
    Check(dm.SaveData());
    UserSavegame onDisk;
    std::string error;
    Check(DataManager::ParseSave(*engine::FileSystem::ReadFile(dm.dataPath), key, onDisk, error));
    Check(onDisk == dm.Savegame());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& key = Setup::Get().key;
    std::string bytes = size ? std::string(reinterpret_cast<const char*>(data), size) : "";
    ParseDirectly(bytes, key);
    LoadFromFolder(bytes, key);
    std::string scrambled = SaveScrambler::XOROperator(bytes, key);
    ParseDirectly(scrambled, key);
    LoadFromFolder(scrambled, key);
    return 0;
}
