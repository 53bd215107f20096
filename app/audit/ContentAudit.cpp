/*
 * Checks that the assets which data files and code refer to by name can be found, and that the
 * ingredient tables agree with each other. AuditContent runs one Audit, whose Run first loads the
 * atlas index and the JSON under SO/, then goes through the checks, which share that data and one
 * report. A check does not stop at a fault: it adds a line to the report and goes on, so one run
 * lists as much as it can. Most names end up in a few small helpers (Sprite, Sound, Text,
 * Skeleton, Member), which do the counting and word the problem.
 */
#include "app/audit/ContentAudit.h"

#include "core/CharacterSoundSO.h"
#include "core/ContentNeeds.h"
#include "core/DataMailReward.h"
#include "core/DecorItemData.h"
#include "core/GameSoundSO.h"
#include "core/MukbangItemSO.h"
#include "core/TextArraySO.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <set>

namespace app {
namespace {
namespace fs = std::filesystem;

// Paths of the product catalogue and the blind-bag list, where mail gifts find their food.
const char* const kProductFolders[] = {"SO/SupermarketItem-1", "SO/SupermarketItem-1/new-food"};
const char* const kBlindList = "SO/blindship/blinditemlist";

// Meant for a single Run: the sets and the report are filled as it goes and are not cleared for a
// second one.
class Audit {
public:
    // The checked count goes up by one per lookup made; names skipped as empty, and sprites
    // skipped for want of an atlas, are not in it.
    ContentAuditReport report;

    // The two loads must come first, since the checks read sprites_ and assets_. One missing asset
    // can be found by several checks in the same words, so the problems are sorted, which brings
    // equal lines together, and then cut to one of each.
    void Run() {
        LoadAtlas();
        LoadDataAssets();
        CheckDataAssets();
        CheckIngredientCatalogue();
        CheckSounds();
        CheckTexts();
        CheckSkeletonFiles();
        CheckNeeds();
        CheckMailFoods();
        std::sort(report.problems.begin(), report.problems.end());
        report.problems.erase(std::unique(report.problems.begin(), report.problems.end()),
                              report.problems.end());
    }

private:
    std::set<std::string> sprites_;
    // Stays false when the index cannot be used. Sprite then skips its check, so a missing atlas
    // gives one problem instead of one for each picture.
    bool atlas_ = false;
    std::vector<std::pair<std::string, nlohmann::json>> assets_; // data assets under SO/

    void Problem(const std::string& line) { report.problems.push_back(line); }

    void LoadAtlas() {
        auto j = engine::AssetStore::LoadJson("atlas/atlas");
        if (!j || !j->contains("sprites") || !(*j)["sprites"].is_object()) {
            Problem("missing atlas index atlas/atlas.json (build the atlas_assets target)");
            return;
        }
        atlas_ = true;
        for (auto& [name, _] : (*j)["sprites"].items())
            sprites_.insert(name);
    }

    // An empty name means no picture is asked for and is not a fault. The where text ends up in
    // the problem line, so it should lead a reader to the asset that holds the name.
    void Sprite(const std::string& name, const std::string& where) {
        if (name.empty() || !atlas_) return;
        ++report.checked;
        if (!sprites_.count(name)) Problem("missing sprite '" + name + "' (" + where + ")");
    }

    // Takes a single name or an array of names; an absent field or another type passes. A Tool of
    // "x" in SO/a that the atlas lacks gives: missing sprite 'x' (SO/a Tool).
    void SpriteField(const nlohmann::json& j, const char* field, const std::string& where) {
        auto it = j.find(field);
        if (it == j.end()) return;
        if (it->is_string()) Sprite(it->get<std::string>(), where + " " + field);
        if (it->is_array())
            for (auto& s : *it)
                if (s.is_string()) Sprite(s.get<std::string>(), where + " " + field);
    }

    void Sound(const std::string& name, const std::string& where) {
        if (name.empty()) return;
        ++report.checked;
        if (engine::AssetStore::Resolve("sounds/" + name + ".wav").empty())
            Problem("missing sound '" + name + "' (" + where + ")");
    }

    // Every JSON asset under SO/ in every root (the first root holding a path wins).
    void LoadDataAssets() {
        // Shared by all roots, so a path already met in an earlier root is passed over later. It
        // is marked before loading, so an earlier copy that fails to load still hides the later
        // one.
        std::set<std::string> seen;
        for (auto& root : engine::AssetStore::Roots()) {
            std::error_code ec;
            fs::path base = fs::path(root) / "SO";
            // Not every root needs an SO folder. With the error code, a folder that cannot be
            // examined counts as absent instead of throwing.
            if (!fs::is_directory(base, ec)) continue;
            std::vector<std::string> found;
            for (auto& e : fs::recursive_directory_iterator(base, ec)) {
                if (!e.is_regular_file() || e.path().extension() != ".json") continue;
                // Turns the file into the form LoadJson takes, relative to the root and without
                // extension: <root>/SO/blindship/blinditemlist.json becomes
                // SO/blindship/blinditemlist.
                auto rel = fs::relative(e.path(), root, ec).replace_extension("");
                found.push_back(rel.generic_string());
            }
            // Directory order is unspecified; sorting makes the loading order the same from run to
            // run.
            std::sort(found.begin(), found.end());
            for (auto& path : found)
                if (seen.insert(path).second)
                    if (auto j = engine::AssetStore::LoadJson(path))
                        assets_.emplace_back(path, std::move(*j));
        }
    }

    // The tests on Type are independent, so an asset can go through more than one check, and one
    // that matches none is left alone.
    void CheckDataAssets() {
        for (auto& [path, j] : assets_) {
            if (!j.is_object()) continue;
            std::string type = j.value("Type", std::string());
            // Either sign is enough: a known kind without Steps still gets here, and CheckEdible
            // then reports that it has no pictures.
            if (j.contains("Steps") || MukbangItemSO::IsKnownKind(type)) CheckEdible(path, j);
            if (type == DecorItemSO::Kind)
                for (auto* f :
                     {"Icon", "ItemIMG", "ItemIMGFlour", "ItemIMGCookeds", "ItemIMGSauce"})
                    SpriteField(j, f, path);
            // ListSO is six letters long, so the size test asks for something in front of it: a
            // type of just "ListSO" is not taken as a list.
            if (type.size() > 6 && type.ends_with("ListSO")) CheckList(path, j);
            if (type == "DataItemRoom") CheckRoomCatalogue(path, j);
        }
    }

    // Every room item's piece and store icon.
    void CheckRoomCatalogue(const std::string& path, const nlohmann::json& j) {
        auto skins = j.find("dataSkin");
        if (skins == j.end() || !skins->is_array()) return;
        for (auto& item : *skins) {
            if (!item.is_object()) continue;
            SpriteField(item, "sprite", path);
            SpriteField(item, "icon", path);
        }
    }

    void CheckEdible(const std::string& path, const nlohmann::json& j) {
        SpriteField(j, "Steps", path);
        SpriteField(j, "Tool", path);
        // A missing Steps reads as an empty array and is reported like an empty one. A single
        // string is not empty to the JSON library, so it passes, just as SpriteField accepts it.
        if (j.value("Steps", nlohmann::json::array()).empty())
            Problem("edible item without pictures (" + path + " Steps)");
        // A field left out is checked as 0, so 0 has to be a known value of both enums for such an
        // asset to pass.
        int emotion = j.value("Emotion", 0), sound = j.value("EatSound", 0);
        if (!EmotionTypeFromInt(emotion))
            Problem("unknown emotion " + std::to_string(emotion) + " (" + path + ")");
        if (!SoundTypeFromInt(sound))
            Problem("unknown eat sound " + std::to_string(sound) + " (" + path + ")");
    }

    // Items hold asset paths without extension. This looks only for the file; what is in it is
    // checked when CheckDataAssets comes to that asset itself.
    void CheckList(const std::string& path, const nlohmann::json& j) {
        for (auto& item : j.value("Items", nlohmann::json::array())) {
            if (!item.is_string()) continue;
            ++report.checked;
            if (engine::AssetStore::Resolve(item.get<std::string>() + ".json").empty())
                Problem("missing asset '" + item.get<std::string>() + "' (" + path + " Items)");
        }
    }

    void CheckIngredientCatalogue() {
        DecorItemData data;
        data.ClearData();
        auto count = [&](DecorType t) { return data.GetDecorItemByType(t).size(); };
        for (int32_t k = 0; k < kDecorTypeCount; ++k) {
            auto type = static_cast<DecorType>(k);
            auto& list = data.GetDecorItemByType(type);
            if (list.empty())
                Problem("no ingredient of kind " + std::string(ToString(type)) + " (" +
                        DecorItemData::Folder + ")");
            for (size_t i = 0; i < list.size(); ++i) {
                auto& item = *list[i];
                std::string where = std::string(DecorItemData::Folder) + item.name;
                // An ingredient's Id doubles as its index among its kind: the third one (i = 2)
                // must have Id 2, and an Id of 3 there is reported.
                if (item.Id != static_cast<int32_t>(i))
                    Problem("ingredient Id " + std::to_string(item.Id) + " is not its place " +
                            std::to_string(i) + " among its kind (" + where + ")");
                // Guarantees something of each kind to use at level 1. A LevelRequire of 0 passes
                // as well as 1.
                if (i == 0 && (item.UnlockType != UnlockType::Free || item.LevelRequire > 1))
                    Problem("the first ingredient of a kind must be free from level 1 (" + where +
                            ")");
                if (type != DecorType::Chicken) continue;
                // A piece needs at least one look per flour: with four flours, three floured looks
                // are reported and five pass. Only the numbers are compared here; the sprite names
                // go through CheckDataAssets.
                if (item.ItemIMGFlour.size() < count(DecorType::Flour) ||
                    item.ItemIMGCookeds.size() < count(DecorType::Flour))
                    Problem("chicken piece lacks a floured or fried look per flour (" + where +
                            ")");
                if (item.ItemIMGSauce.size() < count(DecorType::Sauce))
                    Problem("chicken piece lacks a sauced look per sauce (" + where + ")");
            }
        }
    }

    // A missing table gives one problem and its clips are not looked at. The clips found in a
    // table go to Sound with the table's path, so a missing file can be traced back to it.
    void CheckSounds() {
        if (auto game = GameSoundSO::Load()) {
            for (auto& track : game->MusicTracks())
                Sound(track, GameSoundSO::AssetPath);
            for (auto& s : game->Sounds)
                Sound(s, GameSoundSO::AssetPath);
        } else {
            Problem(std::string("missing sound table ") + GameSoundSO::AssetPath);
        }
        for (auto* path : {CharacterSoundSO::StreamerPath, CharacterSoundSO::PetPath}) {
            auto table = CharacterSoundSO::Load(path);
            if (!table) {
                Problem(std::string("missing sound table ") + path);
                continue;
            }
            for (auto& [type, clip] : table->EatSounds)
                Sound(clip, std::string(path) + " EatSounds " + std::string(ToString(type)));
            for (auto& [type, clip] : table->EmotionSounds)
                Sound(clip, std::string(path) + " EmotionSounds " + std::string(ToString(type)));
        }
    }

    // Missing and empty are told apart, because a text asset that loads but has no lines is of no
    // use either.
    void Text(const std::string& path, const std::string& who) {
        ++report.checked;
        auto text = TextArraySO::Load(path);
        if (!text)
            Problem("missing text asset '" + path + "' (" + who + ")");
        else if (text->Texts.empty())
            Problem("text asset without lines '" + path + "' (" + who + ")");
    }

    void CheckTexts() {
        Text(TextArraySO::BotNamesPath, "bot names");
        Text(TextArraySO::ChatEnglishPath, "English chat lines");
    }

    // Every sprite the skeleton files draw.
    void CheckSkeletonFiles() {
        for (auto& path : engine::AssetStore::ListFolder("skeletons")) {
            auto j = engine::AssetStore::LoadJson(path);
            // A file that does not load as an object is passed over here; Skeleton reports it if a
            // content need names it.
            if (!j || !j->is_object()) continue;
            // Held in a local: items() of a temporary would outlive it.
            const nlohmann::json skins = j->value("skins", nlohmann::json::object());
            if (!skins.is_object()) continue;
            // Three levels down: skin, slot, attachment. An attachment "hat" with a sprite field
            // "hat_red" is checked as hat_red; without that field its own name is the sprite.
            for (auto& [skin, slots] : skins.items())
                for (auto& [slot, attachments] : slots.items())
                    for (auto& [name, a] : attachments.items())
                        Sprite(a.is_object() ? a.value("sprite", name) : name,
                               path + " skin " + skin);
        }
    }

    // Resolves the path before loading, so no load is tried for an absent file. The problem is
    // already recorded when this returns nothing, and callers need only stop.
    std::optional<nlohmann::json> Skeleton(const std::string& name, const std::string& who) {
        ++report.checked;
        auto j = engine::AssetStore::Resolve("skeletons/" + name + ".json").empty()
                     ? std::nullopt
                     : engine::AssetStore::LoadJson("skeletons/" + name);
        if (!j || !j->is_object()) Problem("missing skeleton '" + name + "' (" + who + ")");
        return j && j->is_object() ? j : std::nullopt;
    }

    // The part is the table to look in, "animations" or "skins", and its first letter picks the
    // word for the message. Counts two checks, the skeleton and the member, or one when the
    // skeleton is missing.
    void Member(const std::string& skeleton, const char* part, const std::string& name,
                const std::string& who) {
        auto j = Skeleton(skeleton, who);
        if (!j) return;
        ++report.checked;
        auto table = j->value(part, nlohmann::json::object());
        if (!table.is_object() || !table.contains(name))
            Problem(std::string("missing ") + (part[0] == 'a' ? "animation" : "skin") + " '" +
                    name + "' in skeleton " + skeleton + " (" + who + ")");
    }

    void CheckNeeds() {
        for (auto& n : ContentNeeds::All()) {
            // There is no default, so a new ContentKind goes unchecked until it gets a case here.
            switch (n.kind) {
            case ContentKind::Sprite:
                Sprite(n.name, n.who);
                break;
            case ContentKind::Sound:
                Sound(n.name, n.who);
                break;
            case ContentKind::Text:
                Text(n.name, n.who);
                break;
            case ContentKind::Skeleton:
                Skeleton(n.name, n.who);
                break;
            case ContentKind::Animation:
                Member(n.asset, "animations", n.name, n.who);
                break;
            case ContentKind::Skin:
                Member(n.asset, "skins", n.name, n.who);
                break;
            case ContentKind::IngredientSkins:
                IngredientSkins(n);
                break;
            }
        }
    }

    // Turns one need into a skin check per ingredient of the kind. The skin is called after the
    // asset's name or its Name field, as byAssetName says, and the ingredient's path is added to
    // who so that each missing skin can be told apart.
    void IngredientSkins(const ContentNeed& n) {
        DecorItemData data;
        data.ClearData();
        for (auto& item : data.GetDecorItemByType(n.ingredient))
            Member(n.asset, "skins", n.byAssetName ? item->name : item->Name,
                   n.who + ", " + std::string(DecorItemData::Folder) + item->name);
    }

    // Gathers names without their folders, since mail rewards refer to food that way; a set, so a
    // product found in two places counts once.
    std::set<std::string> ProductNames() {
        std::set<std::string> names;
        for (auto* folder : kProductFolders)
            for (auto& path : engine::AssetStore::ListFolder(folder))
                names.insert(AssetNameOf(path));
        // An absent blind-bag list is not a fault here: the names from the product folders are
        // returned alone.
        if (engine::AssetStore::Resolve(std::string(kBlindList) + ".json").empty()) return names;
        if (auto blind = engine::AssetStore::LoadJson(kBlindList))
            for (auto& item : blind->value("Items", nlohmann::json::array()))
                if (item.is_string()) names.insert(AssetNameOf(item.get<std::string>()));
        return names;
    }

    void CheckMailFoods() {
        auto mail = DataMailReward::Load();
        if (!mail) {
            Problem(std::string("missing mail table ") + DataMailReward::AssetPath);
            return;
        }
        auto products = ProductNames();
        for (auto& m : mail->ItemMailDatas) {
            // Only food is looked up in the products; other kinds of mail are neither checked nor
            // counted.
            if (m.MailType != MailType::Food) continue;
            ++report.checked;
            if (!products.count(m.ItemsRewad))
                Problem("mail food '" + m.ItemsRewad + "' is not in the product catalogue (" +
                        DataMailReward::AssetPath + " Id " + std::to_string(m.Id) + ")");
        }
    }
};

} // namespace

ContentAuditReport AuditContent() {
    // The audit reads many assets on purpose; a missing one is reported here, not logged.
    engine::LogCapture quiet;
    Audit a;
    a.Run();
    // Errors captured while the audit ran are added after Run has sorted and cut its list, so they
    // stand at the end in the order they were logged and may repeat. Lines of other levels are
    // left out.
    for (auto& line : quiet.Lines())
        if (line.level == engine::LogLevel::Error)
            a.report.problems.push_back("asset error: " + line.text);
    return a.report;
}

} // namespace app
