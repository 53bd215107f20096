#pragma once
// Test scene for the live stream: a canvas on the widget fakes, tweens driven by the frame loop,
// the event bus registered, and a small streamer skeleton whose animations have known lengths.
// Header-only; only the tests include it.
#include "core/DataCache.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Scene.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonLoader.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/WidgetTestSupport.h"
#include "live/ItemMukbang.h"
#include "shell/Observer.h"
#include "shell/SceneSingletonRegistrar.h"

#include <any>
#include <string>
#include <vector>

namespace live_test {

constexpr float kBite = 0.4f;     // Mouth_Eat, Mouth_Noodle, Mouth_Drink
constexpr float kReaction = 0.6f; // every Emoji_*

// Every animation the streamer is asked for, each a short nod of the head.
inline std::string StreamerJson() {
    std::string anims;
    auto add = [&](const std::string& name, float seconds) {
        if (!anims.empty()) anims += ",";
        anims += "\"" + name + "\":{\"bones\":{\"head\":{\"rotate\":[{\"time\":0,\"value\":0}," +
                 "{\"time\":" + std::to_string(seconds) + ",\"value\":4}]}}}";
    };
    add("Idle", 1.0f);
    add("Mouth_Open", 0.5f);
    for (const char* m : {"Mouth_Eat", "Mouth_Noodle", "Mouth_Drink"})
        add(m, kBite);
    for (const char* e :
         {"Blow", "Burp", "Cool", "Cute", "Demon", "Drink", "Drooling", "Freeze", "Fresh", "Happy",
          "Licklips", "Rainbow", "Relax", "Shock", "Sour", "Spicy"})
        add(std::string("Emoji_") + e, kReaction);
    return "{\"skeleton\":{\"width\":400,\"height\":600},"
           "\"bones\":[{\"name\":\"root\"},{\"name\":\"head\",\"parent\":\"root\",\"y\":400},"
           "{\"name\":\"mouth\",\"parent\":\"head\",\"y\":-60}],"
           "\"animations\":{" +
           anims + "}}";
}

class LiveFixture {
public:
    LiveFixture() {
        engine::World::ClearHooks();
        engine::World::AddHook(engine::World::Phase::AfterUpdate, [] {
            engine::TweenManager::Update(engine::Time::DeltaTime(),
                                         engine::Time::UnscaledDeltaTime());
        });
        auto* managers = engine::GameObject::Create("Managers");
        bus = managers->AddComponent<Observer>();
        SceneSingletonRegistrar::RegisterAll(managers);
        DataCache::Reset();
        ItemMukbang::ClearBlockPick();
        skeletonData = engine::SkeletonLoader::Parse(StreamerJson(), "streamer");
        // Every sprite name exists: a blank picture that carries its name.
        engine::AssetStore::ClearCache();
        engine::AssetStore::RegisterLoader<engine::Sprite>([](const std::string& name) {
            auto s = std::make_shared<engine::Sprite>();
            s->name = name;
            s->size = {100, 100};
            return s;
        });
    }
    ~LiveFixture() {
        engine::TweenManager::KillAll(false);
        engine::World::ClearHooks();
        engine::AssetStore::ClearCache();
    }
    static std::string SpriteOf(const engine::UIImage* image) {
        return image && image->GetSprite() ? image->GetSprite()->name : std::string();
    }
    void Frames(int n) { widgets.Frames(n); }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.999f)); }
    engine::GameObject* Root() const { return widgets.Root(); }

    // A picture at a canvas point.
    engine::UIImage* Picture(const std::string& name, engine::GameObject* parent,
                             engine::Vec2 canvasPos, engine::Vec2 size = {100, 100}) {
        auto* go = engine::NewUIObject(name, parent ? parent : Root());
        auto* rt = engine::RectOf(go);
        rt->Place({0.5f, 0.5f}, {0, 0}, size);
        rt->SetWorldPosition(canvasPos);
        return go->AddComponent<engine::UIImage>();
    }

    engine::testing::WidgetFixture widgets;
    Observer* bus = nullptr;
    std::shared_ptr<engine::SkeletonData> skeletonData;
};

// Everything posted on one topic.
struct BusLog {
    std::vector<ItemMukbang*> items;
    void Heard(const std::any& data) { items.push_back(Observer::DataAs<ItemMukbang*>(data)); }
};

} // namespace live_test
