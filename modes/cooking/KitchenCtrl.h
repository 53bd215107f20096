#pragma once
// A pan on the stove: the chicken pieces in it (with their sauce coats), the stove's fire, and
// for the sauce pan the serving plate's pieces, which the pan's pieces fly to after circling in
// the sauce.
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Sprite.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIImage.h"
#include "shell/IntroOuttro.h"

#include <memory>
#include <vector>

class KitchenCtrl : public engine::Component {
public:
    using Images = std::vector<engine::Handle<engine::UIImage>>;
    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    static constexpr const char* FIRE_ON = "fire";
    static constexpr float ROTATE_ANGLE = 10.0f;
    static constexpr float CIRCLE_RADIUS = 100.0f;
    static constexpr int CIRCLE_POINTS = 36;
    static constexpr int CircleTurns = 2;
    static constexpr float CircleDuration = 1.75f;
    static constexpr float FlyDuration = 1.0f;
    static constexpr float PopDuration = 0.5f;
    static constexpr float WobbleDuration = 0.1f;

    Images _images;                                   // the pieces in the pan
    Images _imageSauces;                              // the sauce coat over each piece
    Images _chickensPlate;                            // the pieces on the serving plate
    Images _saucesPlate;                              // the sauce coat of each plate piece
    engine::Handle<engine::GameObject> _container;    // holds the pan's pieces
    engine::Handle<engine::SkeletonGraphic> _kitchen; // the stove
    engine::Handle<engine::GameObject> _pan;          // the pan body
    engine::Vec2 ZERO_VECTOR{0, 0};

    engine::GameObject* Pan() const { return _pan.Get(); }
    engine::RectTransform* PanRect() const;
    int IndexPan() const { return _indexPan; }

    void SetImages(const Images& images, const SpritePtr& sprite, bool showContainer,
                   bool isEffect);
    void SetChickenPan(const SpritePtr& sprite) { SetImages(_images, sprite, true, true); }
    void SetSaucePan(const SpritePtr& sprite) { SetImages(_imageSauces, sprite, true, false); }
    // Every pan piece wobbles back and forth forever.
    void PlayBoilChicken();
    // Each piece circles twice in the pan, `delay` after the one before, then flies to `target`
    // (canvas space) and appears on the plate; `callback` runs delay x 8 after the last starts.
    engine::Routine MoveAroundPanThenFlyUp(engine::Vec2 target, float delay, UICallback callback,
                                           UICallback callBackCircle);
    void StartMoveSequence(engine::Vec2 target, UICallback callback, float delay,
                           UICallback callBackCircle);
    void SetChickenInPlate(const SpritePtr& chicken, const SpritePtr& sauce);
    void DisplayChickenPlate();
    // The 72 points one piece follows (the pan's local position plus a circle of 100).
    std::vector<engine::Vec2> CirclePath() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Circle(engine::UIImage* piece, engine::Vec2 target, UICallback callBackCircle);
    static void Pop(engine::RectTransform* rt, engine::Vec2 scale);

    engine::Vec2 _originalScale{1, 1};
    int _indexPan = -1;
    std::vector<engine::Vec2> _plateScales;
    std::vector<engine::Vec2> _piecePositions; // where the pan's pieces rest
    std::vector<engine::Tween> _wobbles;
};
