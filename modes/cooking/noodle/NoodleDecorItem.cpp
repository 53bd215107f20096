/*
 * Runs the pot's pictures from pouring to cooked. Enabling empties it, so portions must be added
 * afterwards; each one is drawn raw and recorded, and cooking later reads that record to choose
 * the cooked looks. Pouring and cooking report back through callbacks, which the owner uses to
 * move on.
 */
#include "modes/cooking/noodle/NoodleDecorItem.h"

#include "modes/cooking/CookAudio.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Sprite.h"
#include "engine/tween/TweenVerbs.h"

namespace {
std::shared_ptr<const engine::Sprite> Find(const std::string& name) {
    return name.empty() ? nullptr : engine::AssetStore::Find<engine::Sprite>(name);
}
void Shown(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
} // namespace

void NoodleDecorItem::Awake() {
    // Scales are recorded before any pop shrinks a picture to zero, so each pop has the layout's
    // own size to grow back to.
    for (auto& [type, images] : _slots)
        for (auto& h : images)
            if (auto* img = h.Get())
                _layoutScales[img] = engine::RectOf(img->gameObject())->LocalScale();
}

void NoodleDecorItem::OnEnable() {
    ResetItem();
    Shown(_water.Get(), false);
}

engine::RectTransform* NoodleDecorItem::MPoint() const {
    return engine::RectOf(_mPoint.Get());
}

void NoodleDecorItem::ResetItem() {
    StopRoutine(_cooking);
    _cooking = {};
    _decorItems = DecorList{};
    for (auto& [type, images] : _slots)
        for (auto& h : images)
            if (auto* img = h.Get()) {
                // Tweens are killed by the object they were started on: the rect for the pop here,
                // the image for the cooked fade below.
                engine::TweenManager::Kill(engine::RectOf(img->gameObject()));
                img->SetSprite(std::shared_ptr<const engine::Sprite>{});
                img->gameObject()->SetActive(false);
            }
    if (auto* img = cookedNoodle.Get()) {
        engine::TweenManager::Kill(img);
        img->gameObject()->SetActive(false);
    }
}

void NoodleDecorItem::PourWater(UICallback action) {
    CookAudio::PlayEffect("pouring-sault");
    auto* water = _water.Get();
    // Shared by the animation's end and by both fallbacks, so the action still runs without a
    // water skeleton or a track entry.
    auto boil = [hw = engine::Handle<engine::SkeletonGraphic>(water), action] {
        if (auto* w = hw.Get()) {
            w->State().ClearTracks();
            w->State().SetAnimation(0, WATER, true);
        }
        CookAudio::PlayLoop("boiling-sault");
        if (action) action();
    };
    if (!water) return boil();
    water->Rebuild();
    water->gameObject()->SetActive(true);
    if (auto* entry = water->State().SetAnimation(0, POUR, false))
        entry->OnComplete = [boil](engine::TrackEntry&) { boil(); };
    else
        boil();
}

void NoodleDecorItem::Draw(DecorType type, const std::string& sprite, bool pop) {
    auto it = _slots.find(type);
    if (it == _slots.end()) return;
    auto s = Find(sprite);
    for (auto& h : it->second) {
        auto* img = h.Get();
        if (!img) continue;
        img->SetSprite(s);
        img->gameObject()->SetActive(true);
        if (!pop) continue;
        auto* rt = engine::RectOf(img->gameObject());
        engine::Vec2 scale = _layoutScales.count(img) ? _layoutScales[img] : engine::Vec2{1, 1};
        // A pop still in progress would fight the new one over the same scale.
        engine::TweenManager::Kill(rt);
        rt->SetLocalScale(engine::Vec2{0, 0});
        engine::DOScale(rt, scale, PopDuration).SetEase(engine::Ease::OutBack);
    }
}

void NoodleDecorItem::ShowNoodle(const ItemPtr& item) {
    if (!item) return;
    auto it = _slots.find(item->ItemType);
    // An item whose kind has no picture is neither drawn nor recorded, so it is absent from
    // DecorItems too.
    if (it == _slots.end() || it->second.empty()) return;
    Draw(item->ItemType, SpriteAt(item->ItemIMGFlour, 0), true);
    _decorItems.push_back(item);
}

NoodleDecorItem::ItemPtr NoodleDecorItem::FirstOf(DecorType type) const {
    for (const auto& item : _decorItems)
        if (item && item->ItemType == type) return item;
    return nullptr;
}

void NoodleDecorItem::ShowNoodleCooked(const ItemPtr& item) {
    if (auto* img = cookedNoodle.Get(); img && item)
        img->SetSprite(Find(SpriteAt(item->ItemIMGCookeds, 0)));
}

void NoodleDecorItem::ShowNoodleCooked(UICallback callback) {
    // A second call restarts cooking, and the callback of the stopped run is not called.
    StopRoutine(_cooking);
    _cooking = StartRoutine(Cook(std::move(callback)));
}

engine::Routine NoodleDecorItem::Cook(UICallback callback) {
    if (auto noodle = FirstOf(DecorType::Noodle)) ShowNoodleCooked(noodle);
    if (auto* img = cookedNoodle.Get()) {
        img->gameObject()->SetActive(true);
        img->SetAlpha(0);
        engine::DOFade(img, 1, CookFade);
    }
    // Waits exactly as long as the fade, so the raw noodle is hidden behind an opaque picture. The
    // callback comes after 2 + 1 = 3 seconds.
    co_await engine::WaitSeconds{CookFade};
    for (const auto& item : _decorItems)
        if (item && (item->ItemType == DecorType::Vegetable || item->ItemType == DecorType::Meat))
            Draw(item->ItemType, SpriteAt(item->ItemIMGCookeds, 0), false);
    if (auto it = _slots.find(DecorType::Noodle); it != _slots.end() && !it->second.empty())
        if (auto* raw = it->second.front().Get()) raw->gameObject()->SetActive(false);
    co_await engine::WaitSeconds{CookedHold};
    // Cleared first, so the callback sees IsCooking as false and may reset the pot or cook again
    // without stopping the routine it is running in.
    _cooking = {};
    if (callback) callback();
}
