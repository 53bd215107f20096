// nomcast --print-save: reads the save in the data folder the way the game's loader would (the
// file, then its backup) without changing anything on disk, and prints one line:
//   save source=main level=3 exp=1 coins=1250
// source is main, backup (the file did not load, its backup did) or none (neither loads: the
// game would start from the default save). Exit code 0 for main or backup, 1 for none.
#include "app/App.h"
#include "core/DataManager.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Prefs.h"

#include <cstdio>
#include <string>

namespace {

bool ReadSave(const std::string& path, const std::string& key, UserSavegame& out,
              std::string& error) {
    auto bytes = engine::FileSystem::ReadFile(path);
    if (!bytes) return error = "missing", false;
    return DataManager::ParseSave(*bytes, key, out, error);
}

int PrintSave(const app::AppOptions&) {
    DataManager reader; // only for the key: nothing is loaded or written through it
    std::string path = engine::FileSystem::Join(engine::Prefs::DataFolder(), DataManager::FileName);
    UserSavegame save;
    std::string mainError, backupError;
    const char* source = "none";
    if (ReadSave(path, reader.KEY, save, mainError))
        source = "main";
    else if (ReadSave(path + DataManager::BackupSuffix, reader.KEY, save, backupError))
        source = "backup";
    if (std::string(source) == "none") {
        std::printf("save source=none main=\"%s\" backup=\"%s\"\n", mainError.c_str(),
                    backupError.c_str());
        return 1;
    }
    std::printf("save source=%s level=%d exp=%d coins=%d\n", source, save.LevelSavegame.Level,
                save.LevelSavegame.Exp, save.CurrencySavegame.CoinsAmount);
    return 0;
}

[[maybe_unused]] const bool registered = [] {
    app::Modes().printSave = PrintSave;
    return true;
}();

} // namespace
