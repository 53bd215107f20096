/*
 * Runs the pan's pictures and motion: sprites are put on the pieces, which can wobble, or circle
 * the pan and fly to the plate. Awake records where the pieces rest, and OnDisable puts them back
 * there for the next showing. StartMoveSequence starts a routine that staggers the pieces; each
 * one then runs its own tween chain, and its landing calls DisplayChickenPlate. SetChickenInPlate
 * has to come before the first landing, as it sets the plate's sprites and rewinds the counter.
 */
#include "modes/cooking/KitchenCtrl.h"

#include "engine/core/Random.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <numbers>

namespace {
void Show(const engine::Handle<engine::UIImage>& h, bool on) {
    if (auto* img = h.Get()) img->gameObject()->SetActive(on);
}
} // namespace

engine::RectTransform* KitchenCtrl::PanRect() const {
    return engine::RectOf(_pan.Get());
}

// A missing handle still gets an entry, so index i in both vectors matches index i in its image
// list.
void KitchenCtrl::Awake() {
    for (auto& h : _chickensPlate) {
        auto* rt = h ? h->Rect() : nullptr;
        _plateScales.push_back(rt ? rt->LocalScale() : engine::Vec2{1, 1});
    }
    for (auto& h : _images) {
        auto* rt = h ? h->Rect() : nullptr;
        _piecePositions.push_back(rt ? rt->AnchoredPosition() : engine::Vec2{});
    }
}

void KitchenCtrl::OnEnable() {
    if (auto* c = _container.Get()) c->SetActive(false);
    if (!_images.empty())
        if (auto* rt = _images[0] ? _images[0]->Rect() : nullptr) _originalScale = rt->LocalScale();
    // DisplayChickenPlate adds one before it reads the index, so -1 makes the first landing use
    // plate piece 0.
    _indexPan = -1;
    for (auto& h : _chickensPlate)
        Show(h, false);
    if (auto* stove = _kitchen.Get()) {
        stove->Rebuild();
        stove->State().SetAnimation(0, FIRE_ON, true);
    }
}

void KitchenCtrl::OnDisable() {
    if (auto* c = _container.Get()) c->SetActive(false);
    for (auto& h : _imageSauces)
        Show(h, false);
    for (auto& t : _wobbles)
        t.Kill();
    _wobbles.clear();
    // The pieces go back to their places in the pan for the next showing.
    for (size_t i = 0; i < _images.size() && i < _piecePositions.size(); ++i)
        if (auto* rt = _images[i] ? _images[i]->Rect() : nullptr) {
            // Killed first, since a tween still running would move the piece off the place set
            // below.
            engine::TweenManager::Kill(rt);
            rt->SetAnchoredPosition(_piecePositions[i]);
            rt->SetLocalRotation(0);
            rt->SetLocalScale(_originalScale);
        }
}

// The final scale comes in as a parameter because the current one is overwritten with zero here,
// and an interrupted pop would leave a half-grown value to read.
void KitchenCtrl::Pop(engine::RectTransform* rt, engine::Vec2 scale) {
    if (!rt) return;
    engine::TweenManager::Kill(rt);
    rt->SetLocalScale(engine::Vec2{0, 0});
    engine::DOScale(rt, scale, PopDuration).SetEase(engine::Ease::OutBack);
}

void KitchenCtrl::SetImages(const Images& images, const SpritePtr& sprite, bool showContainer,
                            bool isEffect) {
    for (auto& h : images) {
        auto* img = h.Get();
        if (!img) continue;
        // Without a picture an image would draw a plain square.
        img->gameObject()->SetActive(sprite != nullptr);
        img->SetSprite(sprite);
        img->SetNativeSize();
        if (isEffect) Pop(img->Rect(), _originalScale);
    }
    if (auto* c = _container.Get()) c->SetActive(showContainer);
}

void KitchenCtrl::PlayBoilChicken() {
    for (auto& t : _wobbles)
        t.Kill();
    _wobbles.clear();
    for (auto& h : _images) {
        auto* rt = h ? h->Rect() : nullptr;
        if (!rt) continue;
        // The turn is relative to the piece's current angle and Yoyo brings it back: a piece at 0
        // that draws 6 swings between 0 and 6.
        float angle = engine::Random::Range(-ROTATE_ANGLE, ROTATE_ANGLE);
        _wobbles.push_back(engine::DOLocalRotate(rt, angle, WobbleDuration)
                               .SetRelative()
                               .SetEase(engine::Ease::Linear)
                               .SetLoops(-1, engine::LoopType::Yoyo));
    }
}

std::vector<engine::Vec2> KitchenCtrl::CirclePath() const {
    engine::Vec2 centre;
    if (auto* rt = PanRect()) centre = rt->LocalPosition();
    std::vector<engine::Vec2> points;
    // 36 points a turn give steps of 10 degrees: k = 0 is centre + (100, 0), k = 9 is centre + (0,
    // 100), k = 36 starts the second turn, and k = 71 ends at 350 degrees, one step short of
    // closing the circle.
    for (int k = 0; k < CIRCLE_POINTS * CircleTurns; ++k) {
        float theta = static_cast<float>(k) / CIRCLE_POINTS * 2 * std::numbers::pi_v<float>;
        points.push_back(centre + engine::Vec2{std::cos(theta), std::sin(theta)} * CIRCLE_RADIUS);
    }
    return points;
}

// The wait follows each entry, the last and the missing ones too, so with 4 pieces and a delay of
// 0.1 the callback runs at about 0.4 + 0.8 = 1.2 s. It is timed by the delay alone and does not
// wait for the landings.
engine::Routine KitchenCtrl::MoveAroundPanThenFlyUp(engine::Vec2 target, float delay,
                                                    UICallback callback,
                                                    UICallback callBackCircle) {
    for (auto& h : _images) {
        if (auto* img = h.Get()) Circle(img, target, callBackCircle);
        co_await engine::WaitSeconds{delay};
    }
    co_await engine::WaitSeconds{delay * 8};
    if (callback) callback();
}

void KitchenCtrl::StartMoveSequence(engine::Vec2 target, UICallback callback, float delay,
                                    UICallback callBackCircle) {
    StartRoutine(
        MoveAroundPanThenFlyUp(target, delay, std::move(callback), std::move(callBackCircle)));
}

void KitchenCtrl::Circle(engine::UIImage* piece, engine::Vec2 target, UICallback callBackCircle) {
    auto* rt = piece->Rect();
    if (!rt) return;
    // The tweens outlive this call, so their callbacks hold handles and look the objects up again
    // when they run.
    engine::Handle<KitchenCtrl> self(this);
    engine::Handle<engine::RectTransform> hr(rt);
    engine::PathOptions options;
    options.Type = engine::PathType::CatmullRom;
    engine::DOLocalPath(rt, CirclePath(), CircleDuration, options)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, hr, target, callBackCircle] {
            if (callBackCircle) callBackCircle();
            auto* r = hr.Get();
            if (!r) return;
            engine::DOMove(r, target, FlyDuration)
                .SetEase(engine::Ease::OutQuad)
                .OnComplete([self, hr] {
                    if (auto* r2 = hr.Get()) r2->gameObject()->SetActive(false);
                    if (auto* me = self.Get()) me->DisplayChickenPlate();
                });
        });
}

// Landing order, not the piece's own index, picks the plate piece. An empty handle uses up its
// turn, and landings past the end of the list show nothing.
void KitchenCtrl::DisplayChickenPlate() {
    ++_indexPan;
    if (_indexPan < 0 || static_cast<size_t>(_indexPan) >= _chickensPlate.size()) return;
    auto* img = _chickensPlate[static_cast<size_t>(_indexPan)].Get();
    if (!img) return;
    img->gameObject()->SetActive(true);
    engine::Vec2 scale = static_cast<size_t>(_indexPan) < _plateScales.size()
                             ? _plateScales[static_cast<size_t>(_indexPan)]
                             : engine::Vec2{1, 1};
    Pop(img->Rect(), scale);
}

void KitchenCtrl::SetChickenInPlate(const SpritePtr& chicken, const SpritePtr& sauce) {
    _indexPan = -1;
    for (size_t k = 0; k < _chickensPlate.size(); ++k) {
        if (auto* img = _chickensPlate[k].Get()) {
            img->SetSprite(chicken);
            img->SetNativeSize();
        }
        if (k < _saucesPlate.size())
            if (auto* s = _saucesPlate[k].Get()) {
                s->SetSprite(sauce);
                s->SetNativeSize();
            }
    }
}
