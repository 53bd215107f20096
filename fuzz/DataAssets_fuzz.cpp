// Feeds arbitrary bytes to the readers of the data assets (the catalogue records and tables).
// As parsed JSON: converted to every record kind, and imported as an authoring table into lists
// holding one record. As a file: the one file of a temporary asset folder, linked at every path
// the game loads from, then loaded through each record's own loader and the registries (so a list
// may name that same file as its items). Nothing may crash; what loads must answer the game's
// questions.
#include "core/BlindItemListSO.h"
#include "core/CharacterSoundSO.h"
#include "core/CookItemListSO.h"
#include "core/CookMukbangItemSO.h"
#include "core/DataMailReward.h"
#include "core/DecorItemData.h"
#include "core/GameSettings.h"
#include "core/GameSoundSO.h"
#include "core/LevelSO.h"
#include "core/MukbangItemData.h"
#include "core/SupermarketItemData.h"
#include "core/TextArraySO.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "services/AdSettings.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;
using engine::AssetStore;

void Check(bool ok) {
    if (!ok) std::abort();
}

// Where the game reads data assets from, each a link to the one input file. One file per folder
// the registries read (every file is parsed once per run, so fewer is faster); the lists the
// registries read by path may name any of them as items.
const char* const kAssetPaths[] = {
    "SO/cookitem/drinklist.json",      "SO/DecorItem/fuzz.json",
    "SO/SupermarketItem-1/fuzz.json",  "SO/DrinkItems.json",
    "SO/blindship/blinditemlist.json", "SO/Level/LevelSO.json",
    "SO/Settings/GameSettings.json",   "SO/Settings/AdSettings.json",
};

struct Setup {
    std::string root, input;
    Setup() {
        engine::Log::SetQuiet(true);
        root = (fs::temp_directory_path() / ("nomcast-fuzz-assets-" + std::to_string(::getpid())))
                   .string();
        input = (fs::path(root) / "input").string();
        std::error_code ec;
        fs::remove_all(root, ec); // left by a crashed run with the same process id
        fs::create_directories(root);
        std::ofstream(input).put('{');
        for (const char* p : kAssetPaths) {
            fs::path link = fs::path(root) / p;
            fs::create_directories(link.parent_path());
            fs::create_symlink(input, link);
        }
        AssetStore::SetRoots({root});
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(Get().root, ec);
        });
    }
    static Setup& Get() {
        static Setup* s = new Setup; // never destroyed: the exit hook still needs the folder
        return *s;
    }
};

// The questions the game asks of an edible record.
void AskItem(const MukbangItemSO& item) {
    Check(item.Steps.empty() ? item.GetIcon().empty() : item.GetIcon() == item.Steps.back());
    (void)item.HasLastFrame();
    (void)item.HasBox();
    (void)item.BitesToFinish();
    (void)ToString(item.Emotion);
    (void)ToString(item.EatSound);
}

void AskProduct(const SupermarketItemSO& p) {
    AskItem(p);
    (void)p.RewardCoins();
    (void)SupermarketItemData::ClaimCoins(&p);
    (void)SupermarketItemData::IsDrinkItem(&p);
    (void)SupermarketItemData::IsBlindBoxItem(&p);
}

void AskSounds(const CharacterSoundSO& s) {
    for (auto& [type, clip] : s.EatSounds)
        Check(s.GetEatSound(type) == clip);
    for (auto& [type, clip] : s.EmotionSounds)
        Check(s.GetEmotionSound(type) == clip);
}

void ConvertToEveryKind(const nlohmann::json& j) {
    if (auto v = AssetStore::Convert<MukbangItemSO>(j, "fuzz")) AskItem(*v);
    if (auto v = AssetStore::Convert<CookMukbangItemSO>(j, "fuzz")) AskItem(*v);
    if (auto v = AssetStore::Convert<SupermarketItemSO>(j, "fuzz")) AskProduct(*v);
    if (auto v = AssetStore::Convert<BlindShipItemSO>(j, "fuzz")) {
        AskProduct(*v);
        (void)v->IsSecerectFood();
    }
    if (auto v = AssetStore::Convert<DecorItemSO>(j, "fuzz")) {
        (void)ToString(v->ItemType);
        (void)ToString(v->UnlockType);
        for (int32_t i = -1; i < 3; ++i)
            (void)SpriteAt(v->ItemIMGFlour, i);
    }
    if (auto v = AssetStore::Convert<LevelSO>(j, "fuzz"))
        Check(v->MaxLevel() || v->LevelDatas.empty());
    (void)AssetStore::Convert<DataMailReward>(j, "fuzz");
    if (auto v = AssetStore::Convert<GameSoundSO>(j, "fuzz")) {
        for (auto& s : v->Sounds)
            Check(v->GetSound(s) == s);
        (void)v->MusicTracks();
    }
    if (auto v = AssetStore::Convert<CharacterSoundSO>(j, "fuzz")) AskSounds(*v);
    if (auto v = AssetStore::Convert<TextArraySO>(j, "fuzz")) v->ConvertText();
    (void)AssetStore::Convert<services::AdSettings>(j, "fuzz");
}

// The authoring import into lists holding one record named "fuzz" (read from the same bytes when
// they hold one), so the rows of a table can name it.
void ImportAsTable(const nlohmann::json& j, const std::string& bytes) {
    SupermarketItemListSO products;
    auto product = AssetStore::Convert<SupermarketItemSO>(j, "fuzz");
    products.Items.push_back(
        std::make_shared<SupermarketItemSO>(product.value_or(SupermarketItemSO{})));
    BlindItemListSO blind;
    auto item = AssetStore::Convert<BlindShipItemSO>(j, "fuzz");
    blind.Items.push_back(std::make_shared<BlindShipItemSO>(item.value_or(BlindShipItemSO{})));
    blind.Items.push_back(std::make_shared<BlindShipItemSO>());
    for (auto& i : products.Items)
        i->name = "fuzz";
    blind.Items[0]->name = "fuzz";
    blind.Items[1]->name = "other";
    products.ImportTable(bytes);
    blind.ImportTable(bytes);
    AskProduct(*products.Items[0]);
    AskProduct(*blind.Items[0]);
}

// Each loader once: the registries load the folders and the lists they name; the other records
// go through the store's typed load (the conversions above are the rest of that path).
void LoadThroughTheStore() {
    const std::string asItem = MukbangItemData::DrinkListPath;
    if (auto item = MukbangItemSO::Load(asItem)) AskItem(*item);
    if (auto p = SupermarketItemSO::Load(asItem)) AskProduct(*p);
    (void)DecorItemSO::Load(asItem);
    if (auto list = CookItemListSO::Load(asItem)) {
        for (auto& item : list->Items)
            Check(item != nullptr);
    }

    MukbangItemData::ClearData();
    for (auto& drink : MukbangItemData::ItemDrinks())
        Check(MukbangItemData::IsDrinkType(drink.get()));
    if (!MukbangItemData::Items().empty()) Check(MukbangItemData::GetItem("?") != nullptr);
    DecorItemData::Instance().ClearData();
    for (int32_t k = 0; k < kDecorTypeCount; ++k)
        for (auto& item : DecorItemData::Instance().GetDecorItemByType(static_cast<DecorType>(k)))
            (void)DecorItemData::Instance().GetDecorItem(item->ItemType, item->Id);
    SupermarketItemData::ClearData();
    for (auto& p : SupermarketItemData::Items())
        AskProduct(*p);
    if (auto& blind = SupermarketItemData::BlindItemList()) {
        auto sorted = *blind;
        sorted.Sort();
    }

    if (auto v = LevelSO::Load()) (void)v->MaxLevel();
    if (auto s = GameSettings::Load()) Check(GameSettings::IsValidKey(s->KEY));
    (void)services::AdSettings::Load();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Setup& setup = Setup::Get();
    std::string bytes(reinterpret_cast<const char*>(data), size);
    auto j = nlohmann::json::parse(bytes, nullptr, false);
    if (!j.is_discarded()) {
        ConvertToEveryKind(j);
        ImportAsTable(j, bytes);
    }
    {
        std::ofstream out(setup.input, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    LoadThroughTheStore();
    return 0;
}
