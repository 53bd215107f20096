#pragma once
// Building blocks of the supermarket layouts: pictures at their native size, shelf places with
// their stacked copies and price tag, and the shared backdrop.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <memory>
#include <string>

namespace engine {
class UIImage;
}
struct SupermarketItemSO;
class SlotShelfCtrl;

namespace shopkit {

// Product pictures are drawn at this share of their native size on the shelves.
inline constexpr float ShelfScale = 0.55f;

engine::GameObject* Node(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                         engine::Vec2 pos, engine::Vec2 size, engine::Vec2 pivot = {0.5f, 0.5f});
// A picture at its native size (the given size when the atlas lacks it); no hits unless asked.
engine::UIImage* Picture(const std::string& name, engine::GameObject* parent,
                         const std::string& sprite, engine::Vec2 anchor, engine::Vec2 pos,
                         engine::Vec2 pivot = {0.5f, 0.5f}, bool hits = false);
// A shelf place standing at `pos` (its bottom centre), selling the product at `path`
// ("SO/SupermarketItem-1/Cola"); `tag` adds the price tag on the board below it.
SlotShelfCtrl* Place(engine::GameObject* parent, const std::string& name, engine::Vec2 pos,
                     const std::string& path, float scale = ShelfScale, bool tag = true);
// The full-screen shop backdrop.
void Backdrop(engine::GameObject* root);

} // namespace shopkit
