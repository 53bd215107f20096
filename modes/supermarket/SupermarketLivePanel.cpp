/*
 * Lays the haul on the table and runs the opening of the session. ShowPanel centres the places
 * before BeginIntro and then fills them; ShowIntro pops them up and holds a single delayed call,
 * which OnHide cancels so a closed screen reports no finished intro.
 */
#include "modes/supermarket/SupermarketLivePanel.h"

#include "core/DataCache.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/RectTransform.h"
#include "live/SupermarketItemMukbang.h"

#include <algorithm>

void SupermarketLivePanel::ShowPanel(const ProductList& items) {
    _items = items;
    DataCache::LiveStreamMode = LiveStreamMode::Mukbang;
    // However many there are, they stand in the middle of the table.
    const size_t n = std::min(items.size(), _itemMukbangs.size());
    for (size_t i = 0; i < n; ++i)
        if (auto* place = _itemMukbangs[i].Get()) {
            auto* rt = engine::RectOf(place->gameObject());
            // Three products stand at -205, 0 and 205, two at -102.5 and 102.5. With none, the
            // loop never runs, so n - 1 is not evaluated.
            float x = _spacing * (static_cast<float>(i) - static_cast<float>(n - 1) / 2);
            rt->SetAnchoredPosition({x, rt->AnchoredPosition().y});
        }
    BeginIntro(true);
    for (size_t i = 0; i < items.size(); ++i)
        LayProduct(i, items[i]);
}

// The products pop onto the table one after the other; picking waits for the last.
void SupermarketLivePanel::ShowIntro(UICallback onCompleted) {
    gameObject()->SetActive(true);
    float delay = 0;
    for (auto& h : _itemMukbangs) {
        SupermarketItemMukbang* place = h.Get();
        if (!place) continue;
        auto* rt = engine::RectOf(place->gameObject());
        engine::TweenManager::Kill(rt);
        const engine::Vec2 rest = rt->LocalScale();
        rt->SetLocalScale(rest * 0.6f);
        engine::DOScale(rt, rest, 0.35f).SetEase(engine::Ease::OutBack).SetDelay(delay);
        delay += 0.08f;
    }
    _intro.Kill();
    // Five places add 5 x 0.08 to the 0.5, so the call comes after 0.9 seconds; the last pop ends
    // at 0.32 + 0.35 = 0.67.
    _intro = engine::DelayedCall(_introTime + delay, [onCompleted] {
        if (onCompleted) onCompleted();
    });
    _intro.SetLink(gameObject());
}

void SupermarketLivePanel::OnHide() {
    _intro.Kill();
}
