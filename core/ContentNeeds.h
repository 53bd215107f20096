#pragma once
// Content the code asks for by name (sprites, sounds, texts, skeleton animations and skins),
// registered beside the code that asks for it so the content audit (`nomcast --audit-content`)
// can check the assets hold all of it. Register from a static initialiser in the .cpp that uses
// the names (that file is linked whenever the names can be asked for):
//
//   static const bool kNeeds = ContentNeeds::Register([] {
//       ContentNeeds::Animation("streamer", "Idle", "CharacterCtrl");
//       ContentNeeds::Sound("click", "ButtonCtrl");
//   });
#include "core/SaveEnums.h"

#include <functional>
#include <string>
#include <vector>

enum class ContentKind {
    Sprite,    // name: sprite name in the atlas index
    Sound,     // name: sounds/<name>.wav
    Text,      // name: text data asset path ("SO/Text/BotNames")
    Skeleton,  // name: skeletons/<name>.json
    Animation, // asset: skeleton, name: animation
    Skin,      // asset: skeleton, name: skin
    // asset: skeleton; every ingredient of `kind` names a skin of it, by its asset name or by its
    // Name field (the flour, sauce and drink animations).
    IngredientSkins
};

struct ContentNeed {
    ContentKind kind = ContentKind::Sprite;
    std::string asset; // the skeleton of an animation or skin need
    std::string name;
    std::string who; // the code that asks, for the audit's report
    DecorType ingredient = DecorType::Chicken;
    bool byAssetName = false;
};

class ContentNeeds {
public:
    static void Sprite(const std::string& name, const std::string& who);
    static void Sound(const std::string& name, const std::string& who);
    static void Text(const std::string& path, const std::string& who);
    static void Skeleton(const std::string& skeleton, const std::string& who);
    static void Animation(const std::string& skeleton, const std::string& animation,
                          const std::string& who);
    static void Skin(const std::string& skeleton, const std::string& skin, const std::string& who);
    static void IngredientSkins(const std::string& skeleton, DecorType kind, bool byAssetName,
                                const std::string& who);

    // Runs `registrations` and answers true, for use in a static initialiser.
    static bool Register(const std::function<void()>& registrations);
    // Every need in registration order; a need registered twice is kept once.
    static const std::vector<ContentNeed>& All();
    static void Clear(); // tests

private:
    static void Add(ContentNeed need);
};
