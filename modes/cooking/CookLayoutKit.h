#pragma once
// Building blocks of the recipe screens' layouts: the kitchen backdrop, the top bar with the step
// bar and the settings button, the sliding bottom bar, the ingredient picker with its slot
// template, the done button, hint hands and plain pictures. Every recipe screen uses them, so the
// recipes look alike.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class UIImage;
class SkeletonGraphic;
} // namespace engine
class StepBarCtrl;
class DecorItemSelectionLayout;
class HintHand;
class UIAnim;

namespace cookkit {

inline constexpr float BottomBarHeight = 430;
inline constexpr float TopBarHeight = 300;
inline constexpr engine::Vec2 SlotHitSize{256, 284}; // a slot is 230 x 260
// The kitchen backdrop's counter top, from the screen's centre: utensils hang on the wall above.
inline constexpr float CounterTopY = 402;
inline constexpr float PriceTagScale = 0.44f; // a slot's price tag, drawn at 400 x 150

// The serving plate the fried chicken lands on, and where its pieces lie on it (plate space,
// back to front), at the scale they are served: the recipe's plate and the completed screen's
// show the same dish.
inline constexpr engine::Vec2 PlateSize{520, 300};
inline constexpr engine::Vec2 PlatePieces[] = {{-120, 20}, {120, 24}, {0, -10}};
inline constexpr float PlatePieceScale = 0.66f;

// A UI object at an anchor of its parent.
engine::GameObject* Node(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                         engine::Vec2 pos, engine::Vec2 size, engine::Vec2 pivot = {0.5f, 0.5f});
// A picture at its native size (the given size when the atlas lacks it); no hits.
engine::UIImage* Picture(const std::string& name, engine::GameObject* parent,
                         const std::string& sprite, engine::Vec2 pos, engine::Vec2 size = {},
                         engine::Vec2 anchor = {0.5f, 0.5f});
// A skeleton drawn in skeleton units from its object's pivot (no fitting), no hits.
engine::SkeletonGraphic* Skeleton(const std::string& name, engine::GameObject* parent,
                                  const std::string& skeleton, engine::Vec2 pos);
void Backdrop(engine::GameObject* panel);
// The bar across the top: step icons (one picture each) and the settings button.
UIAnim* TopBar(engine::GameObject* panel, const std::vector<std::string>& stepPictures,
               StepBarCtrl** stepBar, engine::Button** settings);
// The bar across the bottom, out of sight until a step slides it in; returns its holder.
UIAnim* BottomBar(engine::GameObject* panel, engine::GameObject** content);
DecorItemSelectionLayout* Picker(const std::string& name, engine::GameObject* bar);
engine::Button* DoneButton(engine::GameObject* panel);
HintHand* Hand(const std::string& name, engine::GameObject* panel);

} // namespace cookkit
