/*
 * Moves a trip's products across the table in a chain. ShowPanel lays the products and sends in
 * place 0; a finished product comes back through OnItemDone to OnDone, which sends its place out
 * and the next one in. _countItem is both the number of finished products and the index of the
 * place to bring in next. ItemMukbang::BlockPick is raised before each glide in and lowered by
 * that glide's end callback.
 */
#include "modes/travel/TravelLivePanel.h"

#include "core/DataCache.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "live/ItemMukbang.h"
#include "live/SupermarketItemMukbang.h"

void TravelLivePanel::OnShow() {
    _countItem = 0;
    for (auto& p : _places) {
        auto* place = p.Get();
        if (!place) continue;
        place->gameObject()->SetActive(false);
        place->SetLocalPosition({static_cast<float>(X_START), 0});
    }
}

void TravelLivePanel::OnHide() {
    // These two members hold only the tweens of the latest StartFloatyMove call; places started
    // earlier are reached by the loop.
    floatYTween.Kill(false);
    moveXTween.Kill(false);
    // Places that glided out earlier still bob: nothing of the session runs on while hidden.
    for (auto& p : _places)
        if (auto* place = p.Get()) engine::TweenManager::Kill(place);
}

bool TravelLivePanel::ShowPanel(const std::shared_ptr<const TravelMapSO>& item) {
    // A null trip and one without products both stop here, before the panel is activated or any
    // shared state changes.
    if (!item || !item->CanStart()) {
        engine::Log::Warning("A trip without products cannot start");
        return false;
    }
    // Has to come before the places are laid: activating a hidden panel runs OnShow, which hides
    // every place and sets _countItem to 0.
    gameObject()->SetActive(true);
    _trip = item;
    // The block stays until the first product has glided in.
    BeginIntro(false);
    ItemMukbang::BlockPick = true;
    DataCache::LiveStreamMode = LiveStreamMode::Mukbang;
    if (auto* bg = _background.Get())
        bg->SetSprite(engine::AssetStore::Find<engine::Sprite>(item->Background));
    _items = item->Items;
    auto pot = engine::AssetStore::Find<engine::Sprite>(item->Pot);
    // Stops at the shorter list: with 5 products and 4 places, products 0 to 3 are laid and the
    // fifth is only reported below.
    for (size_t i = 0; i < _items.size() && i < _places.size(); ++i) {
        if (auto* place = _places[i].Get()) place->gameObject()->SetActive(true);
        LayProduct(i, _items[i]);
        if (i < _pots.size())
            if (auto* p = _pots[i].Get()) p->SetSprite(pot);
    }
    if (_items.size() > _places.size())
        engine::Log::Warning("Trip {0}: only {1} products fit on the table", item->Id,
                             _places.size());
    if (_places.empty() || !_places[0]) return true;
    StartFloatyMove(_places[0].Get(), X_START, 0, GlideTime, FloatStrength, FloatSpeed,
                    [] { ItemMukbang::BlockPick = false; });
    return true;
}

void TravelLivePanel::StartFloatyMove(engine::RectTransform* target, float startX, float endX,
                                      float moveDuration, float floatStrength, float floatSpeed,
                                      std::function<void()> onComplete) {
    if (!target) return;
    // An older tween on this target would go on writing x or y over the new start position.
    engine::TweenManager::Kill(target);
    target->SetLocalPosition({startX, 0});
    // With strength 50 and speed 2, y takes 2 s up and 2 s down, and repeats until killed.
    floatYTween = engine::DOLocalMoveY(target, floatStrength, floatSpeed)
                      .SetEase(engine::Ease::InOutSine)
                      .SetLoops(-1, engine::LoopType::Yoyo);
    // The callback runs long after this call, so it keeps a handle and checks it rather than
    // trusting the raw pointer.
    engine::Handle<engine::RectTransform> handle(target);
    moveXTween = engine::DOLocalMoveX(target, endX, moveDuration)
                     .SetEase(engine::Ease::OutCubic)
                     .OnComplete([handle, endX, done = std::move(onComplete)] {
                         if (auto* t = handle.Get()) t->SetLocalPosition({endX, 0});
                         if (done) done();
                     });
}

void TravelLivePanel::OnItemDone(ItemMukbang* item) {
    // The base pays the product and, once the table is eaten, opens the results in time.
    LiveSessionPanel::OnItemDone(item);
    // An item that is not found leaves -1; OnDone then skips the glide out but still counts it and
    // brings in the next place.
    int index = -1;
    for (size_t i = 0; i < _itemMukbangs.size(); ++i)
        if (_itemMukbangs[i].Get() == item) index = static_cast<int>(i);
    OnDone(index);
}

void TravelLivePanel::OnDone(int placeIndex) {
    ++_countItem;
    // The smaller size keeps _countItem a valid index into _places below. With 3 products, the
    // first finish brings in place 1, the second place 2, and the third makes _countItem 3 and
    // returns, leaving the last product where it is.
    int count = static_cast<int>(std::min(_items.size(), _places.size()));
    if (_countItem >= count) return;
    ItemMukbang::BlockPick = true;
    if (placeIndex >= 0 && placeIndex < static_cast<int>(_places.size()))
        if (auto* done = _places[placeIndex].Get()) {
            engine::Handle<engine::RectTransform> gone(done);
            // Off the screen it stops bobbing and goes away.
            StartFloatyMove(done, 0, X_START, GlideTime, FloatStrength, FloatSpeed, [gone] {
                if (auto* t = gone.Get()) {
                    engine::TweenManager::Kill(t);
                    t->gameObject()->SetActive(false);
                }
            });
        }
    if (auto* next = _places[_countItem].Get())
        StartFloatyMove(next, X_END, 0, GlideTime, FloatStrength, FloatSpeed,
                        [] { ItemMukbang::BlockPick = false; });
}
