#pragma once
// Base record of everything the streamer can eat. A record is a data asset
// (assets/SO/.../<name>.json) whose "Type" names its kind ("CookMukbangItemSO", a product kind,
// ...); the asset name is the record's identity.
//
// Steps are sprite names from eaten (index 0) to whole (last). The last picture is the icon; each
// bite moves one picture toward index 0. A first picture named "..._99" is the leftover that stays
// on the table; a last picture named "..._0" is the sealed box of a boxed item.
#include "core/EmotionType.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct MukbangItemSO {
    std::string name; // asset name
    EmotionType Emotion = EmotionType::None;
    SoundType EatSound = SoundType::Non;
    std::vector<std::string> Steps;

    virtual ~MukbangItemSO() = default;

    // The last picture, or empty when there are none.
    std::string GetIcon() const;
    // The first picture is a leftover ("_99").
    bool HasLastFrame() const;
    // The last picture is a sealed box ("_0").
    bool HasBox() const;
    // Bites from the whole picture until the item is finished: with a leftover the bites stop at
    // index 0, without one they pass it.
    int32_t BitesToFinish() const;

    // Kinds of edible record by their "Type" tag. MukbangItemSO and CookMukbangItemSO are known
    // from the start; other kinds (products) register their own reader.
    using Reader = std::function<std::shared_ptr<MukbangItemSO>(const nlohmann::json&)>;
    static void RegisterKind(const std::string& type, Reader reader);
    static bool IsKnownKind(const std::string& type);
    // One edible asset by path ("SO/cookitem/chicken"); none (logged) when it is missing,
    // malformed or not an edible kind.
    static std::shared_ptr<MukbangItemSO> Load(const std::string& path);
    // Every edible asset directly in the folder, in asset-name order. Assets of other kinds (list
    // assets kept beside the items) are skipped without a message.
    static std::vector<std::shared_ptr<MukbangItemSO>> LoadFolder(const std::string& folder);
};

void from_json(const nlohmann::json& j, MukbangItemSO& so);

// "SO/cookitem/chicken" -> "chicken".
std::string AssetNameOf(const std::string& path);
// The picture name ends with the suffix ("cup_0" ends with "_0", "cup_01" does not).
bool NameEndsWith(const std::string& name, const std::string& suffix);
